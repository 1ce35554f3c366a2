/*
 * Wraps an ICU DecimalFormat that writes numbers as text and reads them back. The setters for
 * patterns, grouping and separators change m_format in place, and once the object is built its
 * methods lock m_mutex around each use of it, the const ones too. Writing leaves the result to ICU
 * alone, while reading adds its own rules on leftover text, finiteness, fractions and bounds. A
 * copy gets its own format, so a shared const instance can be copied and then changed.
 */
#include "GVNumberFormatter.h"

#include "GVICUString.h"

#include <unicode/locid.h>

#include <QtGlobal>

#include <cmath>

using Symbol = icu::DecimalFormatSymbols::ENumberFormatSymbol;

GVNumberFormatter::GVNumberFormatter()
{
    // ICU calls do nothing once status holds a failure, so the one check after both constructions
    // covers them both. The format takes ownership of the released symbols.
    UErrorCode status = U_ZERO_ERROR;
    auto symbols = std::make_unique<icu::DecimalFormatSymbols>(icu::Locale::getDefault(), status);
    m_format = std::make_unique<icu::DecimalFormat>(icu::UnicodeString(u"#"), symbols.release(), status);
    if (U_FAILURE(status))
        qFatal("GVNumberFormatter: cannot make a decimal format (%s)", u_errorName(status));
    applyPatterns(QStringLiteral("#"), QStringLiteral("-#"));
}

GVNumberFormatter::GVNumberFormatter(const GVNumberFormatter& other)
{
    // The source is locked because clone() reads a format that another thread may be using; the
    // mutex itself is not copied.
    const std::lock_guard<std::mutex> lock(other.m_mutex);
    m_format.reset(other.m_format->clone());
    m_positivePattern = other.m_positivePattern;
    m_negativePattern = other.m_negativePattern;
    m_minimum = other.m_minimum;
    m_maximum = other.m_maximum;
    m_allowsFloats = other.m_allowsFloats;
}

GVNumberFormatter& GVNumberFormatter::operator=(const GVNumberFormatter& other)
{
    if (this != &other) {
        // The temporary is made under the other object's lock, which is released before this
        // object's lock is taken. With both held at once, a = b and b = a on two threads could
        // deadlock.
        GVNumberFormatter copy(other);
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_format = std::move(copy.m_format);
        m_positivePattern = copy.m_positivePattern;
        m_negativePattern = copy.m_negativePattern;
        m_minimum = copy.m_minimum;
        m_maximum = copy.m_maximum;
        m_allowsFloats = copy.m_allowsFloats;
    }
    return *this;
}

GVNumberFormatter::~GVNumberFormatter() = default;

GVNumberFormatter GVNumberFormatter::unlocalizedFormatter()
{
    return GVNumberFormatter();
}

// Both shared formatters are made by the first caller on whatever thread;
// the function-local statics make that creation safe.
const GVNumberFormatter& GVNumberFormatter::thousandSeparateFormatter()
{
    static const GVNumberFormatter shared = [] {
        GVNumberFormatter formatter;
        formatter.setPositivePattern(QStringLiteral("#,##0"));
        formatter.setNegativePattern(QStringLiteral("-#,##0"));
        // Comes after the patterns because applying a pattern sets the grouping flag anew.
        formatter.setUsesGroupingSeparator(true);
        return formatter;
    }();
    return shared;
}

const GVNumberFormatter& GVNumberFormatter::doubleValueFormatter()
{
    static const GVNumberFormatter shared = [] {
        GVNumberFormatter formatter;
        // Where the locale groups with ".", this also moves grouping to the locale's former
        // decimal character: with German symbols 1234.5 comes out as "1,234.5".
        formatter.setDecimalSeparator(QStringLiteral("."));
        formatter.setPositivePattern(QStringLiteral("#,##0.###############"));
        formatter.setNegativePattern(QStringLiteral("-#,##0.###############"));
        formatter.setUsesGroupingSeparator(true);
        return formatter;
    }();
    return shared;
}

void GVNumberFormatter::setPositivePattern(const QString& pattern)
{
    applyPatterns(pattern, m_negativePattern);
}

void GVNumberFormatter::setNegativePattern(const QString& pattern)
{
    applyPatterns(m_positivePattern, pattern);
}

