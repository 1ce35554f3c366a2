/*
 * Recomputes the shifted dates from the originals in m_dates whenever an amount, the direction or
 * a tick changes, so repeated edits never add up. Each pass refills m_illegal, writes the results
 * and ends by enabling or disabling OK. setUpWithOriginalDate() must come before the sheet is
 * shown, because closeSheet() forgets the dates and clears the amounts. Nothing is changed in a
 * photo here: OK emits the request and the receiver acts on it.
 */
#include "ui/singlephoto/IntervalDialog.h"

#include "datetime/SharedFormats.h"
#include "ui/multiphoto/ChangePanel.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTextLayout>
#include <QVBoxLayout>

namespace chronoscribe {

namespace {
// Room beside the widest result, for the frame and the cursor's margin.
constexpr int resultPadding = 16;
// What elision leaves free of the result's frame.
constexpr int resultElisionMargin = 8;
constexpr int targetsSpacing = 6;

// U+2757, the heavy exclamation mark, where some font of the system can draw
// it (emoji fonts usually can); a plain "!" on systems without one, rather
// than the box of a missing glyph.
QString warningMark(const QFont& font)
{
    // Worked out once, with the font of the first call, and kept for later calls whatever their
    // font.
    static const bool drawable = [&font] {
        QTextLayout layout(QStringLiteral("\u2757"), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns()) {
            for (quint32 glyph : run.glyphIndexes()) {
                // Glyph 0 is the one a font draws for a missing character, so another index means
                // the mark can be drawn.
                if (glyph != 0)
                    return true;
            }
        }
        return false;
    }();
    return drawable ? QStringLiteral("\u2757") : QStringLiteral("!");
}
}

IntervalDialog::IntervalDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Adjust by Offset"));
    setWindowModality(Qt::WindowModal);
    makeControls();
}

void IntervalDialog::makeControls()
{
    auto* column = new QVBoxLayout(this);
    m_panel = new ChangePanel(ChangePanel::Form::Sheet);
    connect(m_panel, &ChangePanel::actionModeChanged, this, &IntervalDialog::changeDateFromFields);
    connect(m_panel, &ChangePanel::valuesChanged, this, &IntervalDialog::changeDateFromFields);
    column->addWidget(m_panel);

    auto* targets = new QGridLayout;
    targets->setColumnStretch(1, 1);
    // These three arrays are indexed by date, in the order in which setUpWithOriginalDate() fills
    // m_dates; a change of order must be made in all of them.
    const QString labels[] = {tr("Date Time Original:"), tr("Date Time Digitized:"), tr("Date Time Edited:")};
    const char* checkNames[] = {"originalCheck", "digitizedCheck", "editedCheck"};
    const char* resultNames[] = {"originalResult", "digitizedResult", "editedResult"};
    for (int date = 0; date < Dates::Count; ++date) {
        auto* check = new QCheckBox(labels[date]);
        check->setObjectName(QLatin1String(checkNames[date]));
        check->setChecked(true);
        check->setToolTip(QString::fromLatin1(Dates::targets[size_t(date)].column));
        auto* result = new QLineEdit;
        result->setObjectName(QLatin1String(resultNames[date]));
        result->setReadOnly(true);
        result->setFocusPolicy(Qt::NoFocus);
        // Measured with both the warning mark and the minus sign, the longest form a four-digit
        // year can take.
        result->setMinimumWidth(result->fontMetrics().horizontalAdvance(QStringLiteral("\u2757-0000:00:00 00:00:00"))
                                + resultPadding);
        m_checks[size_t(date)] = check;
        m_results[size_t(date)] = result;
        targets->addWidget(check, date, 0);
        targets->addWidget(result, date, 1);
        // Connected after setChecked(true) above; otherwise that call would reach
        // validateOKButton() before the OK button exists.
        connect(check, &QCheckBox::toggled, this, [this, check] { selectTarget(check); });
    }
    column->addSpacing(targetsSpacing);
    column->addLayout(targets);

    auto* buttons = new QDialogButtonBox;
    m_cancelButton = buttons->addButton(QDialogButtonBox::Cancel);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_okButton = buttons->addButton(QDialogButtonBox::Ok);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    connect(m_okButton, &QPushButton::clicked, this, [this] { closeSheet(1); });
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { closeSheet(0); });
    column->addWidget(buttons);
    // Return is OK: the default button is known to the dialog only once the
    // button is inside it.
    m_okButton->setDefault(true);
}

// Reads the fields at GMT for the fallback text and for the era flag. In the fallback, the year
// 12000 gives "12000:01:05 09:00:00", as the four digits are a minimum width and not a limit.
QString IntervalDialog::eraText(const Date& date)
{
    qint64 y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    bool bc = false;
    date.getYear(&y, &mo, &d, nullptr, &h, &mi, &s, &ZoneOffset::gmt(), &bc);
    QString text = SharedFormats::stringFromDate(date);
    // The shared formatter has no text for a year beyond four digits; the
    // sheet still shows where such a shift would end.
    if (text.isEmpty())
        text = QString::asprintf("%.4lld:%.2lld:%.2lld %.2lld:%.2lld:%.2lld", y, mo, d, h, mi, s);
    return bc ? QStringLiteral("-") + text : text;
}

