/*
 * Previews a shift of up to three dates by six amounts and hands the accepted interval out as a
 * signal. setUpWithOriginalDate stores the dates; each change of direction, amount or target then
 * ends in _changeDateByUI, which starts again from those stored dates, so shifts do not add up.
 * That pass also fills m_illegal, where one set flag disables OK. closeCTISheet serves OK, Cancel
 * and Escape alike and clears the dates and amounts, so the sheet has to be set up again before
 * its next use.
 */
#include "CHSIntervalSheet.h"

#include "CHSSharedFormats.h"
#include "GVIntegerFieldValidator.h"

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

namespace {
// Empty text, or a number too large for qint64, counts as 0, because toLongLong returns 0 on
// failure.
qint64 amountOf(const QLineEdit* field)
{
    return field->text().toLongLong();
}

// U+2757, the heavy exclamation mark, where some font of the system can draw
// it (emoji fonts usually can); a plain "!" on systems without one, rather
// than the box of a missing glyph.
QString warningMark(const QFont& font)
{
    // Worked out once, with the font of the first call; later calls reuse the answer whatever font
    // they pass.
    static const bool drawable = [&font] {
        QTextLayout layout(QStringLiteral("\u2757"), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns()) {
            for (quint32 glyph : run.glyphIndexes()) {
                // Glyph index 0 stands for a missing glyph, so any other index means that the font
                // or one of its fallbacks has the mark.
                if (glyph != 0)
                    return true;
            }
        }
        return false;
    }();
    return drawable ? QStringLiteral("\u2757") : QStringLiteral("!");
}
}

CHSIntervalSheet::CHSIntervalSheet(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Adjust by Offset"));
    setWindowModality(Qt::WindowModal);
    pMakeControls();
}

void CHSIntervalSheet::pMakeControls()
{
    auto* column = new QVBoxLayout(this);

    auto* direction = new QHBoxLayout;
    direction->addWidget(new QLabel(tr("Shift the dates")));
    CTI_changeType = new QComboBox;
    CTI_changeType->addItem(tr("Backward"), 0);
    CTI_changeType->addItem(tr("Forward"), 1);
    CTI_changeType->setCurrentIndex(1);
    // activated comes only from the user's choice; code that sets the index has to call
    // selectChangeDateMode itself.
    connect(CTI_changeType, &QComboBox::activated, this, &CHSIntervalSheet::selectChangeDateMode);
    direction->addWidget(CTI_changeType);
    direction->addWidget(new QLabel(tr("by:")));
    direction->addStretch();
    column->addLayout(direction);

    auto* amounts = new QGridLayout;
    const QString titles[] = {tr("Years"), tr("Months"), tr("Days"), tr("Hours"), tr("Minutes"), tr("Seconds")};
    // Index i must mean the same unit in titles, outlets, maxima and amountFields().
    QLineEdit** outlets[] = {&CTI_year, &CTI_month, &CTI_day, &CTI_hour, &CTI_minute, &CTI_second};
    const qint64 months = CHSSharedFormats::maximumAmount(CHSSharedFormats::monthFormat());
    // Hours, minutes and seconds share the month format's maximum; years and days have their own.
    const qint64 maxima[] = {CHSSharedFormats::maximumAmount(CHSSharedFormats::yearFormat()), months,
                             CHSSharedFormats::maximumAmount(CHSSharedFormats::dayFormat()), months, months, months};
    for (int i = 0; i < 6; ++i) {
        auto* field = new QLineEdit(QStringLiteral("0"));
        *outlets[i] = field;
        field->setAlignment(Qt::AlignRight);
        field->setValidator(new GVIntegerFieldValidator(0, maxima[i], field));
        field->setFixedWidth(field->fontMetrics().horizontalAdvance(QString::number(maxima[i]) + "00") + 12);
        auto* label = new QLabel(titles[i]);
        label->setBuddy(field);
        amounts->addWidget(label, 0, i);
        amounts->addWidget(field, 1, i);
        // textEdited is not emitted by setText, so controlTextDidChange can rewrite the field
        // without calling itself again.
        connect(field, &QLineEdit::textEdited, this, [this, field] { controlTextDidChange(field); });
    }
    amounts->setColumnStretch(6, 1);
    column->addLayout(amounts);

    auto* targets = new QGridLayout;
    targets->setColumnStretch(1, 1);
    const QString labels[] = {tr("Date Time Original:"), tr("Date Time Digitized:"), tr("Date Time Edited:")};
    QCheckBox** checkOutlets[] = {&CTI_originalCheck, &CTI_digitizedCheck, &CTI_editedCheck};
    QLineEdit** resultOutlets[] = {&CTI_dateTimeOriginal, &CTI_dateTimeDigitized, &CTI_dateTime};
    for (int date = 0; date < CHSDate::Count; ++date) {
        auto* check = new QCheckBox(labels[date]);
        // Ticked before toggled is connected: selectTarget would reach validateOKButton while
        // CTI_okButon is still null.
        check->setChecked(true);
        check->setToolTip(QString::fromLatin1(CHSDate::targets[size_t(date)].column));
        auto* result = new QLineEdit;
        result->setReadOnly(true);
        result->setFocusPolicy(Qt::NoFocus);
        result->setMinimumWidth(result->fontMetrics().horizontalAdvance(QStringLiteral("\u2757-0000:00:00 00:00:00")) +
                                16);
        *checkOutlets[date] = check;
        *resultOutlets[date] = result;
        targets->addWidget(check, date, 0);
        targets->addWidget(result, date, 1);
        connect(check, &QCheckBox::toggled, this, [this, check] { selectTarget(check); });
    }
    column->addSpacing(6);
    column->addLayout(targets);

    auto* buttons = new QDialogButtonBox;
    CTI_cancelButton = buttons->addButton(QDialogButtonBox::Cancel);
    CTI_okButon = buttons->addButton(QDialogButtonBox::Ok);
    connect(CTI_okButon, &QPushButton::clicked, this, [this] { closeCTISheet(1); });
    connect(CTI_cancelButton, &QPushButton::clicked, this, [this] { closeCTISheet(0); });
    column->addWidget(buttons);
    // Return is OK: the default button is known to the dialog only once the
    // button is inside it.
    CTI_okButon->setDefault(true);
}

