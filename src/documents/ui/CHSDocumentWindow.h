#pragma once

#include <QMainWindow>

class CHSDocument;

// The top-level window of a document. Closing asks the document first; becoming
// active makes it the main window; photos and folders dropped on it are opened
// like files handed over by the system.
class CHSDocumentWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit CHSDocumentWindow(CHSDocument* document);
    CHSDocument* document() const { return m_document; }
    // Closes without asking, once the document has decided.
    void closeWithoutAsking();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    CHSDocument* m_document;
    bool m_closing = false;
};
