#pragma once

#include "datetime/IcuForward.h"

#include <QString>

namespace chronoscribe {

// QString and icu::UnicodeString both hold UTF-16 code units, so the texts
// cross between Qt and ICU as plain copies, with no decoding in between.
// For sources that use ICU: they include its unistr.h themselves.
icu::UnicodeString toUnicodeString(const QString& text);
QString toQString(const icu::UnicodeString& text);

} // namespace chronoscribe