std::array<QLineEdit*, 6> CHSIntervalSheet::amountFields() const
{
    return {CTI_year, CTI_month, CTI_day, CTI_hour, CTI_minute, CTI_second};
}

std::array<QCheckBox*, CHSDate::Count> CHSIntervalSheet::checks() const
{
    return {CTI_originalCheck, CTI_digitizedCheck, CTI_editedCheck};
}

std::array<QLineEdit*, CHSDate::Count> CHSIntervalSheet::results() const
{
    return {CTI_dateTimeOriginal, CTI_dateTimeDigitized, CTI_dateTime};
}

// In the fallback the precision pads but does not cut: year 12024, month 3, day 5 begins
// 12024:03:05.
QString CHSIntervalSheet::eraText(const GVDate& date)
{
    qint64 y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    bool bc = false;
    date.getYear(&y, &mo, &d, nullptr, &h, &mi, &s, icu::TimeZone::getGMT(), &bc);
    QString text = CHSSharedFormats::stringFromDate(date);
    // The shared formatter has no text for a year beyond four digits; the
    // sheet still shows where such a shift would end.
    if (text.isEmpty())
        text = QString::asprintf("%.4lld:%.2lld:%.2lld %.2lld:%.2lld:%.2lld", y, mo, d, h, mi, s);
    return bc ? QStringLiteral("-") + text : text;
}

void CHSIntervalSheet::setUpWithOriginalDate(const std::optional<GVDate>& original,
                                             const std::optional<GVDate>& digitized,
                                             const std::optional<GVDate>& edited)
{
    // This order is the index shared by m_dates, m_illegal, checks() and results().
    m_dates = {original, digitized, edited};
    for (int date = 0; date < CHSDate::Count; ++date) {
        const auto& value = m_dates[size_t(date)];
        checks()[size_t(date)]->setEnabled(value.has_value());
        QLineEdit* result = results()[size_t(date)];
        // A default palette removes the red that an illegal result may have left from the previous
        // photo.
        result->setPalette(QPalette());
        result->setText(value ? eraText(*value) : QString());
    }
    m_illegal.fill(false);
    _changeDateByUI();
}

// Goes by the ticks alone: a box disabled for a missing date keeps its tick and still counts here.
int CHSIntervalSheet::pTargetMask() const
{
    return CHSDate::maskOf([this](int date) { return checks()[size_t(date)]->isChecked(); });
}

