#pragma once

#include <QPushButton>

// A push button that can be made invisible and inert while keeping its place
// in the layout: it is drawn, and enabled, exactly while `drawing` is on
// (off at first).
class LRKHidableButtonCell : public QPushButton {
    Q_OBJECT
public:
    explicit LRKHidableButtonCell(const QString& text = {}, QWidget* parent = nullptr);

    bool isDrawing() const { return m_drawing; }
    void setDrawing(bool drawing);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_drawing = false;
};
