#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <mutex>

class QAction;
class QWidget;

namespace chronoscribe {

class PreviewScrollArea;
class ImageFile;
class PreviewPictureWidget;
class PreviewOverlayLabel;

// The one preview window of the application: the photo selected in the front
// document window at its full pixel size, with an overlay giving its pixel
// size and camera model. A click on the picture shows or hides the overlay,
// and the choice is kept in the user's settings ("ShowInfomation").
//
// Pictures are decoded on a thread of the window's own, so that the window
// and every other one stay responsive while a photo of 100 megapixels
// decodes; of the selections that arrive meanwhile only the last is decoded.
class PreviewWindow : public QObject {
    Q_OBJECT
public:
    PreviewWindow();
    ~PreviewWindow() override;
    bool isVisible() const;

    QWidget* window() const { return m_window; }

    // Brings the window to the front; then shows the photo, or empties the
    // window when it shows one and no photo is given.
    void showWindowWithImageFile(std::shared_ptr<ImageFile> file);
    // Shows a photo, or empties the window for none; the same photo again is
    // not decoded again. May be called from any thread.
    void setImageFile(std::shared_ptr<ImageFile> file);
    std::shared_ptr<ImageFile> imageFile() const;

    // The document window the preview follows: its selection and its closing.
    void setDocument(QObject* document);
    QObject* document() const { return m_document; }
    // What the window follows: the front document window (null when none is
    // left), the closing of its document, a change of its selection, and the
    // appearance.
    void frontDocumentDidChange(QObject* document);
    void documentWillClose(QObject* document);
    void selectionDidChange();
    void appearanceDidChange();

    // The whole picture in the window (never enlarged), or one pixel per
    // point; Ctrl+0 and Ctrl+1, and the picture's context menu. The choice
    // holds for the photos that follow, but a photo larger than the screen
    // always opens fitted.
    void fitToWindow();
    void actualSize();
    bool isFitted() const { return m_fitted; }
    QAction* fitAction() const { return m_fitAction; }
    QAction* actualSizeAction() const { return m_actualSizeAction; }

    void showOrHideInformation();
    bool showInfo() const { return m_showInfo; }
    void setShowInfo(bool show) { m_showInfo = show; }
    void windowWillClose();
    // The title follows the photo shown, never a document.
    void synchronizeWindowTitleWithDocumentName() {}

    // "4000 x 3000", with ", X100" when the photo names its camera model.
    static QString informationText(const QImage& image, const ImageFile& file);

    PreviewPictureWidget* picture() const { return m_picture; }
    PreviewOverlayLabel* overlay() const { return m_overlay; }
    PreviewScrollArea* clipView() const { return m_clipView; }

signals:
    // The window shows the photo last given (or is empty); for whoever waits.
    void imageFileDidShow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void windowDidLoad();
    void decode(std::shared_ptr<ImageFile> file, quint64 generation);
    void showDecoded(const QString& title, QImage image, const QString& text, quint64 generation);
    void showNothing(quint64 generation);
    void followSelection();
    void addZoomActions();
    void setFitted(bool fitted);
    void applyScale();
    bool isLargerThanScreen(QSize size) const;

    QWidget* m_window = nullptr;
    PreviewScrollArea* m_clipView = nullptr;
    bool m_showInfo = true;
    mutable std::mutex m_imageFileLock;
    std::shared_ptr<ImageFile> m_imageFile;
    std::atomic<quint64> m_generation{0};
    QThreadPool m_decoder;
    QPointer<QObject> m_document;
    PreviewPictureWidget* m_picture = nullptr;
    PreviewOverlayLabel* m_overlay = nullptr;
    QAction* m_fitAction = nullptr;
    QAction* m_actualSizeAction = nullptr;
    bool m_fitted = false;
    bool m_chosenFitted = false;
};

} // namespace chronoscribe
