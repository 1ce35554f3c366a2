/*
 * Draws a BezelButton in layers: the bezel, then a built-in sign or an image, then the title, and
 * last the focus ring. The content comes from the public fields that the button fills in, while
 * the pressed, checked, enabled and focus states are read from the button at each drawing. Shapes
 * and grays come from the ButtonDrawing functions, so the ring follows the same outline as the
 * bezel.
 */
#include "controls/BezelButtonPainter.h"

#include "controls/BezelButton.h"
#include "controls/ButtonDrawing.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

namespace chronoscribe {

// A missing pressed variant falls back to the image of the same state, and a missing image of the
// on state to the plain one. The result is null only when the plain image is missing too.
QPixmap BezelButtonPainter::imageForState(bool on, bool pressed) const
{
    QPixmap chosen;
    if (!on)
        chosen = pressed && !highlightedImage.isNull() ? highlightedImage : image;
    else
        chosen = pressed && !highlightedAlternateImage.isNull() ? highlightedAlternateImage : alternateImage;
    return chosen.isNull() ? image : chosen;
}

bool BezelButtonPainter::drawsTitle(bool on) const
{
    if (iconType != ButtonIconType::ImageAndTitle)
        return false;
    return on ? alternateImage.isNull() : image.isNull();
}

void BezelButtonPainter::drawWithFrame(QPainter& painter, const QRectF& frame, const BezelButton* view) const
{
    drawInteriorWithFrame(painter, frame, view);
    drawImageWithFrame(painter, frame, view);
    drawTitle(painter, frame, view);
    // Drawn last so that the bezel and the image do not cover it.
    if (view->hasFocus())
        drawFocusRingMaskWithFrame(painter, frame, view);
}

void BezelButtonPainter::drawInteriorWithFrame(QPainter& painter, const QRectF& frame, const BezelButton* view) const
{
    if (bordered)
        drawButtonBezel(painter, view, darkMode, typeMask, view->isDown(), onAndOff, view->isChecked(), frame);
}

void BezelButtonPainter::drawFocusRingMaskWithFrame(QPainter& painter, const QRectF& frame,
                                                    const BezelButton* view) const
{
    painter.save();
    // This icon type gets the style's rectangular focus frame; the others get a ring along the
    // bezel outline, with the same rounded ends.
    if (iconType == ButtonIconType::ImageAndTitleWithFocusRing) {
        QStyleOptionFocusRect option;
        option.initFrom(view);
        option.rect = frame.toRect();
        view->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, view);
    } else {
        painter.setRenderHint(QPainter::Antialiasing);
        QColor ring = view->palette().color(QPalette::Highlight);
        painter.setPen(QPen(ring, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(buttonBezelPath(typeMask, frame));
    }
    painter.restore();
}

void BezelButtonPainter::drawImageWithFrame(QPainter& painter, const QRectF& frame, const BezelButton* view) const
{
    const bool on = view->isChecked();
    const bool pressed = view->isDown();
    // The built-in signs take precedence: images set on the button are not drawn for these types.
    if (iconType == ButtonIconType::Plus || iconType == ButtonIconType::Minus) {
        drawButtonIcon(painter, iconType, typeMask, view, darkMode, pressed || (onAndOff && on), view->isEnabled(), on,
                       frame);
        return;
    }
    const QPixmap picture = imageForState(on, pressed);
    if (picture.isNull())
        return;
    // Scaled down (never up) into the frame less 2 points, centred on whole points.
    QSizeF size = picture.deviceIndependentSize();
    // A 40 by 20 picture in a 30 by 24 frame at the origin has 28 by 22 to fit, so it shrinks to
    // 28 by 14 and lands at (1, 5).
    const QSizeF room(frame.width() - 2, frame.height() - 2);
    if (size.width() > room.width() || size.height() > room.height())
        size.scale(room, Qt::KeepAspectRatio);
    const QPointF origin(std::round(frame.x() + (frame.width() - size.width()) / 2),
                         std::round(frame.y() + (frame.height() - size.height()) / 2));
    // In an inactive window the enabled state makes no difference; only a press lifts the picture
    // above 0.3.
    const double opacity = view->isActiveWindow() ? (view->isEnabled() ? 1.0 : 0.3) : (pressed ? 0.7 : 0.3);
    painter.save();
    painter.setOpacity(opacity);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRectF(origin, size), picture, QRectF(picture.rect()));
    painter.restore();
}

void BezelButtonPainter::drawTitle(QPainter& painter, const QRectF& frame, const BezelButton* view) const
{
    const bool on = view->isChecked();
    if (!drawsTitle(on))
        return;
    // An on/off button without a title of its own for the on state keeps its title.
    const QString& text = on && !alternateTitle.isEmpty() ? alternateTitle : title;
    if (text.isEmpty())
        return;
    const bool highlighted = view->isDown() || (onAndOff && on);
    painter.save();
    painter.setPen(bordered ? buttonIconColor(view, darkMode, highlighted, view->isEnabled())
                            : view->palette().color(QPalette::ButtonText));
    // The bezel of a 24 point high frame runs from 1.5 to 21.5 with its middle at 11.5, which is
    // also the middle of the text area once its bottom is raised to 23.
    painter.setFont(view->font());
    // Centred over the bezel, which ends 2.5 points above the bottom.
    painter.drawText(frame.adjusted(0, 0, 0, -1), Qt::AlignCenter, text);
    painter.restore();
}

QSize BezelButtonPainter::sizeHint(const BezelButton* view) const
{
    const QFontMetrics metrics(view->font());
    // The least width, and the whole width for the built-in signs. An image 10 wide asks for 22
    // and stays at 28, one 40 wide gets 52.
    int width = 28;
    if (iconType == ButtonIconType::ImageAndTitle || iconType == ButtonIconType::ImageAndTitleWithFocusRing) {
        if (!image.isNull())
            width = std::max(width, int(image.deviceIndependentSize().width()) + 12);
        else
            width = std::max(
                {width, metrics.horizontalAdvance(title) + 24, metrics.horizontalAdvance(alternateTitle) + 24});
    }
    // At least 24 high, more when the font's height plus 10 exceeds that.
    return {width, std::max(metrics.height() + 10, 24)};
}

} // namespace chronoscribe
