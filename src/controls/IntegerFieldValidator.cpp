/*
 * Judges a field's text against a range of whole numbers, telling refused text from unfinished
 * text.
 */
#include "controls/IntegerFieldValidator.h"

namespace chronoscribe {

IntegerFieldValidator::IntegerFieldValidator(qint64 minimum, qint64 maximum, QObject* parent)
    : QValidator(parent), m_minimum(minimum), m_maximum(maximum)
{
}

void IntegerFieldValidator::setRange(qint64 minimum, qint64 maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    emit changed();
}

QValidator::State IntegerFieldValidator::validate(QString& input, int&) const
{
    if (input.isEmpty())
        return Intermediate;
    for (const QChar c : input) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return Invalid;
    }
    // Eighteen digits always fit a qint64, so the conversion below cannot overflow.
    if (input.size() > 18)
        return Invalid;
    const qint64 value = input.toLongLong();
    if (value > m_maximum)
        return Invalid;
    // Lets a number grow digit by digit: with 1900 to 2100, "20" is unfinished, 2024 acceptable
    // and 2101 refused.
    return value < m_minimum ? Intermediate : Acceptable;
}

} // namespace chronoscribe
