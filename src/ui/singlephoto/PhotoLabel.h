#pragma once

#include <QLabel>

namespace chronoscribe {

// The picture of a document window. A single click, or Space or Enter while
// it has the focus, triggers its action (in the one-photo window: the preview
// window).
class PhotoLabel : public QLabel {
    Q_OBJECT
public:
    explicit PhotoLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace chronoscribe
