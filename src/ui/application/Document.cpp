/*
 * Binds a photo window to its menu and undo stack, moves dates through the clipboard, and decides
 * how the window closes. A close request passes through canCloseDocument, which either allows it
 * at once or opens a window-modal question and refuses for now. The answer arrives later in
 * confirmationDidEnd, which saves, stays open or calls close. A quit uses the same question but
 * also reports back to the DocumentController, which goes on to the next window or gives up. The
 * base class has no photos, so its save does nothing and its close texts are empty; subclasses
 * override these.
 */
#include "ui/application/Document.h"

#include "controls/Appearance.h"
#include "formats/ImageFile.h"
#include "presentation/DateClipboardText.h"
#include "presentation/LocalizedFormat.h"
#include "ui/application/AppController.h"
#include "ui/application/DocumentController.h"
#include "ui/application/DocumentWindow.h"
#include "ui/application/MainMenu.h"
#include "ui/application/SavedChangesDialog.h"
#include "ui/preview/PreviewWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace chronoscribe {

namespace {
// The buttons of the confirmation, in the order they are added.
enum ConfirmationChoice {
    ChoiceSave,
    ChoiceCancel,
    ChoiceDontSave,
    ChoiceOther
};
}

Document::Document(AppController& app) : m_app(app)
{
    m_darkMode = isAppDarkAppearance();
    connect(&app, &AppController::appearanceChanged, this, &Document::appEffectiveAppearanceDidChange);
}

Document::~Document()
{
    // The question and the window are held through QPointer, so either may already have been
    // destroyed when this runs; the test and the delete then see null.
    if (m_askToSaveAndQuitAppSheet)
        m_askToSaveAndQuitAppSheet->deleteLater();
    delete m_window;
}

void Document::setWindow(DocumentWindow* window)
{
    m_window = window;
    m_menu = new MainMenu(window, m_app);
    // connectActions is virtual. If setWindow runs from a constructor, only overrides of the class
    // being constructed are reached, not those of a class derived from it.
    connectActions(*m_menu);
    // Each step on the undo stack refreshes the menu, which keeps the Undo and Redo titles and
    // their enabled state current. With the menu as receiver, the connection ends when the menu is
    // destroyed.
    connect(&m_undoStack, &QUndoStack::indexChanged, m_menu, &MainMenu::update);
}

void Document::connectActions(MainMenu& menu)
{
    const MenuActions& actions = menu.actions();
    menu.bind(actions.close, [this] {
        if (m_window)
            m_window->close();
    });
    menu.bind(actions.save, [this] { saveFileAll({}); });
    menu.bind(actions.savedChanges, [this] { SavedChangesDialog::showFor(this); });
    menu.bind(actions.undo, [this] { undo(); });
    menu.bind(actions.redo, [this] { redo(); });
    menu.bind(actions.showPreview, [this] { showImageWindow(); });
    menu.bind(actions.copy, [this] { copyDates(); });
    menu.bind(actions.paste, [this] { pasteDatesFromClipboard(); });
}

void Document::updateMenu()
{
    if (m_menu)
        m_menu->update();
}

QString Document::titleName(const QString& path, bool readOnly)
{
    // Only the last part of the path is shown: "/photos/a.jpg" that cannot be written becomes
    // "a.jpg [Read-Only]".
    const QString name = QFileInfo(path).fileName();
    return readOnly ? tr("%1 [Read-Only]").arg(name) : name;
}

bool Document::saveFileAll(const SaveOptions&)
{
    return true;
}

void Document::closeAlertTitle(QString* title, QString* message) const
{
    if (title)
        *title = QString();
    if (message)
        *message = QString();
}

// Either output pointer may be null when the caller wants just one text. For edited = 1 and
// "/photos/a.jpg" the title names a.jpg; for edited = 3 it gives the count and onePath is not
// used.
void Document::unsavedChangesTexts(unsigned edited, const QString& onePath, QString* title, QString* message)
{
    QString t, m;
    if (edited == 1) {
        t = LocalizedFormat("chronoscribe::Document",
                            "The document has unsaved changes. Do you want to save the changes before closing?",
                            "Do you want to save the changes made to \u201C%1\u201D?")
                .arg(QFileInfo(onePath).fileName());
    } else if (edited > 1) {
        t = LocalizedFormat(
            "chronoscribe::Document",
            "There are multiple documents with unsaved changes. Do you want to save them before closing?",
            "There are %n photo(s) with unsaved changes. Do you want to save them before closing?", int(edited));
    }
    if (edited > 0)
        m = QCoreApplication::translate("chronoscribe::Document", "Your changes will be lost if you don't save them.");
    if (title)
        *title = t;
    if (message)
        *message = m;
}

