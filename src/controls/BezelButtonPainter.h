#pragma once

#include <QPixmap>
#include <QRectF>
#include <QString>

#include <cstdint>

class QPainter;

namespace chronoscribe {

class BezelButton;

// What a BezelButton shows and how it draws: the bezel of its type mask, a
// built-in plus or minus sign or its images (with separate pressed
// variants), else its title. The button holds one cell; a cell of another
// kind (the link toggle) draws something else in the same frame.
class BezelButtonPainter {
public:
    BezelButtonPainter() = default;
    virtual ~BezelButtonPainter() = default;

    bool radioStyle = false; // a button that is on ignores further clicks
    bool onAndOff = false;   // the on state has a bezel of its own
    bool darkMode = false;   // the appearance, kept up to date by the button
    uint64_t iconType = 0;   // ButtonIconType
    uint64_t typeMask = 3;   // ButtonTypeMask
    bool bordered = true;
    QPixmap image;
    QPixmap alternateImage; // the image of the on state
    QPixmap highlightedImage;
    QPixmap highlightedAlternateImage;
    QString title;
    QString alternateTitle; // the title of the on state

    // The image for the state (on or off) while pressed or not; a null
    // pixmap when there is none.
    QPixmap imageForState(bool on, bool pressed) const;
    // The title is drawn only for icon type 0 when the state has no image.
    bool drawsTitle(bool on) const;

    virtual void drawWithFrame(QPainter& painter, const QRectF& frame, const BezelButton* view) const;
    virtual void drawFocusRingMaskWithFrame(QPainter& painter, const QRectF& frame, const BezelButton* view) const;
    virtual QSize sizeHint(const BezelButton* view) const;

protected:
    void drawInteriorWithFrame(QPainter& painter, const QRectF& frame, const BezelButton* view) const;
    void drawImageWithFrame(QPainter& painter, const QRectF& frame, const BezelButton* view) const;
    void drawTitle(QPainter& painter, const QRectF& frame, const BezelButton* view) const;
};

} // namespace chronoscribe
