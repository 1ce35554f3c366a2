#pragma once

#include "changes/DateValues.h"
#include "metadata/DateTarget.h"

#include <QString>

#include <optional>

namespace chronoscribe {

// The dates of a photo as Copy puts them on the clipboard and Paste takes them
// back: one line per date, titled as the one-photo window titles it and in
// the user's language, "Date Time Original: 2008:05:30 15:56:01", an absent
// date with nothing after its title. Paste also takes the text of one date
// and time, TIFF or ISO ("2008-05-30T15:56:01"), for every date.
namespace DateClipboardText {
QString textOf(const DateStrings& dates);
// The date and time each date gets (none: leave it), the six numbers as
// written; whether they make a date is for the change to decide. None
// when the text is neither form, or names no date and time at all. Titles
// are recognised in English and in every language the program speaks.
std::optional<DateFields> fieldsOf(const QString& text);
// The title of a date in the user's language, with its colon.
QString title(int date);

} // namespace DateClipboardText

} // namespace chronoscribe
