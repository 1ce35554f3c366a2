/*
 * Holds six number fields that mean either an interval to shift dates by or one date and time to
 * set, depending on m_actionMode. Entering or leaving Set Time replaces the fields' ranges and
 * texts. Typing arrives in fieldEdited(); in the window form eventFilter() also notices the end of
 * editing and passes it to fieldEditingEnded(), which repairs empty or refused entries. Both
 * report through valuesChanged(), so that the owner can read values() and set Apply through
 * setApplyState(). The sheet form leaves the constructor early and has no Apply button,
 * checkboxes, warning or event filter.
 */
#include "ui/multiphoto/ChangePanel.h"

#include "controls/IntegerFieldValidator.h"
#include "controls/SymbolIcons.h"
#include "datetime/DateFunctions.h"
#include "datetime/SharedFormats.h"
#include "metadata/DateTarget.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace chronoscribe {

namespace {
// Room around the widest amount a field takes, so that its last digit is
// not cut off by the frame.
constexpr int fieldPadding = 12;
constexpr int targetSpacing = 16;
constexpr int alertIconSize = 16;
constexpr int windowGridSpacing = 8;
constexpr int windowPanelBottomMargin = 4;

// The cast relies on makeFields() giving each field an IntegerFieldValidator. QLineEdit hands its
// validator out as const, hence the const_cast. Changing the range does not rewrite the field's
// text, so callers that narrow it must see to the text themselves.
void setRange(QLineEdit* field, qint64 minimum, qint64 maximum)
{
    static_cast<IntegerFieldValidator*>(const_cast<QValidator*>(field->validator()))->setRange(minimum, maximum);
}

// The largest amount each field takes in a shift; the fields are as wide as
// these with two digits to spare.
std::array<qint64, 6> shiftMaxima()
{
    const qint64 months = SharedFormats::maximumAmount(SharedFormats::monthFormat());
    return {SharedFormats::maximumAmount(SharedFormats::yearFormat()),
            months,
            SharedFormats::maximumAmount(SharedFormats::dayFormat()),
            months,
            months,
            months};
}
}

