/*
 * Routes a document window's close, activation and drop events to its document and to the tabbing
 * code. A close the user starts is refused and handed to the document to decide; m_closing marks
 * the later pass, in which the window really goes.
 */
#include "ui/application/DocumentWindow.h"

#include "ui/application/AppController.h"
#include "ui/application/Document.h"
#include "ui/application/OnScreenKeeper.h"
#include "ui/application/WindowTabbing.h"

#include <QCloseEvent>
#include <QMimeData>

namespace chronoscribe {

DocumentWindow::DocumentWindow(Document* document) : m_document(document)
{
    setAcceptDrops(true);
    OnScreenKeeper::keepOnScreen(this);
}

void DocumentWindow::closeWithoutAsking()
{
    // Set before close(), which runs closeEvent() before it returns; without the flag the event
    // would go back to the document.
    m_closing = true;
    close();
}

void DocumentWindow::setVisible(bool visible)
{
    if (visible && !m_placed) {
        // Marked before placing, so that a nested setVisible() call does not place the window a
        // second time.
        m_placed = true;
        WindowTabbing::placeNewDocumentWindow(this);
    }
    QMainWindow::setVisible(visible);
}

void DocumentWindow::closeEvent(QCloseEvent* event)
{
    if (m_closing || !m_document) {
        WindowTabbing::documentWindowWillClose(this);
        event->accept();
        return;
    }
    event->ignore();
    if (m_document->canCloseDocument())
        m_document->close();
}

void DocumentWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // The desktop's colour scheme reaches the windows as a new palette.
    if (event->type() == QEvent::PaletteChange && m_document)
        m_document->app().appearanceDidChange();
    // ActivationChange also comes when the window loses activation, hence the test of
    // isMainWindow().
    if (event->type() == QEvent::ActivationChange && isMainWindow() && m_document && !m_closing) {
        WindowTabbing::documentWindowDidBecomeMain(this);
        m_document->windowDidBecomeMain();
    }
}

void DocumentWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void DocumentWindow::dropEvent(QDropEvent* event)
{
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    m_document->app().openFiles(paths);
}

} // namespace chronoscribe
