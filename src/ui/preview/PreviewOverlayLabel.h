#pragma once

#include <QLabel>

namespace chronoscribe {

// The overlay over the picture: the pixel size and the camera model on a
// translucent rounded plate.
class PreviewOverlayLabel : public QLabel {
    Q_OBJECT
public:
    explicit PreviewOverlayLabel(QWidget* parent = nullptr);
    // The text's own size, 4 points wider and 18 points high, or higher when
    // the font needs it.
    void sizeToFit();

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace chronoscribe
