/*
 * Draws the timeline, lane titles included, through one paint() that serves both the PNG and the
 * SVG export. The titles fill a strip titleWidth wide on the left, and TimelinePainter draws the
 * lanes beside it through a shifted, clipped painter. The model, scale and style are held by
 * reference, so they must outlive this object.
 */
#include "timeline/TimelineImage.h"

#include "timeline/TimelinePainter.h"
#include "timeline/TimelineTexts.h"

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace chronoscribe {

TimelineImage::TimelineImage(const TimelineModel& model, const TimeScale& scale, const TimelineStyle& style,
                             QLocale locale)
    : m_model(model), m_scale(scale), m_style(style), m_locale(std::move(locale))
{
}

QSize TimelineImage::size(int width) const
{
    return {titleWidth + width, TimelinePainter::heightFor(m_model.laneCount())};
}

void TimelineImage::paint(QPainter& painter, int width) const
{
    painter.fillRect(QRect(QPoint(0, 0), size(width)), m_style.background);
    paintTitles(painter);
    painter.save();
    painter.translate(titleWidth, 0);
    // Set after the shift, so the clip is in the lane area's own coordinates. Without it, lines
    // that begin left of x = 0 would run into the titles.
    painter.setClipRect(QRect(0, 0, width, size(width).height()));
    // Pending shifts and the reference mark still show with an empty state, since they come from
    // the model.
    TimelinePainter(m_model, m_scale, m_style, m_locale).paint(painter, width, {});
    painter.restore();
}

void TimelineImage::paintTitles(QPainter& painter) const
{
    QFont bold = m_style.font;
    bold.setBold(true);
    QFont small = m_style.font;
    small.setPointSizeF(small.pointSizeF() * 0.85);
    for (int lane = 0; lane < m_model.laneCount(); ++lane) {
        const TimelineLane& shown = m_model.lanes()[size_t(lane)];
        const QRect band(0, TimelinePainter::laneTop(lane), titleWidth, TimelinePainter::laneHeight);
        painter.fillRect(band, lane % 2 ? m_style.alternateBackground : m_style.laneBackground);
        const QRect text = band.adjusted(8, 3, -8, -3);
        painter.setFont(bold);
        painter.setPen(m_style.text);
        // Title and details share one rectangle, at its top and its bottom; each is shortened by
        // the metrics of its own font.
        painter.drawText(text, Qt::AlignLeft | Qt::AlignTop,
                         QFontMetrics(bold).elidedText(TimelineTexts::laneShortTitle(shown), Qt::ElideRight, text.width()));
        QStringList details{TimelineTexts::laneSummary(shown)};
        if (const QString zones = TimelineTexts::zoneChanges(shown); !zones.isEmpty())
            details << zones;
        painter.setFont(small);
        painter.setPen(m_style.faintText);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignBottom,
                         QFontMetrics(small).elidedText(details.join(QStringLiteral(" \u00b7 ")), Qt::ElideRight,
                                                        text.width()));
    }
}

// Written beside the target and renamed over it: a failed export leaves no half file.
bool TimelineImage::savePng(const QString& path, int width, QString* error) const
{
    QImage image(size(width), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    paint(painter, width);
    // Painting has to end before the image is encoded.
    painter.end();
    QSaveFile file(path);
    // The steps stop at the first failure, so commit() is reached only once the whole PNG is
    // written.
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool TimelineImage::saveSvg(const QString& path, int width, QString* error) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(size(width));
        svg.setViewBox(QRect(QPoint(0, 0), size(width)));
        svg.setTitle(TimelineTexts::tr("Timeline"));
        // Destroyed at the closing brace, before svg, which completes the drawing; committing the
        // file earlier would cut the SVG short.
        QPainter painter(&svg);
        paint(painter, width);
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace chronoscribe