void Document::updateActions(const MenuActions& actions) const
{
    actions.close->setEnabled(true);
    actions.showPreview->setEnabled(true);
    actions.savedChanges->setEnabled(!isSaving());
    actions.copy->setEnabled(datesToCopy().has_value());
    actions.paste->setEnabled(!isSaving() && canPasteDates());
    // The step's name is appended when the stack has one, so a step named "Change Date" gives
    // "Undo Change Date"; a nameless step leaves the plain title.
    actions.undo->setText(m_undoStack.canUndo() && !m_undoStack.undoText().isEmpty()
                              ? tr("&Undo %1").arg(m_undoStack.undoText())
                              : tr("&Undo"));
    actions.undo->setEnabled(m_undoStack.canUndo());
    actions.redo->setText(m_undoStack.canRedo() && !m_undoStack.redoText().isEmpty()
                              ? tr("&Redo %1").arg(m_undoStack.redoText())
                              : tr("&Redo"));
    actions.redo->setEnabled(m_undoStack.canRedo());
}

void Document::undo()
{
    m_undoStack.undo();
}

void Document::redo()
{
    m_undoStack.redo();
}

void Document::copyDates() const
{
    if (const std::optional<DateStrings> dates = datesToCopy())
        QGuiApplication::clipboard()->setText(DateClipboardText::textOf(*dates));
}

// A text that gives no date changes nothing and says what Paste takes; one
// that changes nothing only beeps, as a refused typed date does.
void Document::pasteDatesFromClipboard()
{
    // These are the same conditions that enable the Paste command, tested again when it runs
    // because the state may have changed since the menu was last updated.
    if (isSaving() || !canPasteDates())
        return;
    const std::optional<DateFields> fields = DateClipboardText::fieldsOf(QGuiApplication::clipboard()->text());
    // Text that cannot be parsed and fields that pasteDates refuses both end as Refused, so one
    // alert serves both. Any result other than Refused and Unchanged returns without a sound or a
    // message.
    const PasteResult result = fields ? pasteDates(*fields) : PasteResult::Refused;
    if (result == PasteResult::Unchanged)
        QApplication::beep();
    if (result != PasteResult::Refused)
        return;
    auto* alert = new QMessageBox(QMessageBox::Warning, QString(), tr("The clipboard holds no date and time to paste."),
                                  QMessageBox::Ok, m_window);
    alert->setInformativeText(
        tr("Paste takes a date and time such as \u201C%1\u201D or \u201C%2\u201D of the years 0001 to 9999, or the "
           "dates as Copy gives them.")
            .arg(QStringLiteral("2008:05:30 15:56:01"), QStringLiteral("2008-05-30T15:56:01")));
    // The alert is opened without blocking, so it lives on the heap and deletes itself when
    // closed.
    alert->setWindowModality(Qt::WindowModal);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->open();
}

void Document::showImageWindow()
{
    PreviewWindow& preview = m_app.preview();
    preview.setDocument(this);
    preview.showWindowWithImageFile(ImageFile::sharedImageFile(selectedImageFile()));
}

// False means either that the window is busy or that a question was just opened. In the second
// case the caller must not close the window itself, since the answer does that through
// windowDidEndSheet or the save.
bool Document::canCloseDocument()
{
    if (m_closed)
        return true;
    if (m_askToSaveAndQuitAppSheet || isSaving())
        return false;
    // What is still being typed must be taken in before the test for edited files, or a
    // half-entered date would be lost without a question.
    commitEditing();
    if (!hasEditedFile())
        return true;
    askToSaveAndQuitApp(false);
    return false;
}

