#pragma once

#include <QLabel>

// The overlay over the picture: the pixel size and the camera model on a
// translucent rounded plate.
class IWInfoTextField : public QLabel {
    Q_OBJECT
public:
    explicit IWInfoTextField(QWidget* parent = nullptr);
    // The text's own size, 4 points wider and 18 points high.
    void sizeToFit();

protected:
    void paintEvent(QPaintEvent* event) override;
};
