#pragma once

#include "changes/DateValues.h"
#include "engines/MultiFileEngine.h"

#include <QWidget>

#include <algorithm>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QKeyEvent;
class QLineEdit;
class QPushButton;

namespace chronoscribe {

// The controls that shift dates by an interval or set them: the mode pop-up
// and six fields from year to second. In a window the panel also holds the
// dates to change, Apply and the warning of dates that would leave the legal
// range; the interval sheet of one photo shows only shifts and has targets
// and buttons of its own. The panel keeps its fields within what the mode
// allows and tells its owner what changed; what a change does is the owner's.
class ChangePanel : public QWidget {
    Q_OBJECT
public:
    enum class Form {
        Window,
        Sheet
    };
    enum Field {
        Year,
        Month,
        Day,
        Hour,
        Minute,
        Second,
        FieldCount
    };

    explicit ChangePanel(Form form, QWidget* parent = nullptr);

    ActionMode actionMode() const { return m_actionMode; }
    void setActionMode(ActionMode mode);
    // The six fields as typed, an empty field as 0.
    DateValues values() const;
    bool anyFieldEmpty() const;
    // Set Time still shows the present moment it started with, untouched:
    // nothing the user chose, so nothing to apply.
    bool isSetTimeUntouched() const { return m_actionMode == ActionMode::SetTime && !m_setTimeTouched; }
    // A field's last keystroke was refused and its editing goes on.
    bool hasRefusedInput() const
    {
        return std::find(m_refused.begin(), m_refused.end(), true) != m_refused.end();
    }
    // The dates to change, of the window form's checkboxes.
    int targetMask() const;

    void setApplyState(const ApplyState& state);
    // Every field back to 0, and Apply off until the owner's next check.
    void clearFields();
    // The fields keep their texts but no typing to undo.
    void forgetTyping();
    // Ends the editing of the field that has the focus, as leaving it would.
    void finishEditing();
    void focusFirstField();
    // The last change applied, kept in view beside Apply; an empty text
    // shows none.
    void showLastApplied(const QString& text);
    QLineEdit* field(Field field) const { return m_fields[size_t(field)]; }

signals:
    void actionModeChanged(ActionMode mode);
    void valuesChanged();
    void targetsChanged();
    void applyRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLayout* makeModeRow(QComboBox* popUp);
    QLayout* makeTargetRow();
    void makeFields();
    void setShiftRanges();
    void setDateRanges();
    void setDayMaximum();
    void fieldEdited(QLineEdit* field);
    void fieldEditingEnded(QLineEdit* field);
    int indexOf(const QObject* field) const;
    static bool hasOwnUndoStep(const QLineEdit* field, const QKeyEvent* key);

    const Form m_form;
    ActionMode m_actionMode = ActionMode::Forward;
    QComboBox* m_modePopUp = nullptr;
    std::array<QLabel*, FieldCount> m_titles{};
    std::array<QLineEdit*, FieldCount> m_fields{};
    std::array<QCheckBox*, 3> m_checks{};
    QPushButton* m_applyButton = nullptr;
    QLabel* m_alertIcon = nullptr;
    QLabel* m_alertText = nullptr;
    QLabel* m_lastApplied = nullptr;
    // The last accepted year, month and day of Set Time, given back when a
    // field is left empty or below its minimum.
    std::array<unsigned, 3> m_lastDate{};
    bool m_setTimeTouched = false;
    std::array<bool, 6> m_refused{};
};

} // namespace chronoscribe