void IntervalDialog::setUpWithOriginalDate(const std::optional<Date>& original, const std::optional<Date>& digitized,
                                           const std::optional<Date>& edited)
{
    m_dates = {original, digitized, edited};
    for (int date = 0; date < Dates::Count; ++date) {
        const auto& value = m_dates[size_t(date)];
        // A box for a missing date is disabled but keeps its tick, so the user's choice survives
        // from one photo to the next.
        m_checks[size_t(date)]->setEnabled(value.has_value());
        QLineEdit* result = m_results[size_t(date)];
        // A plain palette removes the red that an earlier photo may have left.
        result->setPalette(QPalette());
        result->setText(value ? eraText(*value) : QString());
    }
    m_illegal.fill(false);
    // The ticked dates are shown shifted right away if the panel holds amounts.
    changeDateFromFields();
}

// Goes by the ticks alone, so a ticked but disabled box counts too.
int IntervalDialog::checkedTargetMask() const
{
    return Dates::maskOf([this](int date) { return m_checks[size_t(date)]->isChecked(); });
}

void IntervalDialog::changeDateFromFields()
{
    const DateValues typed = m_panel->values();
    // Going backward is adding the negated amounts: 3 days backward is a shift by -3 days.
    const DateValues amounts = m_panel->actionMode() == ActionMode::Backward ? typed.negated() : typed;
    // Cleared first because the loop skips missing and unticked dates. Unticking a date that went
    // past the year 9999 thus frees OK again.
    m_illegal.fill(false);
    for (int date = 0; date < Dates::Count; ++date) {
        const auto& value = m_dates[size_t(date)];
        if (!value || !m_checks[size_t(date)]->isChecked())
            continue;
        const std::optional<Date> shifted = value->dateByAddingWithYears(
            amounts.years, amounts.months, amounts.days, amounts.hours, amounts.minutes, amounts.seconds);
        // A shift the calendar cannot make is as unusable as one out of range.
        const bool illegal = !shifted || !SharedFormats::isLegalDate(*shifted);
        m_illegal[size_t(date)] = illegal;
        // With no shifted date to show, the unshifted one appears, marked as illegal.
        if (shifted)
            showResult(date, *shifted, illegal);
        else
            showResult(date, *value, true);
    }
    validateOKButton();
}

void IntervalDialog::showResult(int date, const Date& value, bool illegal)
{
    QLineEdit* result = m_results[size_t(date)];
    // Starting from a fresh palette takes the red away once a result is legal again.
    QPalette palette;
    QString text = eraText(value);
    if (illegal) {
        palette.setColor(QPalette::Text, Qt::red);
        // Put in front, so that cutting the text on the right does not lose the mark.
        text = warningMark(result->font()) + text;
    }
    result->setPalette(palette);
    // A field 180 wide leaves 172 for the text. With no room at all, as may be before the layout
    // has run, the full text is set instead of being cut to nothing.
    const int room = result->contentsRect().width() - resultElisionMargin;
    result->setText(room > 0 ? result->fontMetrics().elidedText(text, Qt::ElideRight, room) : text);
}

void IntervalDialog::validateOKButton()
{
    // With no date ticked no flag is set, so OK is enabled then as well.
    m_okButton->setEnabled(std::none_of(m_illegal.begin(), m_illegal.end(), [](bool flag) { return flag; }));
}

void IntervalDialog::selectTarget(QCheckBox* check)
{
    for (int date = 0; date < Dates::Count; ++date) {
        if (m_checks[size_t(date)] != check)
            continue;
        const auto& value = m_dates[size_t(date)];
        // An unticked date goes back to its unshifted text here, because changeDateFromFields()
        // passes over it.
        if (!check->isChecked() && value) {
            QLineEdit* result = m_results[size_t(date)];
            result->setPalette(QPalette());
            result->setText(eraText(*value));
        }
    }
    changeDateFromFields();
}

void IntervalDialog::closeSheet(int tag)
{
    if (tag == 1) {
        // This method is public, so OK's state is checked here too and not left to the button.
        if (!m_okButton->isEnabled())
            return;
        // Sent before the fields are cleared below. The amounts go as typed with the direction
        // beside them: 3 days backward is 3 with forward false, not -3.
        emit changeDateRequested(
            {m_panel->values(), m_panel->actionMode() != ActionMode::Backward, checkedTargetMask()});
    }
    QDialog::done(tag == 1 ? QDialog::Accepted : QDialog::Rejected);
    // Emptied before the panel is cleared, so a recalculation set off by the clearing finds no
    // dates and writes no results.
    m_dates = {};
    m_panel->clearFields();
    m_panel->field(ChangePanel::Year)->setFocus();
}

// Escape and the window's close button end here, so they clear the sheet just as Cancel does.
// closeSheet() calls done() and not reject(), which would come back here.
void IntervalDialog::reject()
{
    closeSheet(0);
}

} // namespace chronoscribe