void CHSIntervalSheet::_changeDateByUI()
{
    // The sign applies to all six amounts: Backward with 1 month and 2 days adds 0, -1, -2, 0, 0,
    // 0.
    const qint64 sign = CTI_changeType->currentData().toInt() == 0 ? -1 : 1;
    qint64 amounts[6];
    for (int i = 0; i < 6; ++i)
        amounts[i] = sign * amountOf(amountFields()[size_t(i)]);
    // Cleared first, so that a date just unticked, which the loop skips, no longer keeps OK
    // disabled.
    m_illegal.fill(false);
    for (int date = 0; date < CHSDate::Count; ++date) {
        const auto& value = m_dates[size_t(date)];
        if (!value || !checks()[size_t(date)]->isChecked())
            continue;
        const std::optional<GVDate> shifted =
            value->dateByAddingWithYears(amounts[0], amounts[1], amounts[2], amounts[3], amounts[4], amounts[5]);
        // A shift the calendar cannot make is as unusable as one out of range.
        const bool illegal = !shifted || !CHSSharedFormats::isLegalDate(*shifted);
        m_illegal[size_t(date)] = illegal;
        // Without a shifted date there is nothing to preview, so the unshifted one is shown,
        // marked as illegal.
        if (shifted)
            pShowResult(date, *shifted, illegal);
        else
            pShowResult(date, *value, true);
    }
    validateOKButton();
}

void CHSIntervalSheet::pShowResult(int date, const GVDate& value, bool illegal)
{
    QLineEdit* result = results()[size_t(date)];
    QPalette palette;
    QString text = eraText(value);
    if (illegal) {
        palette.setColor(QPalette::Text, Qt::red);
        text = warningMark(result->font()) + text;
    }
    result->setPalette(palette);
    // Text too wide for the field ends in an ellipsis. A field too narrow to leave any room gets
    // the full text instead of an elided one.
    const int room = result->contentsRect().width() - 8;
    result->setText(room > 0 ? result->fontMetrics().elidedText(text, Qt::ElideRight, room) : text);
}

void CHSIntervalSheet::validateOKButton()
{
    // Unticked and missing dates have no flag set, so OK stays enabled even when no date is
    // ticked.
    CTI_okButon->setEnabled(std::none_of(m_illegal.begin(), m_illegal.end(), [](bool flag) { return flag; }));
}

void CHSIntervalSheet::selectChangeDateMode()
{
    _changeDateByUI();
}

void CHSIntervalSheet::selectTarget(QCheckBox* check)
{
    for (int date = 0; date < CHSDate::Count; ++date) {
        if (checks()[size_t(date)] != check)
            continue;
        const auto& value = m_dates[size_t(date)];
        // _changeDateByUI skips unticked dates, so the unshifted text and normal colour have to be
        // restored here.
        if (!check->isChecked() && value) {
            QLineEdit* result = results()[size_t(date)];
            result->setPalette(QPalette());
            result->setText(eraText(*value));
        }
    }
    _changeDateByUI();
}

void CHSIntervalSheet::controlTextDidChange(QLineEdit* field)
{
    // An emptied field counts as 0 and shows it at once; leading zeros go.
    const qint64 value = amountOf(field);
    // The text is replaced only when it differs, as setText moves the cursor to the end: "12" is
    // left alone, "012" becomes "12".
    const QString shown = QString::number(value);
    if (field->text() != shown)
        field->setText(shown);
    _changeDateByUI();
}

void CHSIntervalSheet::closeCTISheet(int tag)
{
    if (tag == 1) {
        // Direct calls with tag 1 are held to the same rule as the button: the sheet stays open
        // and nothing is reset.
        if (!CTI_okButon->isEnabled())
            return;
        // Emitted before the reset below, which would turn every amount into 0. The amounts carry
        // no sign; the direction travels separately in forward.
        emit changeDateRequested(amountOf(CTI_year), amountOf(CTI_month), amountOf(CTI_day), amountOf(CTI_hour),
                                 amountOf(CTI_minute), amountOf(CTI_second),
                                 CTI_changeType->currentData().toInt() != 0, pTargetMask());
    }
    // Calls done() rather than reject(), whose override leads back here and would recurse without
    // end.
    QDialog::done(tag == 1 ? QDialog::Accepted : QDialog::Rejected);
    // The setText calls below trigger no new preview, so the result fields keep their old text
    // until the next setUpWithOriginalDate.
    m_dates = {};
    for (QLineEdit* field : amountFields())
        field->setText(QStringLiteral("0"));
    CTI_year->setFocus();
}

// QDialog routes Escape and the window's close button here, so they get the same reset as Cancel.
void CHSIntervalSheet::reject()
{
    closeCTISheet(0);
}
