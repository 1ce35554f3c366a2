#pragma once

#include "engines/MultiFileEngine.h"

#include <vector>

class QWidget;

namespace chronoscribe {

// The warning after a change that left dates which are no real dates: each
// named with its file's path and its text, the first few in the alert and
// every one in its scrollable detail.
namespace SkippedDatesAlert {
void show(QWidget* window, const std::vector<ItemDate>& skipped);
}

} // namespace chronoscribe
