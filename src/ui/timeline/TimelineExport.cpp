/*
 * Saves the timeline as a picture under a name the user picks: ask turns the file dialog's answer
 * into a complete path, and write draws the panel's model with the view's scale, palette, font and
 * locale.
 */
#include "ui/timeline/TimelineExport.h"

#include "timeline/TimelineImage.h"
#include "ui/timeline/TimelinePanel.h"
#include "ui/timeline/TimelineView.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace chronoscribe {

bool TimelineExport::write(const QString& path, const TimelinePanel& panel, QString* error)
{
    const TimelineView* view = panel.view();
    const TimelineStyle style = TimelineStyle::of(view->palette(), view->font());
    const TimelineImage image(panel.model(), view->scale(), style, view->locale());
    // A view narrower than 400 still gives a picture 400 wide; one of 900 keeps its 900.
    const int width = std::max(view->width(), 400);
    if (QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0)
        return image.saveSvg(path, width, error);
    return image.savePng(path, width, error);
}

void TimelineExport::ask(QWidget* window, const TimelinePanel& panel)
{
    const QString png = tr("PNG image (*.png)"), svg = tr("SVG drawing (*.svg)");
    QString filter = png;
    QString path = QFileDialog::getSaveFileName(window, tr("Export Timeline"), tr("Timeline.png"),
                                                png + QStringLiteral(";;") + svg, &filter);
    if (path.isEmpty())
        return;
    // A name typed without a suffix takes it from the chosen filter, as write decides the format
    // by the suffix alone: "Trip" under the SVG filter becomes "Trip.svg".
    if (QFileInfo(path).suffix().isEmpty())
        path += filter == svg ? QStringLiteral(".svg") : QStringLiteral(".png");
    QString error;
    if (!write(path, panel, &error))
        QMessageBox::warning(window, tr("Export Timeline"),
                             tr("The timeline could not be written to \u201c%1\u201d: %2")
                                 .arg(QFileInfo(path).fileName(), error));
}

} // namespace chronoscribe
