#pragma once

#include <QPoint>
#include <QScrollArea>

namespace chronoscribe {

class PreviewWindow;

// The scrolling view of the preview. A click on the picture shows or hides
// the overlay; a drag scrolls the picture, or moves the window when the whole
// picture is in view, and leaves the overlay alone.
class PreviewScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit PreviewScrollArea(QWidget* parent = nullptr);

    PreviewWindow* previewWindow() const { return m_previewWindow; }
    void setPreviewWindow(PreviewWindow* controller) { m_previewWindow = controller; }

    static QColor backgroundColor(bool dark);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_dragged = false;
    bool m_pressed = false;
    bool m_movingWindow = false;
    QPoint m_pressPosition;
    QPoint m_scrollAtPress;
    PreviewWindow* m_previewWindow = nullptr;
};

} // namespace chronoscribe
