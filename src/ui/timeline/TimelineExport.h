#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace chronoscribe {

class TimelinePanel;

// File > Export Timeline…: the timeline as it is shown (its zoom, its
// place), with the lane titles, as PNG or SVG.
class TimelineExport {
    Q_DECLARE_TR_FUNCTIONS(chronoscribe::TimelineExport)
public:
    // Asks where, writes, and tells the user when writing failed.
    static void ask(QWidget* window, const TimelinePanel& panel);
    // SVG for a name ending in .svg (in any case), else PNG.
    static bool write(const QString& path, const TimelinePanel& panel, QString* error);
};

} // namespace chronoscribe