void Document::askToSaveAndQuitApp(bool quitting)
{
    if (!m_window)
        return;
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    if (isSaving()) {
        // The save under way decides; a quit waits for the user to ask again.
        if (quitting)
            m_app.documentController().reviewChangesAndQuitEnumeration(false);
        return;
    }
    if (m_askToSaveAndQuitAppSheet) {
        // The question already open answers for the quit as well: left
        // aside, the quit would wait for an answer that never comes.
        m_confirmationQuits = m_confirmationQuits || quitting;
        return;
    }
    if (editedFileCount() == 0)
        return;
    QString title;
    QString message;
    closeAlertTitle(&title, &message);

    auto* alert = new QMessageBox(QMessageBox::Question, QString(), title, QMessageBox::NoButton, m_window);
    alert->setInformativeText(message);
    alert->setWindowModality(Qt::WindowModal);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* save = alert->addButton(tr("Save"), QMessageBox::AcceptRole);
    QPushButton* cancel = alert->addButton(tr("Cancel"), QMessageBox::RejectRole);
    QPushButton* dontSave = alert->addButton(tr("Don't Save"), QMessageBox::DestructiveRole);
    dontSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    alert->setDefaultButton(save);
    // With Cancel as the escape button, pressing Escape counts as a click on Cancel and keeps the
    // window and its changes.
    alert->setEscapeButton(cancel);
    m_askToSaveAndQuitAppSheet = alert;
    m_confirmationQuits = quitting;
    // Cleared for each new question, because windowDidEndSheet closes the document whenever this
    // is set.
    m_willCloseDocument = false;

    connect(alert, &QMessageBox::finished, this, [this, alert, save, cancel, dontSave] {
        QAbstractButton* clicked = alert->clickedButton();
        const int choice = clicked == save ? ChoiceSave
            : clicked == cancel            ? ChoiceCancel
            : clicked == dontSave          ? ChoiceDontSave
                                           : ChoiceOther;
        // The member is read when the question ends, not captured when it opens. A question opened
        // by closing the window and then joined by a quit therefore ends with quitting true.
        confirmationDidEnd(choice, m_confirmationQuits);
    });
    alert->open();
}

void Document::confirmationDidEnd(int choice, bool quitting)
{
    DocumentController& controller = m_app.documentController();
    switch (choice) {
    case ChoiceSave:
        // The sheet is gone once this returns; the save closes the window when it ends.
        m_askToSaveAndQuitAppSheet = nullptr;
        // windowDidEndSheet is not called on this path, which is why the pointer to the question
        // is cleared by hand above.
        saveFileAll({.all = true, .closeAfterSave = true, .quitAfterSave = quitting});
        return;
    case ChoiceCancel:
        if (quitting)
            controller.reviewChangesAndQuitEnumeration(false);
        break;
    case ChoiceDontSave:
        m_willCloseDocument = true;
        if (quitting) {
            // The document has to close before the review goes on. It still has edited photos, so
            // the controller would otherwise find it again and ask about it a second time.
            windowDidEndSheet();
            controller.reviewChangesAndQuitEnumeration(true);
            return;
        }
        break;
    default:
        if (quitting)
            controller.reviewChangesAndQuitEnumeration(true);
        break;
    }
    windowDidEndSheet();
}

void Document::windowDidEndSheet()
{
    m_askToSaveAndQuitAppSheet = nullptr;
    if (m_willCloseDocument)
        close();
}

void Document::close()
{
    if (m_closed)
        return;
    // Set before anything else so that a nested call, from a slot of the signals below or from the
    // window closing, returns at once.
    m_closed = true;
    windowWillClose();
    emit documentWillClose(this);
    // Removal comes after windowWillClose, which counts the open documents and expects this one to
    // be among them.
    m_app.documentController().removeDocument(this);
    if (m_window) {
        m_window->closeWithoutAsking();
        m_window->deleteLater();
    }
    // Deletion is deferred because close can be reached from the document's own slots, which still
    // have to return into a living object.
    deleteLater();
}

void Document::windowDidBecomeMain()
{
    emit frontDocumentChanged(this);
}

void Document::windowWillClose()
{
    DocumentController& controller = m_app.documentController();
    const bool isMain = m_window && m_window->isMainWindow();
    // A count of 1 is this document itself, so the last window reports null even when it is not
    // the main one. With two windows open, closing the one in the background reports nothing.
    if (isMain || controller.documents().size() <= 1)
        emit frontDocumentChanged(nullptr);
}

void Document::appEffectiveAppearanceDidChange(bool dark)
{
    m_darkMode = dark;
}

} // namespace chronoscribe
