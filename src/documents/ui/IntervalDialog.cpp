/*
 * Builds the sheet and keeps its results in step with its controls. An edit of an amount, of the
 * direction or of a check box ends in changeDateFromFields, which shifts the checked dates anew,
 * records which results are illegal and sets the OK button to match. The dates come from
 * setUpWithOriginalDate, which has to run before each opening because closing drops them and
 * zeroes the amounts. The direction and the check marks stay as the user left them. Both buttons
 * and Escape leave through closeCTISheet, which sends the request before it resets anything.
 */
#include "IntervalDialog.h"

#include "IntegerFieldValidator.h"
#include "SharedFormats.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextLayout>
#include <QVBoxLayout>

namespace chronoscribe {

namespace {
// Empty or unparsable text gives 0, because toLongLong returns 0 when it fails.
qint64 amountOf(const QLineEdit* field)
{
    return field->text().toLongLong();
}

// U+2757, the heavy exclamation mark, where some font of the system can draw
// it (emoji fonts usually can); a plain "!" on systems without one, rather
// than the box of a missing glyph.
QString warningMark(const QFont& font)
{
    // Tested once, with the font of the first call; later calls reuse that answer whatever font
    // they pass.
    static const bool drawable = [&font] {
        QTextLayout layout(QStringLiteral("\u2757"), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns()) {
            for (quint32 glyph : run.glyphIndexes()) {
                // Glyph index 0 is a font's missing glyph, so any other index means a real one was
                // found.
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

    auto* direction = new QHBoxLayout;
    direction->addWidget(new QLabel(tr("Shift the dates")));
    m_modePopUp = new QComboBox;
    // The item data, not the translated text, carries the direction: 0 turns the amounts negative,
    // 1 leaves them positive.
    m_modePopUp->addItem(tr("Backward"), 0);
    m_modePopUp->addItem(tr("Forward"), 1);
    m_modePopUp->setCurrentIndex(1);
    // activated comes only from a choice by the user, so setCurrentIndex above triggers no
    // calculation.
    connect(m_modePopUp, &QComboBox::activated, this, &IntervalDialog::selectChangeDateMode);
    direction->addWidget(m_modePopUp);
    direction->addWidget(new QLabel(tr("by:")));
    direction->addStretch();
    column->addLayout(direction);

    auto* amounts = new QGridLayout;
    const QString titles[] = {tr("Years"), tr("Months"), tr("Days"), tr("Hours"), tr("Minutes"), tr("Seconds")};
    // The titles, these outlets, the maxima and amountFields share one order, years to seconds; a
    // change to one needs the same change in the others.
    QLineEdit** outlets[] = {&m_yearField, &m_monthField, &m_dayField, &m_hourField, &m_minuteField, &m_secondField};
    const qint64 months = SharedFormats::maximumAmount(SharedFormats::monthFormat());
    // Hours, minutes and seconds share the limit of the month format.
    const qint64 maxima[] = {SharedFormats::maximumAmount(SharedFormats::yearFormat()),
                             months,
                             SharedFormats::maximumAmount(SharedFormats::dayFormat()),
                             months,
                             months,
                             months};
    for (int i = 0; i < 6; ++i) {
        auto* field = new QLineEdit(QStringLiteral("0"));
        *outlets[i] = field;
        field->setAlignment(Qt::AlignRight);
        field->setValidator(new IntegerFieldValidator(0, maxima[i], field));
        field->setFixedWidth(field->fontMetrics().horizontalAdvance(QString::number(maxima[i]) + "00") + 12);
        auto* label = new QLabel(titles[i]);
        label->setBuddy(field);
        amounts->addWidget(label, 0, i);
        amounts->addWidget(field, 1, i);
        // textEdited is sent for typing but not for setText, so controlTextDidChange can rewrite
        // the field without calling itself again.
        connect(field, &QLineEdit::textEdited, this, [this, field] { controlTextDidChange(field); });
    }
    // Column 6 lies past the six fields and takes the spare width, which keeps them together on
    // the left.
    amounts->setColumnStretch(6, 1);
    column->addLayout(amounts);

    auto* targets = new QGridLayout;
    targets->setColumnStretch(1, 1);
    const QString labels[] = {tr("Date Time Original:"), tr("Date Time Digitized:"), tr("Date Time Edited:")};
    QCheckBox** checkOutlets[] = {&m_originalCheck, &m_digitizedCheck, &m_editedCheck};
    QLineEdit** resultOutlets[] = {&m_originalResult, &m_digitizedResult, &m_editedResult};
    for (int date = 0; date < Dates::Count; ++date) {
        auto* check = new QCheckBox(labels[date]);
        check->setChecked(true);
        check->setToolTip(QString::fromLatin1(Dates::targets[size_t(date)].column));
        auto* result = new QLineEdit;
        result->setReadOnly(true);
        result->setFocusPolicy(Qt::NoFocus);
        result->setMinimumWidth(result->fontMetrics().horizontalAdvance(QStringLiteral("\u2757-0000:00:00 00:00:00"))
                                + 16);
        *checkOutlets[date] = check;
        *resultOutlets[date] = result;
        targets->addWidget(check, date, 0);
        targets->addWidget(result, date, 1);
        // Connected after setChecked above: an earlier toggle would reach validateOKButton before
        // m_okButton exists.
        connect(check, &QCheckBox::toggled, this, [this, check] { selectTarget(check); });
    }
    column->addSpacing(6);
    column->addLayout(targets);

    auto* buttons = new QDialogButtonBox;
    m_cancelButton = buttons->addButton(QDialogButtonBox::Cancel);
    m_okButton = buttons->addButton(QDialogButtonBox::Ok);
    connect(m_okButton, &QPushButton::clicked, this, [this] { closeCTISheet(1); });
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { closeCTISheet(0); });
    column->addWidget(buttons);
    // Return is OK: the default button is known to the dialog only once the
    // button is inside it.
    m_okButton->setDefault(true);
}

std::array<QLineEdit*, 6> IntervalDialog::amountFields() const
{
    return {m_yearField, m_monthField, m_dayField, m_hourField, m_minuteField, m_secondField};
}

std::array<QCheckBox*, Dates::Count> IntervalDialog::checks() const
{
    return {m_originalCheck, m_digitizedCheck, m_editedCheck};
}

std::array<QLineEdit*, Dates::Count> IntervalDialog::results() const
{
    return {m_originalResult, m_digitizedResult, m_editedResult};
}

// The fields are read in GMT. The fallback pads the year to at least four digits and cuts none
// off, so 2 January 12345 at 03:04:05 becomes "12345:01:02 03:04:05".
QString IntervalDialog::eraText(const Date& date)
{
    qint64 y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    bool bc = false;
    date.getYear(&y, &mo, &d, nullptr, &h, &mi, &s, icu::TimeZone::getGMT(), &bc);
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
        checks()[size_t(date)]->setEnabled(value.has_value());
        QLineEdit* result = results()[size_t(date)];
        // A default palette removes the red that an earlier photo's illegal result may have left.
        result->setPalette(QPalette());
        result->setText(value ? eraText(*value) : QString());
    }
    m_illegal.fill(false);
    changeDateFromFields();
}

// Only the check marks count here: a box that is disabled because the photo lacks the date still
// adds its bit while checked.
int IntervalDialog::checkedTargetMask() const
{
    return Dates::maskOf([this](int date) { return checks()[size_t(date)]->isChecked(); });
}

// Starts from the unshifted m_dates each time, not from the shown results, so repeated edits do
// not add up. Backward with 1 month and 2 days passes -1 and -2, and 0 for the rest.
void IntervalDialog::changeDateFromFields()
{
    const qint64 sign = m_modePopUp->currentData().toInt() == 0 ? -1 : 1;
    qint64 amounts[6];
    for (int i = 0; i < 6; ++i)
        amounts[i] = sign * amountOf(amountFields()[size_t(i)]);
    // Dates that are missing or unchecked keep false and so cannot block OK.
    m_illegal.fill(false);
    for (int date = 0; date < Dates::Count; ++date) {
        const auto& value = m_dates[size_t(date)];
        if (!value || !checks()[size_t(date)]->isChecked())
            continue;
        const std::optional<Date> shifted = value->dateByAddingWithYears(amounts[0], amounts[1], amounts[2], amounts[3],
                                                                         amounts[4], amounts[5]);
        // A shift the calendar cannot make is as unusable as one out of range.
        const bool illegal = !shifted || !SharedFormats::isLegalDate(*shifted);
        m_illegal[size_t(date)] = illegal;
        // Without a shifted date to show, the unshifted one appears, marked as illegal.
        if (shifted)
            showResult(date, *shifted, illegal);
        else
            showResult(date, *value, true);
    }
    validateOKButton();
}

void IntervalDialog::showResult(int date, const Date& value, bool illegal)
{
    QLineEdit* result = results()[size_t(date)];
    QPalette palette;
    QString text = eraText(value);
    if (illegal) {
        palette.setColor(QPalette::Text, Qt::red);
        text = warningMark(result->font()) + text;
    }
    result->setPalette(palette);
    // Before the first layout the field may have no usable width; the full text is set then.
    // Eliding on the right keeps the mark and the minus sign visible.
    const int room = result->contentsRect().width() - 8;
    result->setText(room > 0 ? result->fontMetrics().elidedText(text, Qt::ElideRight, room) : text);
}

// One illegal date is enough to disable OK; with no box checked it stays enabled.
void IntervalDialog::validateOKButton()
{
    m_okButton->setEnabled(std::none_of(m_illegal.begin(), m_illegal.end(), [](bool flag) { return flag; }));
}

void IntervalDialog::selectChangeDateMode()
{
    changeDateFromFields();
}

void IntervalDialog::selectTarget(QCheckBox* check)
{
    for (int date = 0; date < Dates::Count; ++date) {
        if (checks()[size_t(date)] != check)
            continue;
        const auto& value = m_dates[size_t(date)];
        // changeDateFromFields skips unchecked dates, so the unshifted text and the normal colour
        // have to be put back here.
        if (!check->isChecked() && value) {
            QLineEdit* result = results()[size_t(date)];
            result->setPalette(QPalette());
            result->setText(eraText(*value));
        }
    }
    changeDateFromFields();
}

void IntervalDialog::controlTextDidChange(QLineEdit* field)
{
    // An emptied field counts as 0 and shows it at once; leading zeros go.
    const qint64 value = amountOf(field);
    const QString shown = QString::number(value);
    // Set only when different, since setText moves the cursor to the end. Typing "007" leaves 7.
    if (field->text() != shown)
        field->setText(shown);
    changeDateFromFields();
}

void IntervalDialog::closeCTISheet(int tag)
{
    if (tag == 1) {
        // The slot is public, so a call with tag 1 is refused here too while a result is illegal.
        if (!m_okButton->isEnabled())
            return;
        // The amounts go out unsigned with the direction beside them, and before the reset below
        // would turn them to 0.
        emit changeDateRequested(amountOf(m_yearField), amountOf(m_monthField), amountOf(m_dayField),
                                 amountOf(m_hourField), amountOf(m_minuteField), amountOf(m_secondField),
                                 m_modePopUp->currentData().toInt() != 0, checkedTargetMask());
    }
    // done does not call reject, so the override below cannot loop back into this method.
    QDialog::done(tag == 1 ? QDialog::Accepted : QDialog::Rejected);
    m_dates = {};
    for (QLineEdit* field : amountFields())
        field->setText(QStringLiteral("0"));
    // The next opening starts with the cursor in the years.
    m_yearField->setFocus();
}

// Escape and the window's close button arrive here, and get the same reset as Cancel.
void IntervalDialog::reject()
{
    closeCTISheet(0);
}

} // namespace chronoscribe
