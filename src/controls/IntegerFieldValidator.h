#pragma once

#include <QValidator>

namespace chronoscribe {

// Whole numbers within a range for a text field: a keystroke that would go
// above the maximum is refused, while an empty field or a number below the
// minimum is let through as unfinished (the owner decides what they mean).
class IntegerFieldValidator : public QValidator {
    Q_OBJECT
public:
    IntegerFieldValidator(qint64 minimum, qint64 maximum, QObject* parent = nullptr);
    qint64 minimum() const { return m_minimum; }
    qint64 maximum() const { return m_maximum; }
    void setRange(qint64 minimum, qint64 maximum);
    State validate(QString& input, int& pos) const override;

private:
    qint64 m_minimum;
    qint64 m_maximum;
};

} // namespace chronoscribe
