#pragma once

#include "datetime/IcuForward.h"

#include <QString>

#include <memory>
#include <optional>

namespace chronoscribe {

// A number formatter in the manner of the entry editors and value displays:
// a positive and a negative pattern ("0" required digit, "#" optional digit,
// "," grouping position, "." decimal point; patterns are never localized), a
// grouping flag, the two separators, optional bounds and whether fractions
// are accepted. Bounds and the fraction flag apply to reading only.
//
// Symbols come from ICU's default locale unless set. A formatter never uses
// one character for both separators: setting one to the other's character
// hands the other the character it gave up ("," and "." swap), so that a
// locale grouping with "." cannot make "1.234.5" of a fixed decimal point.
//
// Copies are independent. A formatter is a plain value of the thread that
// holds it: ICU's formats may not be used by two threads at once, not even
// to format, so a formatter is never handed to another thread. The shared
// formatters (these below, SharedFormats' and the tag dictionary's) are one
// per thread for that reason: a reference to one is for the calling thread.
class NumberFormatter {
public:
    // As unlocalizedFormatter().
    NumberFormatter();
    NumberFormatter(const NumberFormatter& other);
    NumberFormatter& operator=(const NumberFormatter& other);
    ~NumberFormatter();

    // A new formatter of whole numbers (pattern "#"), no grouping, no
    // bounds, fractions accepted when read.
    static NumberFormatter unlocalizedFormatter();
    // Shared on the calling thread: "#,##0" / "-#,##0" with grouping, for
    // counts shown to users.
    static const NumberFormatter& thousandSeparateFormatter();
    // Shared on the calling thread: "#,##0.###############" /
    // "-#,##0.###############" with grouping and the decimal point "."; take
    // a copy to change it.
    static const NumberFormatter& doubleValueFormatter();

    QString positivePattern() const { return m_positivePattern; }
    void setPositivePattern(const QString& pattern);
    QString negativePattern() const { return m_negativePattern; }
    void setNegativePattern(const QString& pattern);
    // Sets the positive pattern, and the negative one to it with a "-" in
    // front; "positive;negative" sets both.
    void setFormat(const QString& pattern);

    // Applying a pattern turns grouping on exactly when it has a ",".
    bool usesGroupingSeparator() const;
    void setUsesGroupingSeparator(bool uses);
    QString groupingSeparator() const;
    void setGroupingSeparator(const QString& separator);
    QString decimalSeparator() const;
    void setDecimalSeparator(const QString& separator);

    std::optional<double> minimum() const { return m_minimum; }
    void setMinimum(std::optional<double> minimum) { m_minimum = minimum; }
    std::optional<double> maximum() const { return m_maximum; }
    void setMaximum(std::optional<double> maximum) { m_maximum = maximum; }
    bool allowsFloats() const { return m_allowsFloats; }
    void setAllowsFloats(bool allows) { m_allowsFloats = allows; }

    QString stringFromNumber(double number) const;
    // The whole text must be a number within the bounds, and a whole number
    // unless fractions are allowed; otherwise nullopt.
    std::optional<double> numberFromString(const QString& text) const;

private:
    bool applyPatterns(const QString& positive, const QString& negative);

    std::unique_ptr<icu::DecimalFormat> m_format;
    QString m_positivePattern;
    QString m_negativePattern;
    std::optional<double> m_minimum;
    std::optional<double> m_maximum;
    bool m_allowsFloats = true;
};

} // namespace chronoscribe
