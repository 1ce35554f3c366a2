#include "datetime/IcuString.h"

#include <unicode/unistr.h>

// IcuForward.h names the namespace of this major version of ICU.
static_assert(U_ICU_VERSION_MAJOR_NUM == 72, "datetime/IcuForward.h must name the namespace of the ICU in use");

namespace chronoscribe {

icu::UnicodeString toUnicodeString(const QString& text)
{
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
}

QString toQString(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

} // namespace chronoscribe
