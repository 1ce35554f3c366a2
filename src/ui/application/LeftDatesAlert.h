#pragma once

#include "saving/LeftDates.h"

#include <vector>

class QWidget;

namespace chronoscribe {

// The warning after a save that left dates behind (a twin with no text this
// program can write back, an XMP packet that does not parse): every one named
// with its file, source and text, the first few in the box and all of them in
// its scrollable detail, so that the box never outgrows the screen.
namespace LeftDatesAlert {
// Nothing when none was left.
void show(QWidget* window, const std::vector<LeftDate>& left);
} // namespace LeftDatesAlert

} // namespace chronoscribe