// Widgets made without a parent here are adopted by the panel through its layout. The fields must
// exist before the grid, the tab order and the event filters are set up.
ChangePanel::ChangePanel(Form form, QWidget* parent) : QWidget(parent), m_form(form)
{
    m_modePopUp = new QComboBox;
    m_modePopUp->setObjectName(QStringLiteral("modePopUp"));
    // In the sheet the mode reads inside a sentence ("Shift the dates forward
    // by:"), which other languages word apart from the window's command.
    const bool sentence = m_form != Form::Window;
    m_modePopUp->addItem(sentence ? tr("Backward", "Shift the dates ... by:") : tr("Backward"),
                         QVariant::fromValue(ActionMode::Backward));
    m_modePopUp->addItem(sentence ? tr("Forward", "Shift the dates ... by:") : tr("Forward"),
                         QVariant::fromValue(ActionMode::Forward));
    if (m_form == Form::Window) {
        m_modePopUp->addItem(tr("Set Time"), QVariant::fromValue(ActionMode::SetTime));
        m_modePopUp->setToolTip(tr("Shift the dates backward or forward, or set them to one date and time"));
    }
    // Looked up by the entry's data and not by position, since the sheet has one entry fewer than
    // the window.
    m_modePopUp->setCurrentIndex(m_modePopUp->findData(QVariant::fromValue(m_actionMode)));
    connect(m_modePopUp, &QComboBox::activated, this,
            [this](int index) { setActionMode(m_modePopUp->itemData(index).value<ActionMode>()); });
    makeFields();

    auto* grid = new QGridLayout;
    // In the window the mode pop-up takes column 0, so the fields stand in columns 1 to 6, Apply
    // in 7 and the last applied change in 8. The row of dates below therefore spans 9 columns,
    // FieldCount + 3.
    const int firstFieldColumn = m_form == Form::Window ? 1 : 0;
    for (int i = 0; i < FieldCount; ++i) {
        grid->addWidget(m_titles[size_t(i)], 0, i + firstFieldColumn);
        grid->addWidget(m_fields[size_t(i)], 1, i + firstFieldColumn);
    }
    if (m_form == Form::Sheet) {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->addLayout(makeModeRow(m_modePopUp));
        grid->setColumnStretch(FieldCount, 1);
        column->addLayout(grid);
        // The sheet is complete here. Its fields keep the shift ranges and the "0" they got in
        // makeFields(), and m_applyButton, m_checks and the labels of the window form stay null.
        return;
    }
    setLayout(grid);
    grid->setContentsMargins(0, 0, 0, windowPanelBottomMargin);
    grid->setHorizontalSpacing(windowGridSpacing);
    grid->addWidget(m_modePopUp, 1, 0);
    m_applyButton = new QPushButton(tr("A&pply"));
    m_applyButton->setObjectName(QStringLiteral("applyButton"));
    // Without this, Return in a dialog could press the button by itself; eventFilter() decides
    // what Return in a field does.
    m_applyButton->setAutoDefault(false);
    connect(m_applyButton, &QPushButton::clicked, this, &ChangePanel::applyRequested);
    grid->addWidget(m_applyButton, 1, FieldCount + 1);
    m_lastApplied = new QLabel;
    m_lastApplied->setObjectName(QStringLiteral("lastAppliedLabel"));
    m_lastApplied->setTextFormat(Qt::PlainText);
    // Wrapped in the room beside Apply rather than widening the window, as a
    // large font needs.
    m_lastApplied->setWordWrap(true);
    m_lastApplied->setMinimumWidth(1);
    m_lastApplied->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    grid->addWidget(m_lastApplied, 1, FieldCount + 2);
    grid->setColumnStretch(FieldCount + 2, 1);
    grid->addLayout(makeTargetRow(), 2, 0, 1, FieldCount + 3);
    // Tab goes as the panel reads: the mode, the fields, Apply, the dates.
    QList<QWidget*> order{m_modePopUp};
    order.append(QList<QWidget*>(m_fields.begin(), m_fields.end()));
    order.append(m_applyButton);
    order.append(QList<QWidget*>(m_checks.begin(), m_checks.end()));
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    for (QLineEdit* field : m_fields) {
        // The end of editing is the focus leaving the field, or Return: the
        // line edit's own signals stay silent while the text is unfinished.
        field->installEventFilter(this);
        // A refused keystroke leaves a number the user did not type ("3" of
        // "31" in April): it is heard, and nothing is applied from it.
        connect(field, &QLineEdit::inputRejected, this, [this, field] {
            QApplication::beep();
            m_refused[size_t(indexOf(field))] = true;
            emit valuesChanged();
        });
    }
    setShiftRanges();
    // Apply starts disabled through this call and stays so until the owner calls setApplyState().
    clearFields();
}

// For the window form only, as the sheet never creates this label.
void ChangePanel::showLastApplied(const QString& text)
{
    m_lastApplied->setText(text);
}

QLayout* ChangePanel::makeModeRow(QComboBox* popUp)
{
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Shift the dates")));
    row->addWidget(popUp);
    row->addWidget(new QLabel(tr("by:")));
    row->addStretch();
    return row;
}

void ChangePanel::makeFields()
{
    // The window's titles carry mnemonics: Alt and a letter reach a field
    // from anywhere in the window.
    const QString windowTitles[] = {tr("&Year"), tr("&Month"), tr("&Day"), tr("Ho&ur"), tr("Mi&nute"), tr("&Second")};
    const QString sheetTitles[] = {tr("Years"), tr("Months"), tr("Days"), tr("Hours"), tr("Minutes"), tr("Seconds")};
    const char* names[] = {"yearField", "monthField", "dayField", "hourField", "minuteField", "secondField"};
    const std::array<qint64, 6> maxima = shiftMaxima();
    for (int i = 0; i < FieldCount; ++i) {
        auto* field = new QLineEdit(QStringLiteral("0"));
        field->setObjectName(QLatin1String(names[i]));
        field->setAlignment(Qt::AlignRight);
        // The field is the validator's parent and deletes it. The range is that of a shift, which
        // suits the initial Forward mode.
        field->setValidator(new IntegerFieldValidator(0, maxima[size_t(i)], field));
        // A maximum of 9999, for example, is measured as "999900", which leaves the two spare
        // digits before the padding is added.
        field->setFixedWidth(
            field->fontMetrics().horizontalAdvance(QString::number(maxima[size_t(i)]) + QStringLiteral("00"))
            + fieldPadding);
        auto* title = new QLabel(m_form == Form::Window ? windowTitles[i] : sheetTitles[i]);
        title->setBuddy(field);
        m_fields[size_t(i)] = field;
        m_titles[size_t(i)] = title;
        // textEdited reports the user's edits only. The many setText() calls in this class
        // therefore neither re-enter fieldEdited() nor mark Set Time as touched.
        connect(field, &QLineEdit::textEdited, this, [this, field] { fieldEdited(field); });
    }
}

