#pragma once

#include <QPoint>
#include <QScrollArea>

class CHSImageWindowCtr;

// The scrolling view of the preview. A click on the picture shows or hides
// the overlay; a drag scrolls the picture, or moves the window when the whole
// picture is in view, and leaves the overlay alone.
class CHSClipView : public QScrollArea {
    Q_OBJECT
public:
    explicit CHSClipView(QWidget* parent = nullptr);

    bool didDragged() const { return m_didDragged; }
    CHSImageWindowCtr* imageWindowCtr() const { return m_imageWindowCtr; }
    void setImageWindowCtr(CHSImageWindowCtr* controller) { m_imageWindowCtr = controller; }

    static QColor backgroundColor(bool dark);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_didDragged = false;
    bool m_pressed = false;
    bool m_movingWindow = false;
    QPoint m_pressPosition;
    QPoint m_scrollAtPress;
    CHSImageWindowCtr* m_imageWindowCtr = nullptr;
};
