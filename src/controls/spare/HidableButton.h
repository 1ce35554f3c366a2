#pragma once

#include <QPushButton>

namespace chronoscribe {

// A push button that can be made invisible and inert while keeping its place
// in the layout: it is drawn, and enabled, exactly while `drawing` is on
// (off at first).
class HidableButton : public QPushButton {
    Q_OBJECT
public:
    explicit HidableButton(const QString& text = {}, QWidget* parent = nullptr);

    bool isDrawing() const { return m_drawing; }
    void setDrawing(bool drawing);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_drawing = false;
};

} // namespace chronoscribe
