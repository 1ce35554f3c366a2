/*
 * Ties a top-level window to its document. A close request is refused unless closeWithoutAsking
 * has set m_closing or there is no document; otherwise the document is asked and does the closing.
 * Activation goes on to the tabbing code and the document, and local paths dropped on the window
 * go to the application delegate.
 */
#include "CHSDocumentWindow.h"

#include "CHSAppDelegate.h"
#include "CHSDocument.h"
#include "CHSNotificationCenter.h"
#include "CHSWindowTabbing.h"
#include "GVAddition.h"

#include <QCloseEvent>
#include <QMimeData>

CHSDocumentWindow::CHSDocumentWindow(CHSDocument* document) : m_document(document)
{
    setAcceptDrops(true);
}

void CHSDocumentWindow::closeWithoutAsking()
{
    // Must be set before close(), which runs closeEvent at once; otherwise the event would be
    // ignored and the document asked again.
    m_closing = true;
    close();
}

void CHSDocumentWindow::setVisible(bool visible)
{
    if (visible && !m_placed) {
        m_placed = true;
        CHSWindowTabbing::placeNewDocumentWindow(this);
    }
    QMainWindow::setVisible(visible);
}

void CHSDocumentWindow::closeEvent(QCloseEvent* event)
{
    if (m_closing || !m_document) {
        CHSWindowTabbing::documentWindowWillClose(this);
        event->accept();
        return;
    }
    event->ignore();
    if (m_document->canCloseDocument())
        m_document->close();
}

void CHSDocumentWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // The desktop's colour scheme reaches the windows as a new palette.
    if (event->type() == QEvent::PaletteChange)
        emit CHSNotificationCenter::defaultCenter().appEffectiveAppearanceDidChange(IsAppDarkAppearance());
    if (event->type() == QEvent::ActivationChange && isMainWindow() && m_document && !m_closing) {
        CHSWindowTabbing::documentWindowDidBecomeMain(this);
        m_document->windowDidBecomeMain();
    }
}

void CHSDocumentWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CHSDocumentWindow::dropEvent(QDropEvent* event)
{
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    // A drop of web links alone passes dragEnterEvent but ends here, with its action not accepted.
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    CHSAppDelegate::sharedDelegate().openFiles(paths);
}
