#pragma once

#include "engines/SingleFileEngine.h"
#include "ui/application/Document.h"

#include <QPointer>

#include <array>
#include <memory>

#include "ui/clock/PhotoTimeZoneDialog.h"
#include "ui/singlephoto/IntervalDialog.h"
class QLabel;
class QPushButton;

namespace chronoscribe {

class DatePickerGroup;
class Error;
class PhotoLabel;
class BezelButton;
class DatePicker;

// The window for one photo: its picture, three date pickers for
// DateTimeOriginal, DateTimeDigitized and DateTime, the link that makes one
// change go to every date the photo has, the interval sheet and Restore.
// Every change is one step of the change engine; saving writes the dates in
// place and reads the photo again.
class SinglePhotoWindow : public Document {
    Q_OBJECT
public:
    // The picture's box.
    static constexpr int imageWidth = 320;
    static constexpr int imageHeight = 240;

    explicit SinglePhotoWindow(AppController& app);
    ~SinglePhotoWindow() override;

    // Reads the photo; false with the photo's error when it cannot be read.
    bool readFromPath(const QString& path, Error* error);
    // Makes the window (once), then shows it in front.
    void makeWindowControllers();
    void showWindows();

    QString filePath() const;
    const std::shared_ptr<ImageFile>& imageFile() const { return m_imageFile; }
    SingleFileEngine& engine() { return *m_engine; }

    ImageFile* selectedImageFile() const override { return m_imageFile.get(); }
    std::optional<Pending> pendingOf(const ImageFile& file) const override;
    bool hasEditedFile() const override;
    unsigned editedFileCount() const override { return hasEditedFile() ? 1 : 0; }
    QStringList photoPaths() const override { return {filePath()}; }
    void readPhotosAgain() override { m_engine->readAgain(); }
    bool saveFileAll(const SaveOptions& options) override;
    void closeAlertTitle(QString* title, QString* message) const override;
    void updateActions(const MenuActions& actions) const override;
    void undo() override;
    void redo() override;
    std::optional<DateStrings> datesToCopy() const override;
    bool canPasteDates() const override;
    PasteResult pasteDates(const DateFields& fields) override;

    void updateUI();
    void updateDateTimeOriginal();
    void updateDateTimeDigitized();
    void updateDateTime();

    void showChangeByTimeIntervalSheet();
    // Opens the time-zone sheet; OK moves the dates and offset tags as one step.
    void showTimeZoneSheet();
    PhotoTimeZoneDialog* timeZoneSheet() const { return m_zoneSheet; }
    void restore();
    void datePickerValueDidChange(DatePicker* picker);

    DatePicker* picker(int date) const { return m_pickers[size_t(date)]; }
    IntervalDialog* intervalSheet() const { return m_sheet; }

    void windowDidBecomeMain() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void connectActions(MainMenu& menu) override;

private:
    void buildWidgets();
    QWidget* makeDateBox();
    void setKeyViewLoop();
    void focusFirstDate();
    void showPicture();
    void updatePicker(int date);
    std::optional<Date> startOfMissingDate() const;
    void refreshDates();
    void endEditing();
    void saveFailed(const QString& reason);
    void saveUnconfirmed(const QString& reason);
    void showSkippedDates(int skippedMask);
    void updateTitle();
    void updateZoneText();
    DateStrings originalDates() const;

    std::shared_ptr<ImageFile> m_imageFile;
    std::unique_ptr<SingleFileEngine> m_engine;
    std::array<DatePicker*, Dates::Count> m_pickers{};
    QPointer<IntervalDialog> m_sheet;
    QPointer<PhotoTimeZoneDialog> m_zoneSheet;
    QWidget* m_background = nullptr; // the window's background, for moving it
    PhotoLabel* m_photoLabel = nullptr;
    BezelButton* m_linkButton = nullptr;
    QPushButton* m_intervalButton = nullptr; // titled "Adjust by Offset..."
    QPushButton* m_restoreButton = nullptr;  // the end of the keyboard loop
    QLabel* m_labelOriginal = nullptr;
    QLabel* m_labelDigitized = nullptr;
    QLabel* m_labelEdited = nullptr;
    DatePickerGroup* m_pickerGroup = nullptr;
    // Shown instead of leaving only greyed controls when nothing can change.
    QLabel* m_noDatesText = nullptr;
    QLabel* m_zoneText = nullptr;
};

} // namespace chronoscribe
