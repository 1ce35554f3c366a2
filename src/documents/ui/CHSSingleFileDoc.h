#pragma once

#include "CHSDocument.h"
#include "CHSSingleFileEngine.h"
#include "GVDatePickerDelegate.h"

#include <QPointer>

#include <array>
#include <memory>

class CHSBoxContentView;
class CHSError;
class CHSImageView;
#include "CHSIntervalSheet.h"
class GVButton;
class GVDatePicker;
class QLabel;
class QPushButton;

// The window for one photo: its picture, three date pickers for
// DateTimeOriginal, DateTimeDigitized and DateTime, the link that makes one
// change go to every date the photo has, the interval sheet and Restore.
// Every change is one step of the change engine; saving writes the dates in
// place and reads the photo again.
class CHSSingleFileDoc : public CHSDocument, public GVDatePickerDelegate {
    Q_OBJECT
public:
    // The picture's box.
    static constexpr int imageWidth = 320;
    static constexpr int imageHeight = 240;

    CHSSingleFileDoc();
    ~CHSSingleFileDoc() override;

    // Reads the photo; false with the photo's error when it cannot be read.
    bool readFromURL(const QString& path, CHSError* error);
    // Makes the window (once), then shows it in front.
    void makeWindowControllers();
    void showWindows();

    QString fileURL() const;
    const std::shared_ptr<CHSImageFile>& imageFile() const { return m_imageFile; }
    CHSSingleFileEngine& engine() { return *m_engine; }

    CHSImageFile* selectedImageFile() const override { return m_imageFile.get(); }
    bool hasEditedFile() const override;
    unsigned editedFileCount() const override { return hasEditedFile() ? 1 : 0; }
    bool saveFileAll(bool all, bool closeAfterSave, bool quitApp) override;
    void getTitleForAlertWhenCloseDociment(QString* title, QString* message) const override;
    bool validateMenuItem(QAction* item) override;
    void performCommand(CHSCommand command, QAction* item) override;

    void updateUI();
    void updateDateTimeOriginal();
    void updateDateTimeDigitized();
    void updateDateTime();

    void showChangeByTimeIntervalSheet();
    void restore();
    void datePickerValueDidChange(GVDatePicker* picker) override;

    GVDatePicker* picker(int date) const { return m_pickers[size_t(date)]; }
    CHSIntervalSheet* intervalSheet() const { return m_sheet; }

    // Controls of the window, for its own wiring and for tests.
    CHSImageView* ImageView = nullptr;
    GVDatePicker* DateTimeOriginalDatePicker = nullptr;
    GVDatePicker* DateTimeDigitizedDatePicker = nullptr;
    GVDatePicker* DateTimeEditedDatePicker = nullptr;
    GVButton* SynchronizeButton = nullptr;
    QPushButton* CHS_showCTISheet = nullptr; // titled "Adjust by Offset..."
    QPushButton* restoreButton = nullptr;    // the end of the keyboard loop
    QLabel* labelOriginal = nullptr;
    QLabel* labelDigitized = nullptr;
    QLabel* labelEdited = nullptr;
    CHSBoxContentView* boxContentView = nullptr;
    // Shown instead of leaving only greyed controls when nothing can change.
    QLabel* noDatesText = nullptr;

    void windowDidBecomeMain() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void windowControllerDidLoadNib();
    QWidget* pMakeDateBox();
    void pSetKeyViewLoop();
    void pShowPicture();
    void pUpdatePicker(int date);
    void pDatesDidChange();
    void pEndEditing();
    void pSaveFailed(const QString& reason);
    void pSaveUnconfirmed(const QString& reason);
    void pShowSkippedDates(int skippedMask);
    void pUpdateTitle();

    std::shared_ptr<CHSImageFile> m_imageFile;
    std::unique_ptr<CHSSingleFileEngine> m_engine;
    std::array<GVDatePicker*, CHSDate::Count> m_pickers{};
    QPointer<CHSIntervalSheet> m_sheet;
    QWidget* m_background = nullptr; // the window's background, for moving it
};
