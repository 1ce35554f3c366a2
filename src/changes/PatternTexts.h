#pragma once

#include <QChar>
#include <QString>

namespace chronoscribe {

// What is wrong with a pattern of file names the user typed, for reading
// dates from names and for naming files after their dates.
namespace PatternTexts {
QString unknownField(QChar field);
QString invalidName();
} // namespace PatternTexts

} // namespace chronoscribe
