#pragma once

#include "timeline/TimeScale.h"
#include "timeline/TimelineModel.h"
#include "timeline/TimelineStyle.h"

#include <QLocale>
#include <QString>

class QPaintDevice;
class QPainter;

namespace chronoscribe {

// The timeline as a picture for a report or a forum question: the lane
// titles on the left, the lanes as the window shows them on the right.
class TimelineImage {
public:
    static constexpr int titleWidth = 280;

    TimelineImage(const TimelineModel& model, const TimeScale& scale, const TimelineStyle& style,
                  QLocale locale = QLocale());

    // The size of the picture for a timeline area width pixels wide.
    QSize size(int width) const;
    void paint(QPainter& painter, int width) const;

    // Writes the picture; false with a reason when the file cannot be written.
    bool savePng(const QString& path, int width, QString* error) const;
    bool saveSvg(const QString& path, int width, QString* error) const;

private:
    void paintTitles(QPainter& painter) const;

    const TimelineModel& m_model;
    const TimeScale& m_scale;
    const TimelineStyle& m_style;
    QLocale m_locale;
};

} // namespace chronoscribe
