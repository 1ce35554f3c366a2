#include "ui/daycalculator/DayCalculatorWindow.h"

#include "controls/DayPicker.h"
#include "datetime/SharedFormats.h"
#include "presentation/Translations.h"
#include "ui/application/OnScreenKeeper.h"
#include "ui/placement/WindowPlacement.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QFormLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <limits>

namespace chronoscribe {

namespace {
constexpr double millisecondsPerDay = 86400.0 * 1000.0;
}

DayCalculatorWindow::DayCalculatorWindow() : QWidget(nullptr, Qt::Tool)
{
    OnScreenKeeper::keepOnScreen(this);
    WindowPlacement::remember(this, QStringLiteral("DayCalculator"));
    Translations::install();
    m_fromPicker = new DayPicker;
    m_toPicker = new DayPicker;
    m_fromPicker->setDateName(tr("From"));
    m_toPicker->setDateName(tr("To"));
    m_daysLabel = new QLabel;
    m_daysLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_daysLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QFormLayout(this);
    layout->addRow(tr("From:"), m_fromPicker);
    layout->addRow(tr("To:"), m_toPicker);
    layout->addRow(m_daysLabel);
    windowDidLoad();
    // Wide enough for its title in the title bar, and no wider: desktops set
    // titles in bold, beside buttons that grow with the font.
    QFont titleFont = font();
    titleFont.setBold(true);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + 8 * fontMetrics().height();
    setFixedSize(std::max(sizeHint().width(), titleWidth), sizeHint().height());
    connect(m_fromPicker, &DayPicker::dateValueChanged, this, &DayCalculatorWindow::calculate);
    connect(m_toPicker, &DayPicker::dateValueChanged, this, &DayCalculatorWindow::calculate);
}

void DayCalculatorWindow::windowDidLoad()
{
    // Today as the user's calendar has it, as midnight of the same day in UTC.
    qint64 year = 1, month = 1, day = 1;
    Date(double(QDateTime::currentMSecsSinceEpoch())).getYear(&year, &month, &day, nullptr);
    const Date today = Date::fromFields(year, month, day, ZoneOffset::gmt()).value_or(Date());
    for (DayPicker* picker : {m_fromPicker, m_toPicker}) {
        picker->setMinDate(SharedFormats::miniDate());
        picker->setMaxDate(SharedFormats::maxDate());
        picker->setDateValue(today);
    }
    m_daysLabel->setText(daysText(0));
    setWindowTitle(tr("Day Count Calculator"));
}

void DayCalculatorWindow::calculate()
{
    const double difference = std::fabs(m_toPicker->dateValue().millis() - m_fromPicker->dateValue().millis());
    m_daysLabel->setText(daysText(quint64(std::floor(difference / millisecondsPerDay))));
}

QString DayCalculatorWindow::daysText(quint64 count)
{
    // The plural form follows the language: French counts 0 as one.
    QString format = tr("days", nullptr, int(std::min<quint64>(count, std::numeric_limits<int>::max())));
    // A translation without a place for the count gets it in front.
    if (!format.contains(QLatin1String("%1")))
        format = QStringLiteral("%1 ") + format;
    return format.arg(count);
}

// Dragging the window's background moves the window.
void DayCalculatorWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && windowHandle() && windowHandle()->startSystemMove())
        return;
    QWidget::mousePressEvent(event);
}

} // namespace chronoscribe
