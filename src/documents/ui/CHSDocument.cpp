/*
 * Holds what documents have in common: the window, the undo commands and the way from a wish to
 * close to the actual closing. canCloseDocument() lets an unedited document go at once and
 * otherwise opens a sheet through askToSaveAndQuitApp(). The answer arrives later in
 * confirmationDidEnd(), which starts a save, keeps the document or closes it through close(). When
 * the question belongs to a quit, the answer is also passed to the document controller so that its
 * review of the other documents can go on or stop.
 */
#include "CHSDocument.h"

#include "CHSDocumentController.h"
#include "CHSDocumentWindow.h"
#include "CHSImageFile.h"
#include "CHSImageWindowCtr.h"
#include "CHSMainMenu.h"
#include "CHSNotificationCenter.h"
#include "GVAddition.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QAction>
#include <QFileInfo>
#include <QMessageBox>

namespace {
// The buttons of the confirmation, in the order they are added.
enum ConfirmationChoice { ChoiceSave, ChoiceCancel, ChoiceDontSave, ChoiceOther };
}

CHSDocument::CHSDocument()
{
    // The starting value is read once here; later changes arrive through the notification.
    m_darkMode = IsAppDarkAppearance();
    connect(&CHSNotificationCenter::defaultCenter(), &CHSNotificationCenter::appEffectiveAppearanceDidChange, this,
            &CHSDocument::appEffectiveAppearanceDidChange);
}

CHSDocument::~CHSDocument()
{
    if (m_askToSaveAndQuitAppSheet)
        m_askToSaveAndQuitAppSheet->deleteLater();
    delete m_window;
}

void CHSDocument::setWindow(CHSDocumentWindow* window)
{
    m_window = window;
    new CHSMainMenu(window);
    // The window is the context of this connection, so it ends with the window. The menu is looked
    // up at each change of the undo stack, to refresh its Undo and Redo items.
    connect(&m_undoStack, &QUndoStack::indexChanged, window, [window] {
        if (auto* menu = window->findChild<CHSMainMenu*>())
            menu->validate();
    });
}

QString CHSDocument::titleName(const QString& path, bool readOnly)
{
    const QString name = QFileInfo(path).fileName();
    return readOnly ? tr("%1 [Read-Only]").arg(name) : name;
}

// Writes nothing and reports success.
bool CHSDocument::saveFileAll(bool, bool, bool)
{
    return true;
}

// Either pointer may be null when the caller wants just one of the texts; both texts are empty
// here.
void CHSDocument::getTitleForAlertWhenCloseDociment(QString* title, QString* message) const
{
    if (title)
        *title = QString();
    if (message)
        *message = QString();
}

// Returns whether the command can be used now and, for Undo and Redo, also rewrites the item's
// title. With a step called "Change Date" the item reads "Undo Change Date"; with nothing to undo
// or a step without a name it is plain "Undo".
bool CHSDocument::validateMenuItem(QAction* item)
{
    switch (CHSCommand(item->property("chsCommand").toInt())) {
    case CHSCommand::CloseDocument:
    case CHSCommand::ShowImageWindow:
        return true;
    case CHSCommand::Undo:
        item->setText(m_undoStack.canUndo() && !m_undoStack.undoText().isEmpty()
                          ? tr("&Undo %1").arg(m_undoStack.undoText())
                          : tr("&Undo"));
        return m_undoStack.canUndo();
    case CHSCommand::Redo:
        item->setText(m_undoStack.canRedo() && !m_undoStack.redoText().isEmpty()
                          ? tr("&Redo %1").arg(m_undoStack.redoText())
                          : tr("&Redo"));
        return m_undoStack.canRedo();
    default:
        return false;
    }
}

void CHSDocument::performCommand(CHSCommand command, QAction*)
{
    switch (command) {
    case CHSCommand::CloseDocument:
        // Closing goes through the window and not through close() below, which doesn't ask about
        // unsaved changes.
        if (m_window)
            m_window->close();
        break;
    case CHSCommand::SaveDocument:
        saveFileAll(false, false, false);
        break;
    case CHSCommand::Undo:
        m_undoStack.undo();
        break;
    case CHSCommand::Redo:
        m_undoStack.redo();
        break;
    case CHSCommand::ShowImageWindow:
        showImageWindow();
        break;
    default:
        break;
    }
}

void CHSDocument::showImageWindow()
{
    CHSImageWindowCtr* preview = CHSImageWindowCtr::sharedImageWindow();
    preview->setDocument(this);
    preview->showWindowWithImageFile(CHSImageFile::sharedImageFile(selectedImageFile()));
}