QLayout* ChangePanel::makeTargetRow()
{
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Change:")));
    const QString titles[] = {tr("&Original"), tr("Di&gitized"), tr("Ed&ited Date")};
    const char* names[] = {"originalCheck", "digitizedCheck", "editedCheck"};
    for (int date = 0; date < Dates::Count; ++date) {
        auto* check = new QCheckBox(titles[date]);
        check->setObjectName(QLatin1String(names[date]));
        check->setToolTip(QString::fromLatin1(Dates::targets[size_t(date)].column));
        // Checked before the signal is connected, so building the row emits no targetsChanged().
        check->setChecked(true);
        connect(check, &QCheckBox::toggled, this, &ChangePanel::targetsChanged);
        row->addWidget(check);
        m_checks[size_t(date)] = check;
    }
    row->addSpacing(targetSpacing);
    m_alertIcon = new QLabel;
    m_alertIcon->setObjectName(QStringLiteral("alertIcon"));
    m_alertIcon->setPixmap(cautionImage().pixmap(alertIconSize, alertIconSize));
    m_alertText = new QLabel(tr("Some dates would leave the range 0001-01-01 to 9999-12-31."));
    m_alertText->setObjectName(QStringLiteral("alertText"));
    row->addWidget(m_alertIcon);
    row->addWidget(m_alertText);
    row->addStretch();
    // The warning keeps its place, so the table does not jump when it shows.
    for (QWidget* w : {static_cast<QWidget*>(m_alertIcon), static_cast<QWidget*>(m_alertText)}) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
    return row;
}

// An empty text converts to 0. The clamp comes before the cast to 32 bits, so 3000000000 would
// become 2147483647 and not wrap to a negative number.
DateValues ChangePanel::values() const
{
    auto value = [this](int index) {
        return int32_t(std::clamp<qint64>(m_fields[size_t(index)]->text().toLongLong(), 0, INT32_MAX));
    };
    return {value(Year), value(Month), value(Day), value(Hour), value(Minute), value(Second)};
}

// values() reads an empty field as 0, so this is the way to tell an unfinished entry from a typed
// 0.
bool ChangePanel::anyFieldEmpty() const
{
    return std::any_of(m_fields.begin(), m_fields.end(),
                       [](const QLineEdit* field) { return field->text().isEmpty(); });
}

// The null test covers the sheet, where no checkbox exists and each date counts as not chosen.
int ChangePanel::targetMask() const
{
    return Dates::maskOf([this](int date) { return m_checks[size_t(date)] && m_checks[size_t(date)]->isChecked(); });
}

// Does nothing in the sheet, where neither the button nor the warning exists.
void ChangePanel::setApplyState(const ApplyState& state)
{
    if (!m_applyButton)
        return;
    m_applyButton->setEnabled(state.applyEnabled);
    m_alertIcon->setVisible(state.warningVisible);
    m_alertText->setVisible(state.warningVisible);
}

// Sends no valuesChanged(), since setText() is no user edit. That is why Apply is switched off
// here directly.
void ChangePanel::clearFields()
{
    for (QLineEdit* field : m_fields)
        field->setText(QStringLiteral("0"));
    if (m_applyButton)
        m_applyButton->setEnabled(false);
}