void GVNumberFormatter::setFormat(const QString& pattern)
{
    const qsizetype split = pattern.indexOf(u';');
    if (split >= 0)
        applyPatterns(pattern.left(split), pattern.mid(split + 1));
    else
        applyPatterns(pattern, u'-' + pattern);
}

// ICU takes the negative subpattern for its prefix and suffix only; digits,
// grouping and fraction come from the positive one. A pattern ICU refuses
// leaves the formatter as it was.
bool GVNumberFormatter::applyPatterns(const QString& positive, const QString& negative)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::lock_guard<std::mutex> lock(m_mutex);
    // The pattern is tried on a copy, so a failure halfway cannot leave m_format partly changed.
    // The format and both strings are replaced together, under one lock.
    icu::DecimalFormat trial(*m_format);
    trial.applyPattern(GVToUnicodeString(positive + u';' + negative), status);
    if (U_FAILURE(status))
        return false;
    *m_format = trial;
    m_positivePattern = positive;
    m_negativePattern = negative;
    return true;
}

bool GVNumberFormatter::usesGroupingSeparator() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_format->isGroupingUsed();
}

void GVNumberFormatter::setUsesGroupingSeparator(bool uses)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_format->setGroupingUsed(uses);
}

QString GVNumberFormatter::groupingSeparator() const
{
    return symbol(Symbol::kGroupingSeparatorSymbol);
}

void GVNumberFormatter::setGroupingSeparator(const QString& separator)
{
    setSeparator(Symbol::kGroupingSeparatorSymbol, Symbol::kDecimalSeparatorSymbol, separator);
}

QString GVNumberFormatter::decimalSeparator() const
{
    return symbol(Symbol::kDecimalSeparatorSymbol);
}

void GVNumberFormatter::setDecimalSeparator(const QString& separator)
{
    setSeparator(Symbol::kDecimalSeparatorSymbol, Symbol::kGroupingSeparatorSymbol, separator);
}

QString GVNumberFormatter::symbol(Symbol which) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return GVToQString(m_format->getDecimalFormatSymbols()->getConstSymbol(which));
}

void GVNumberFormatter::setSeparator(Symbol which, Symbol other, const QString& separator)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    icu::DecimalFormatSymbols symbols(*m_format->getDecimalFormatSymbols());
    const icu::UnicodeString given = symbols.getConstSymbol(which);
    const icu::UnicodeString wanted = GVToUnicodeString(separator);
    // With "." for decimals and "," for groups, asking for "." between groups first hands "," to
    // the decimals, so 1234.5 is written "1.234,5" under a grouping pattern. A character the other
    // separator does not use leaves that one alone.
    if (symbols.getConstSymbol(other) == wanted)
        symbols.setSymbol(other, given);
    symbols.setSymbol(which, wanted);
    m_format->setDecimalFormatSymbols(symbols);
}

QString GVNumberFormatter::stringFromNumber(double number) const
{
    icu::UnicodeString text;
    const std::lock_guard<std::mutex> lock(m_mutex);
    // ICU rounds to the fraction digits of the pattern, by default half to even: with "#", 2.5
    // gives "2" and 3.5 gives "4".
    m_format->format(number, text);
    return GVToQString(text);
}

std::optional<double> GVNumberFormatter::numberFromString(const QString& text) const
{
    const icu::UnicodeString source = GVToUnicodeString(text);
    icu::Formattable result;
    icu::ParsePosition position(0);
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_format->parse(source, result, position);
    }
    // parse() stops at the first character it cannot take, so "12abc" ends at index 2 of 5 and is
    // refused. Empty text would meet the length test with 0 == 0, hence its own test.
    if (text.isEmpty() || position.getErrorIndex() >= 0 || position.getIndex() != source.length())
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    const double number = result.getDouble(status);
    // Infinity and NaN have symbols that ICU can parse. NaN must go here, since it compares false
    // with both bounds and would get past them.
    if (U_FAILURE(status) || !std::isfinite(number))
        return std::nullopt;
    if (!m_allowsFloats && number != std::trunc(number))
        return std::nullopt;
    // Both bounds are inclusive: a maximum of 10 takes "10" and refuses "11".
    if ((m_minimum && number < *m_minimum) || (m_maximum && number > *m_maximum))
        return std::nullopt;
    return number;
}