// Tells whether the window may close right now. False can also mean "not yet": the sheet opened
// here may close the document later, once it is answered. While a sheet is open or a save runs the
// answer is false without a second question.
bool CHSDocument::canCloseDocument()
{
    if (m_closed)
        return true;
    if (m_askToSaveAndQuitAppSheet || isSaving())
        return false;
    // An edit still being typed isn't counted until it is committed, so this comes before the
    // check for edited files.
    commitEditing();
    if (!hasEditedFile())
        return true;
    askToSaveAndQuitApp(false);
    return false;
}

void CHSDocument::askToSaveAndQuitApp(bool quitting)
{
    if (!m_window)
        return;
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    if (isSaving()) {
        // The save under way decides; a quit waits for the user to ask again.
        if (quitting)
            CHSDocumentController::sharedDocumentController().reviewChangesAndQuitEnumeration(false);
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
    getTitleForAlertWhenCloseDociment(&title, &message);

    auto* alert = new QMessageBox(QMessageBox::Critical, QString(), title, QMessageBox::NoButton, m_window);
    alert->setInformativeText(message);
    // The sheet blocks its own window and open() returns at once, so the answer is handled in the
    // finished handler below and not by the caller.
    alert->setWindowModality(Qt::WindowModal);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* save = alert->addButton(tr("Save"), QMessageBox::AcceptRole);
    QPushButton* cancel = alert->addButton(tr("Cancel"), QMessageBox::RejectRole);
    QPushButton* dontSave = alert->addButton(tr("Don't Save"), QMessageBox::DestructiveRole);
    dontSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    alert->setDefaultButton(save);
    alert->setEscapeButton(cancel);
    // While this is set the question counts as open: canCloseDocument() refuses and another
    // request joins this sheet instead of adding one.
    m_askToSaveAndQuitAppSheet = alert;
    m_confirmationQuits = quitting;
    m_willCloseDocument = false;

    // The handler reads m_confirmationQuits when the sheet ends and doesn't capture quitting,
    // because a quit may have joined the open sheet in the meantime.
    connect(alert, &QMessageBox::finished, this, [this, alert, save, cancel, dontSave] {
        QAbstractButton* clicked = alert->clickedButton();
        const int choice = clicked == save       ? ChoiceSave
                           : clicked == cancel   ? ChoiceCancel
                           : clicked == dontSave ? ChoiceDontSave
                                                 : ChoiceOther;
        confirmationDidEnd(choice, m_confirmationQuits);
    });
    alert->open();
}

void CHSDocument::confirmationDidEnd(int choice, bool quitting)
{
    CHSDocumentController& controller = CHSDocumentController::sharedDocumentController();
    switch (choice) {
    case ChoiceSave:
        // The sheet is gone once this returns; the save closes the window when it ends.
        m_askToSaveAndQuitAppSheet = nullptr;
        saveFileAll(true, true, quitting);
        return;
    case ChoiceCancel:
        // One Cancel stops the whole quit, not just the question for this document.
        if (quitting)
            controller.reviewChangesAndQuitEnumeration(false);
        break;
    case ChoiceDontSave:
        m_willCloseDocument = true;
        if (quitting) {
            // The document is closed before the review goes on. Still open and edited, it would be
            // found again and asked about a second time.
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

void CHSDocument::windowDidEndSheet()
{
    // Cleared before closing, so that the document no longer counts as having an open question.
    m_askToSaveAndQuitAppSheet = nullptr;
    if (m_willCloseDocument)
        close();
}

// Closes without asking; a second call does nothing. The flag is set first because the steps below
// send signals that may lead back here.
void CHSDocument::close()
{
    if (m_closed)
        return;
    m_closed = true;
    // Has to run before removeDocument(), as it counts this document among the open ones.
    windowWillClose();
    emit documentWillClose(this);
    CHSDocumentController::sharedDocumentController().removeDocument(this);
    if (m_window) {
        m_window->closeWithoutAsking();
        m_window->deleteLater();
    }
    // Window and document are deleted from the event loop, since this can run inside the finished
    // signal of a sheet that belongs to the window.
    deleteLater();
}

void CHSDocument::windowDidBecomeMain()
{
    emit CHSNotificationCenter::defaultCenter().documentDidChange(this);
}

void CHSDocument::windowWillClose()
{
    CHSDocumentController& controller = CHSDocumentController::sharedDocumentController();
    const bool isMain = m_window && m_window->isMainWindow();
    // Listeners are told that no document is current when the main window closes or when this is
    // the last document, which is still in the list at this point. Closing a background window
    // leaves the current document alone.
    if (isMain || controller.documents().size() <= 1)
        emit CHSNotificationCenter::defaultCenter().documentDidChange(nullptr);
}

void CHSDocument::appEffectiveAppearanceDidChange(bool dark)
{
    m_darkMode = dark;
}
