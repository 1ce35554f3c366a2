#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

namespace chronoscribe {

// The colours and font of a drawn timeline, from a palette, so that it
// follows dark and light appearance as the windows do.
struct TimelineStyle {
    QColor background, laneBackground, alternateBackground, text, faintText, mark, gpsMark, selected, current,
        night, fold, pending, reference;
    QFont font;

    static TimelineStyle of(const QPalette& palette, const QFont& font);
};

} // namespace chronoscribe
