/*
 * Wraps an ICU decimal format to write numbers as text and to read them back under stricter
 * conditions than ICU's own. The ICU object holds the symbols, the grouping flag and the compiled
 * pattern, while the two pattern strings are kept beside it because each pattern setter must hand
 * ICU both halves again. Pattern changes go through applyPatterns, which keeps strings and ICU
 * object in step. Bounds and the fraction flag are plain members that numberFromString checks
 * after ICU has parsed.
 */
#include "datetime/NumberFormatter.h"

#include "datetime/IcuString.h"

#include <unicode/decimfmt.h>
#include <unicode/locid.h>

#include <QtGlobal>

#include <cmath>

namespace chronoscribe {

namespace {

using Symbol = icu::DecimalFormatSymbols::ENumberFormatSymbol;

QString symbol(const icu::DecimalFormat& format, Symbol which)
{
    return toQString(format.getDecimalFormatSymbols()->getConstSymbol(which));
}

// One character never serves both separators: the one given up goes to the
// other.
void setSeparator(icu::DecimalFormat& format, Symbol which, Symbol other, const QString& separator)
{
    // The format gives read access only to its symbols, so a copy is changed and set back.
    icu::DecimalFormatSymbols symbols(*format.getDecimalFormatSymbols());
    // The old character is saved before it is overwritten. With grouping "," and decimal ".",
    // asking for the decimal "," first gives grouping the "." and then sets the decimal to ",".
    const icu::UnicodeString given = symbols.getConstSymbol(which);
    const icu::UnicodeString wanted = toUnicodeString(separator);
    if (symbols.getConstSymbol(other) == wanted)
        symbols.setSymbol(other, given);
    symbols.setSymbol(which, wanted);
    format.setDecimalFormatSymbols(symbols);
}

} // namespace

NumberFormatter::NumberFormatter()
{
    UErrorCode status = U_ZERO_ERROR;
    // ICU calls do nothing once status holds an error, so the one check below covers both the
    // symbols and the format.
    auto symbols = std::make_unique<icu::DecimalFormatSymbols>(icu::Locale::getDefault(), status);
    // The format takes ownership of the symbols, hence the release.
    m_format = std::make_unique<icu::DecimalFormat>(icu::UnicodeString(u"#"), symbols.release(), status);
    if (U_FAILURE(status))
        qFatal("NumberFormatter: cannot make a decimal format (%s)", u_errorName(status));
    // Runs even though the format already has the pattern "#", because it also fills the two
    // pattern members that later setters combine.
    applyPatterns(QStringLiteral("#"), QStringLiteral("-#"));
}

NumberFormatter::NumberFormatter(const NumberFormatter& other)
{
    // The ICU object is cloned rather than shared, so changing one formatter never affects its
    // copy.
    m_format.reset(other.m_format->clone());
    m_positivePattern = other.m_positivePattern;
    m_negativePattern = other.m_negativePattern;
    m_minimum = other.m_minimum;
    m_maximum = other.m_maximum;
    m_allowsFloats = other.m_allowsFloats;
}

NumberFormatter& NumberFormatter::operator=(const NumberFormatter& other)
{
    if (this != &other) {
        // The clone is made before this object is touched, then moved in.
        NumberFormatter copy(other);
        m_format = std::move(copy.m_format);
        m_positivePattern = copy.m_positivePattern;
        m_negativePattern = copy.m_negativePattern;
        m_minimum = copy.m_minimum;
        m_maximum = copy.m_maximum;
        m_allowsFloats = copy.m_allowsFloats;
    }
    return *this;
}

NumberFormatter::~NumberFormatter() = default;

NumberFormatter NumberFormatter::unlocalizedFormatter()
{
    return NumberFormatter();
}

// Each thread that asks makes its own shared formatters.
const NumberFormatter& NumberFormatter::thousandSeparateFormatter()
{
    // The lambda runs once per thread, on the first call there; later calls return the same
    // object.
    thread_local const NumberFormatter shared = [] {
        NumberFormatter formatter;
        formatter.setPositivePattern(QStringLiteral("#,##0"));
        formatter.setNegativePattern(QStringLiteral("-#,##0"));
        formatter.setUsesGroupingSeparator(true);
        return formatter;
    }();
    return shared;
}

const NumberFormatter& NumberFormatter::doubleValueFormatter()
{
    thread_local const NumberFormatter shared = [] {
        NumberFormatter formatter;
        // In a locale that writes 1.234,5 this also turns the grouping character into ",", so
        // 1234.5 is written as "1,234.5".
        formatter.setDecimalSeparator(QStringLiteral("."));
        formatter.setPositivePattern(QStringLiteral("#,##0.###############"));
        formatter.setNegativePattern(QStringLiteral("-#,##0.###############"));
        formatter.setUsesGroupingSeparator(true);
        return formatter;
    }();
    return shared;
}

void NumberFormatter::setPositivePattern(const QString& pattern)
{
    applyPatterns(pattern, m_negativePattern);
}

void NumberFormatter::setNegativePattern(const QString& pattern)
{
    applyPatterns(m_positivePattern, pattern);
}

void NumberFormatter::setFormat(const QString& pattern)
{
    // Only the first ";" splits: "0.00;(0.00)" gives "0.00" for positive and "(0.00)" for negative
    // numbers, and "0.0" alone gives "-0.0" for negative ones.
    const qsizetype split = pattern.indexOf(u';');
    if (split >= 0)
        applyPatterns(pattern.left(split), pattern.mid(split + 1));
    else
        applyPatterns(pattern, u'-' + pattern);
}

// ICU takes the negative subpattern for its prefix and suffix only; digits,
// grouping and fraction come from the positive one. A pattern ICU refuses
// leaves the formatter as it was.
bool NumberFormatter::applyPatterns(const QString& positive, const QString& negative)
{
    UErrorCode status = U_ZERO_ERROR;
    // The pattern is tried on a copy, and the format and both strings are replaced only after ICU
    // accepts it.
    icu::DecimalFormat trial(*m_format);
    trial.applyPattern(toUnicodeString(positive + u';' + negative), status);
    if (U_FAILURE(status))
        return false;
    *m_format = trial;
    m_positivePattern = positive;
    m_negativePattern = negative;
    return true;
}

bool NumberFormatter::usesGroupingSeparator() const
{
    return m_format->isGroupingUsed();
}

// Call this after the pattern setters, since applying a pattern sets the flag anew.
void NumberFormatter::setUsesGroupingSeparator(bool uses)
{
    m_format->setGroupingUsed(uses);
}

QString NumberFormatter::groupingSeparator() const
{
    return symbol(*m_format, Symbol::kGroupingSeparatorSymbol);
}

void NumberFormatter::setGroupingSeparator(const QString& separator)
{
    setSeparator(*m_format, Symbol::kGroupingSeparatorSymbol, Symbol::kDecimalSeparatorSymbol, separator);
}

QString NumberFormatter::decimalSeparator() const
{
    return symbol(*m_format, Symbol::kDecimalSeparatorSymbol);
}

void NumberFormatter::setDecimalSeparator(const QString& separator)
{
    setSeparator(*m_format, Symbol::kDecimalSeparatorSymbol, Symbol::kGroupingSeparatorSymbol, separator);
}

QString NumberFormatter::stringFromNumber(double number) const
{
    icu::UnicodeString text;
    m_format->format(number, text);
    return toQString(text);
}

std::optional<double> NumberFormatter::numberFromString(const QString& text) const
{
    const icu::UnicodeString source = toUnicodeString(text);
    icu::Formattable result;
    icu::ParsePosition position(0);
    m_format->parse(source, result, position);
    // ICU stops quietly at the first character it cannot use, so the end position must be compared
    // with the length: "12abc" stops at 2 of 5 and is refused.
    if (text.isEmpty() || position.getErrorIndex() >= 0 || position.getIndex() != source.length())
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    // Integers and doubles come out of ICU's result as double alike. The finite test keeps out
    // infinity and NaN, which ICU can read from their symbols.
    const double number = result.getDouble(status);
    if (U_FAILURE(status) || !std::isfinite(number))
        return std::nullopt;
    // The value is tested, not its spelling: 3.0 counts as whole, 2.5 does not.
    if (!m_allowsFloats && number != std::trunc(number))
        return std::nullopt;
    // Both bounds are inclusive, and one that is not set does not limit.
    if ((m_minimum && number < *m_minimum) || (m_maximum && number > *m_maximum))
        return std::nullopt;
    return number;
}

} // namespace chronoscribe
