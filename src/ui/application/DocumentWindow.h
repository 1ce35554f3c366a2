#pragma once

#include <QMainWindow>

namespace chronoscribe {

class Document;

// The top-level window of a document. Closing asks the document first; becoming
// active makes it the main window; photos and folders dropped on it are opened
// like files handed over by the system.
class DocumentWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit DocumentWindow(Document* document);
    Document* document() const { return m_document; }
    // Closes without asking, once the document has decided.
    void closeWithoutAsking();
    // The window the menus act on: active and shown. A window held as a tab
    // is main only while its tab is the selected one.
    bool isMainWindow() const { return isActiveWindow() && isVisible(); }
    // The first time it is shown, the window may open as a tab of the front
    // document window, as the user's tabbing preference says.
    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    Document* m_document;
    bool m_closing = false;
    bool m_placed = false;
};

} // namespace chronoscribe
