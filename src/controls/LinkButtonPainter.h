#pragma once

#include "controls/BezelButtonPainter.h"

namespace chronoscribe {

// The link toggle of the one-photo window: a small chain of two links, gray
// when off and dark (light in the dark appearance) when on. It has no bezel
// and no image; the button is a push-on/push-off button.
class LinkButtonPainter : public BezelButtonPainter {
public:
    LinkButtonPainter();

    void drawWithFrame(QPainter& painter, const QRectF& frame, const BezelButton* view) const override;
    void drawFocusRingMaskWithFrame(QPainter& painter, const QRectF& frame, const BezelButton* view) const override;
    QSize sizeHint(const BezelButton* view) const override;

    // The gray of the links and the bar.
    static QColor linkColor(bool dark, bool on, bool contrast);

private:
    static void addLinks(QPainterPath& path, const QPointF& centre);
};

} // namespace chronoscribe