void ChangePanel::focusFirstField()
{
    m_fields[Year]->setFocus();
    m_fields[Year]->selectAll();
}

void ChangePanel::setShiftRanges()
{
    const std::array<qint64, 6> maxima = shiftMaxima();
    for (int i = 0; i < FieldCount; ++i)
        setRange(m_fields[size_t(i)], 0, maxima[size_t(i)]);
}

// Set Time starts from the present moment, each field within its calendar
// range.
void ChangePanel::setDateRanges()
{
    // The clock is read once, so the date and the time cannot fall on different sides of midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate today = now.date();
    const QTime time = now.time();
    const int present[] = {today.year(), today.month(), today.day(), time.hour(), time.minute(), time.second()};
    for (int i = 0; i < FieldCount; ++i)
        m_fields[size_t(i)]->setText(QString::number(present[i]));
    setRange(m_fields[Year], 1, 9999);
    setRange(m_fields[Month], 1, 12);
    setRange(m_fields[Hour], 0, 23);
    setRange(m_fields[Minute], 0, 59);
    setRange(m_fields[Second], 0, 59);
    // Must follow the filling of year and month, because the day's limit is worked out from their
    // texts.
    setDayMaximum();
}

// Limits the day to the length of the month shown. With 31 in the day field, changing the month to
// 4 lowers the day to 30 at once, and going on to month 5 leaves it at 30. A year or month that is
// empty or 0 allows 31 until it is complete. The lowered day also becomes the last accepted one,
// so that a later restore cannot bring back a day the month lacks.
void ChangePanel::setDayMaximum()
{
    const qint64 year = m_fields[Year]->text().toLongLong();
    const qint64 month = m_fields[Month]->text().toLongLong();
    const int days = year >= 1 && month >= 1 ? daysInMonth(quint32(year), quint32(month)) : 31;
    setRange(m_fields[Day], 1, days);
    if (m_fields[Day]->text().toLongLong() > days) {
        m_fields[Day]->setText(QString::number(days));
        m_lastDate[Day] = unsigned(days);
    }
}

// Going between Backward and Forward keeps the typed amounts, as both use the same ranges. Leaving
// Set Time resets the fields to 0, since a calendar date is no interval.
void ChangePanel::setActionMode(ActionMode mode)
{
    if (mode == m_actionMode)
        return;
    if (m_actionMode == ActionMode::SetTime) {
        setShiftRanges();
        clearFields();
    } else if (mode == ActionMode::SetTime) {
        setDateRanges();
        m_setTimeTouched = false;
        // Taken after setDateRanges() has filled the fields, so that an emptied year, month or day
        // can return to the present date even before any edit is accepted.
        for (int i : {Year, Month, Day})
            m_lastDate[size_t(i)] = m_fields[size_t(i)]->text().toUInt();
    }
    // Set before the signal, so that listeners asking for actionMode() or isSetTimeUntouched() get
    // the new state.
    m_actionMode = mode;
    m_modePopUp->setCurrentIndex(m_modePopUp->findData(QVariant::fromValue(mode)));
    emit actionModeChanged(mode);
}

void ChangePanel::fieldEdited(QLineEdit* field)
{
    m_setTimeTouched = true;
    // An accepted edit ends the refusal. A refused keystroke does not get here, since the line
    // edit emits inputRejected and no textEdited for it.
    m_refused[size_t(indexOf(field))] = false;
    if (m_form == Form::Sheet) {
        // In the sheet an emptied field counts as 0 and shows it at once;
        // leading zeros go.
        const QString shown = QString::number(field->text().toLongLong());
        if (field->text() != shown)
            field->setText(shown);
    } else if (m_actionMode == ActionMode::SetTime && (field == m_fields[Year] || field == m_fields[Month])) {
        setDayMaximum();
    }
    emit valuesChanged();
}

