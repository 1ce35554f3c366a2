/*
 * Derives a timeline's colours from a palette and takes the font as given. The lightness of the
 * palette's base colour chooses between two sets of fixed accents, and the fainter tones are
 * blends that start from that base, so they stay related to the lane background. The result is a
 * plain value: after a palette change it has to be made again.
 */
#include "timeline/TimelineStyle.h"

namespace chronoscribe {

namespace {
// share is the part of b: 0 gives a, 1 gives b, and white towards black at 0.6 gives 0.4 in each
// channel. Alpha is not carried over; the result is opaque.
QColor mixed(const QColor& a, const QColor& b, double share)
{
    return QColor::fromRgbF(float(a.redF() * (1 - share) + b.redF() * share),
                            float(a.greenF() * (1 - share) + b.greenF() * share),
                            float(a.blueF() * (1 - share) + b.blueF() * share));
}
}

TimelineStyle TimelineStyle::of(const QPalette& palette, const QFont& font)
{
    TimelineStyle style;
    const QColor base = palette.color(QPalette::Base), text = palette.color(QPalette::Text);
    const bool dark = base.lightnessF() < 0.5;
    style.background = palette.color(QPalette::Window);
    style.laneBackground = base;
    style.alternateBackground = palette.color(QPalette::AlternateBase);
    style.text = text;
    style.faintText = mixed(base, text, 0.6);
    style.mark = dark ? QColor(0x8a, 0xb4, 0xf8) : QColor(0x1a, 0x56, 0xc4);
    style.gpsMark = mixed(base, dark ? QColor(0x81, 0xe0, 0x8f) : QColor(0x1b, 0x7f, 0x3b), 0.75);
    style.selected = palette.color(QPalette::Highlight);
    style.current = palette.color(QPalette::Highlight);
    style.night = mixed(base, dark ? QColor(0, 0, 0) : QColor(0x2a, 0x34, 0x6a), dark ? 0.45 : 0.10);
    style.fold = mixed(base, text, 0.12);
    style.pending = dark ? QColor(0xff, 0xb7, 0x4d) : QColor(0xc4, 0x5a, 0x00);
    style.reference = dark ? QColor(0xff, 0x8a, 0x80) : QColor(0xc6, 0x28, 0x28);
    style.font = font;
    return style;
}

} // namespace chronoscribe
