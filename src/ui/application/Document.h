#pragma once

#include "changes/DateValues.h"
#include "library/PhotoSelection.h"
#include "ui/application/DocumentWindow.h"
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

#include "engines/UndoStack.h"

#include <QMessageBox>

namespace chronoscribe {

class AppController;
class ImageFile;
class MainMenu;
struct MenuActions;

// What every photo window has in common: its window and undo stack, the
// confirmation before a window with unsaved dates closes, and its part in the
// review of unsaved windows when the application quits.
class Document : public QObject, public PhotoSelection {
    Q_OBJECT
    Q_INTERFACES(chronoscribe::PhotoSelection)
public:
    explicit Document(AppController& app);
    ~Document() override;

    // The application the window belongs to: its controller of documents,
    // its shared windows, its signals.
    AppController& app() const { return m_app; }
    DocumentWindow* window() const { return m_window; }
    MainMenu* menu() const { return m_menu; }
    UndoStack* undoStack() { return &m_undoStack; }

    ImageFile* selectedImageFile() const override { return nullptr; }
    virtual bool hasEditedFile() const { return false; }
    virtual unsigned editedFileCount() const { return 0; }
    // The files of the window's photos, and reading them again after
    // something else wrote them (an undo of a save).
    virtual QStringList photoPaths() const { return {}; }
    virtual void readPhotosAgain() {}
    // Files of the window were renamed (an undo of names after dates), from
    // and to: the photos follow them.
    virtual void followRenames(const std::vector<std::pair<QString, QString>>& renamed) { (void)renamed; }
    // What a save covers and what follows it.
    struct SaveOptions {
        bool all = false; // every edited photo, not only the selected ones
        bool closeAfterSave = false;
        bool quitAfterSave = false;
    };
    // Saves the edited photos; may finish later on a worker thread. Answers
    // false when the save could not start.
    virtual bool saveFileAll(const SaveOptions& options);
    virtual void closeAlertTitle(QString* title, QString* message) const;
    // The close question's texts for `edited` photos with unsaved changes,
    // naming the one when there is one; empty texts for none.
    static void unsavedChangesTexts(unsigned edited, const QString& onePath, QString* title, QString* message);

    // Copy and Paste: the dates of the selected photo, and the selected
    // photos getting the dates of the clipboard.
    virtual std::optional<DateStrings> datesToCopy() const { return std::nullopt; }
    virtual bool canPasteDates() const { return false; }
    virtual PasteResult pasteDates(const DateFields&) { return PasteResult::Unchanged; }

    // Enables the menu commands the window answers that are available now,
    // and titles or checks them; the menu has disabled them all before.
    virtual void updateActions(const MenuActions& actions) const;
    // Brings the menu up to date after a change of the window's state.
    void updateMenu();
    virtual void undo();
    virtual void redo();
    // Shows the preview window with the selected photo and hands it this document.
    void showImageWindow();

    // Takes in what is still being typed, as leaving the field would, so
    // that the checks for unsaved photos see it.
    virtual void commitEditing() {}
    // A save is being written: the window cannot close meanwhile.
    virtual bool isSaving() const { return false; }
    // Closing the window asks first when photos are unsaved; true when it may close now.
    bool canCloseDocument();
    void askToSaveAndQuitApp(bool quitting);
    QMessageBox* askToSaveAndQuitAppSheet() const { return m_askToSaveAndQuitAppSheet; }
    bool willCloseDocument() const { return m_willCloseDocument; }
    void setWillCloseDocument(bool value) { m_willCloseDocument = value; }
    bool isDarkMode() const { return m_darkMode; }
    void setDarkMode(bool dark) { m_darkMode = dark; }

    // Removes the window and the document; the document is deleted later.
    void close();
    bool isClosed() const { return m_closed; }

    virtual void windowDidBecomeMain();
    virtual void windowWillClose();

signals:
    // The window became the front one (this), or the front or last one
    // closes (null).
    void frontDocumentChanged(chronoscribe::Document* document);
    // The window is closing; the windows that follow it let go of it.
    void documentWillClose(chronoscribe::Document* document);
    // The photo the shared windows follow (the selection of the front
    // window), or null.
    void followedPhotoChanged(chronoscribe::ImageFile* imageFile);
    // The dates a photo waits to get at the save changed (an edit, an undo).
    void photoEdited(chronoscribe::ImageFile* imageFile);
    void photoSaved(chronoscribe::ImageFile* imageFile);

protected:
    // Gives the window its menus; the commands are connected through connectActions.
    void setWindow(DocumentWindow* window);
    virtual void connectActions(MainMenu& menu);
    // A photo's name as a title shows it, marked when the file cannot be written.
    static QString titleName(const QString& path, bool readOnly);
    void windowDidEndSheet();

private:
    void appEffectiveAppearanceDidChange(bool dark);
    void confirmationDidEnd(int choice, bool quitting);
    void copyDates() const;
    void pasteDatesFromClipboard();

    AppController& m_app;
    QPointer<DocumentWindow> m_window;
    MainMenu* m_menu = nullptr;
    UndoStack m_undoStack;
    QPointer<QMessageBox> m_askToSaveAndQuitAppSheet;
    // The open question decides the quit under way too.
    bool m_confirmationQuits = false;
    bool m_willCloseDocument = false;
    bool m_darkMode = false;
    bool m_closed = false;
};

} // namespace chronoscribe
