#pragma once

#include <QString>

namespace chronoscribe {

// A localized text whose key names the message rather than spelling it out
// ("Loading files" for "Loading 1,000 files"): the translation when there is
// one, else the English format given here. Arguments are filled in with arg().
//
// The English format is also the key's disambiguation, which is how the
// translation tools collect it and show it to translators; a table that holds
// the key without one is found all the same.
QString LocalizedFormat(const char* context, const char* key, const char* englishFormat);

// The same for a text that counts: the translation's plural form for count,
// with %n standing for it, as QCoreApplication::translate() gives it.
QString LocalizedFormat(const char* context, const char* key, const char* englishFormat, int count);

} // namespace chronoscribe
