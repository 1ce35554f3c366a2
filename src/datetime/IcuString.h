#pragma once

#include <QString>
#include <unicode/unistr.h>

namespace chronoscribe {

// QString and icu::UnicodeString both hold UTF-16 code units, so the texts
// cross between Qt and ICU as plain copies, with no decoding in between.
inline icu::UnicodeString toUnicodeString(const QString& text)
{
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
}

inline QString toQString(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

} // namespace chronoscribe
