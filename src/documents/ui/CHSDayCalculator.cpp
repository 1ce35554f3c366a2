/*
 * Shows how many whole days lie between two picked dates. The constructor builds the form and lets
 * windowDidLoad() set both pickers to today, then connects them so that a changed date runs
 * calculate(), which writes the new count through daysText().
 */
#include "CHSDayCalculator.h"

#include "CHSSharedFormats.h"
#include "CHSTranslations.h"
#include "GVDayPicker.h"

#include <QDateTime>
#include <QFormLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {
constexpr double millisecondsPerDay = 86400.0 * 1000.0;
}

CHSDayCalculator& CHSDayCalculator::sharedCalculator()
{
    // Made at the first call, which must come after the QApplication exists, as this is a widget.
    // It is never deleted, so it isn't torn down after the application object at exit.
    static CHSDayCalculator* calculator = new CHSDayCalculator;
    return *calculator;
}

CHSDayCalculator::CHSDayCalculator() : QWidget(nullptr, Qt::Tool)
{
    // The labels below are translated as they are made, so the translations have to be in place by
    // now.
    CHSTranslations::install();
    DC_picker1 = new GVDayPicker;
    DC_picker2 = new GVDayPicker;
    DC_days = new QLabel;
    DC_days->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DC_days->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QFormLayout(this);
    layout->addRow(tr("From:"), DC_picker1);
    layout->addRow(tr("To:"), DC_picker2);
    layout->addRow(DC_days);
    // Runs before the size is measured, which needs the title and the count's text, and before the
    // pickers are connected, so that setting the first dates doesn't start a calculation.
    windowDidLoad();
    // Wide enough for its title in the title bar, and no wider.
    const int titleWidth = fontMetrics().horizontalAdvance(windowTitle()) + 140;
    setFixedSize(std::max(sizeHint().width(), titleWidth), sizeHint().height());
    connect(DC_picker1, &GVDayPicker::dateValueChanged, this, &CHSDayCalculator::calculate);
    connect(DC_picker2, &GVDayPicker::dateValueChanged, this, &CHSDayCalculator::calculate);
}

void CHSDayCalculator::windowDidLoad()
{
    // Today as the user's calendar has it, as midnight of the same day in UTC.
    qint64 year = 1, month = 1, day = 1;
    GVDate(double(QDateTime::currentMSecsSinceEpoch())).getYear(&year, &month, &day, nullptr);
    // A date that can't be built from these numbers falls back to a default GVDate instead of
    // failing.
    const GVDate today = GVDate::dateWithY(year, month, day, *icu::TimeZone::getGMT()).value_or(GVDate());
    for (GVDayPicker* picker : {DC_picker1, DC_picker2}) {
        picker->setMinDate(CHSSharedFormats::miniDate());
        picker->setMaxDate(CHSSharedFormats::maxDate());
        picker->setDateValue(today);
    }
    DC_days->setText(daysText(0));
    setWindowTitle(tr("Day Count Calculator"));
}

void CHSDayCalculator::calculate()
{
    // The absolute value makes the order of the pickers irrelevant. Midnights in UTC lie whole
    // multiples of 86,400,000 ms apart: 1 March to 31 March is 2,592,000,000 ms, which gives 30.
    // Local midnights across a change to summer time would be an hour short and round down to 29.
    const double difference = std::fabs(DC_picker2->dateValue().millis() - DC_picker1->dateValue().millis());
    DC_days->setText(daysText(quint64(std::floor(difference / millisecondsPerDay))));
}

QString CHSDayCalculator::daysText(quint64 count)
{
    // Just 1 takes the singular, so 0 untranslated reads "0 days".
    QString format = count == 1 ? tr("day") : tr("days");
    // A translation without a place for the count gets it in front.
    if (!format.contains(QLatin1String("%1")))
        format = QStringLiteral("%1 ") + format;
    return format.arg(count);
}

// Dragging the window's background moves the window.
void CHSDayCalculator::mousePressEvent(QMouseEvent* event)
{
    // There is no window handle before the native window exists, and startSystemMove() returns
    // false where the platform can't do it; the press then gets the default handling.
    if (event->button() == Qt::LeftButton && windowHandle() && windowHandle()->startSystemMove())
        return;
    QWidget::mousePressEvent(event);
}
