#pragma once

#include "engines/MultiFileEngine.h"

#include <vector>

class QWidget;

namespace chronoscribe {

// The warning after a change that left dates which are no real dates: each
// named with its file and text, the first ten of them.
namespace SkippedDatesAlert {
void show(QWidget* window, const std::vector<ItemDate>& skipped);
}

} // namespace chronoscribe
