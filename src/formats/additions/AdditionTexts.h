#pragma once

#include <QString>

namespace chronoscribe {

// Why a date cannot be added to a photo, as the user reads it.
namespace AdditionTexts {
QString unreadable();
QString tooLarge();
QString neverRewritten();
QString notInThisHeif();
QString sidecarUnclean();
} // namespace AdditionTexts

} // namespace chronoscribe