// Settles a field once its editing is over. Shift amounts turn from empty to 0; in Set Time a
// year, month or day that is empty, too small or refused returns to its last accepted value.
void ChangePanel::fieldEditingEnded(QLineEdit* field)
{
    const int index = indexOf(field);
    // Cleared before valuesChanged() goes out, so that hasRefusedInput() no longer counts this
    // field when a listener asks.
    const bool refused = std::exchange(m_refused[size_t(index)], false);
    if (m_actionMode != ActionMode::SetTime) {
        // An emptied amount is no amount.
        if (field->text().isEmpty())
            field->setText(QStringLiteral("0"));
        // The setText() above is silent, so an emptied field is announced here. A field showing 0
        // for any other reason is announced as well, while other amounts were already reported as
        // they were typed.
        if (refused || field->text() == QStringLiteral("0"))
            emit valuesChanged();
        return;
    }
    // Hour, minute and second have no remembered value. An empty one stays empty, and
    // anyFieldEmpty() reports it.
    if (index < Year || index > Day) {
        if (refused)
            emit valuesChanged();
        return;
    }
    unsigned& last = m_lastDate[size_t(index)];
    const auto* validator = static_cast<const IntegerFieldValidator*>(field->validator());
    const qint64 value = field->text().toLongLong();
    // Tested first, because the remaining text can look valid. In April with 12 as the last day,
    // typing 31 leaves "3"; the field goes back to 12 and 3 is not remembered.
    if (refused) {
        // The part left of a refused day is no day the user chose.
        field->setText(QString::number(last));
    } else if (field->text().isEmpty() || value < validator->minimum()) {
        QApplication::beep();
        field->setText(QString::number(last));
    } else {
        last = unsigned(value);
    }
    // A restored year or month can change the day's limit: an emptied month allowed 31 days, and
    // its return to 4 allows 30.
    if (index != Day)
        setDayMaximum();
    emit valuesChanged();
}

// The index test comes before the cast, so a focused widget outside this panel's fields is left
// alone.
void ChangePanel::finishEditing()
{
    if (QWidget* focused = QApplication::focusWidget(); focused && indexOf(focused) >= 0)
        fieldEditingEnded(static_cast<QLineEdit*>(focused));
}

// Answers true for keys other than Undo and Redo, so that the event filter lets the field handle
// them as usual.
bool ChangePanel::hasOwnUndoStep(const QLineEdit* field, const QKeyEvent* key)
{
    if (key->matches(QKeySequence::Undo))
        return field->isUndoAvailable();
    if (key->matches(QKeySequence::Redo))
        return field->isRedoAvailable();
    return true;
}

// The texts go back unchanged and without a textEdited signal, so the owner hears nothing and the
// mode's state stays as it was.
void ChangePanel::forgetTyping()
{
    // Setting a line edit's text ends its undo history.
    for (QLineEdit* field : m_fields)
        field->setText(field->text());
}

// Gives -1 for an object that is not one of the six fields; callers test for this before casting
// to QLineEdit.
int ChangePanel::indexOf(const QObject* field) const
{
    const auto it = std::find(m_fields.begin(), m_fields.end(), field);
    return it == m_fields.end() ? -1 : int(it - m_fields.begin());
}

bool ChangePanel::eventFilter(QObject* watched, QEvent* event)
{
    if (indexOf(watched) >= 0) {
        auto* field = static_cast<QLineEdit*>(watched);
        if (event->type() == QEvent::FocusOut) {
            // The event is not consumed, so the line edit still does its own work on losing the
            // focus.
            fieldEditingEnded(field);
        } else if (event->type() == QEvent::ShortcutOverride && !hasOwnUndoStep(field, static_cast<QKeyEvent*>(event))) {
            // Undo and Redo go to the window unless the field has a typing
            // step of its own to take back, as right after Apply it has not.
            return true;
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Read before fieldEditingEnded(), which clears the flag. Return after a refused
                // keystroke thus only settles the field and applies nothing.
                const bool refused = m_refused[size_t(indexOf(field))];
                fieldEditingEnded(field);
                // Asked after the editing has ended, because the valuesChanged() sent there gives
                // the owner the chance to switch Apply on or off for the settled values.
                if (!refused && m_applyButton->isEnabled())
                    emit applyRequested();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace chronoscribe
