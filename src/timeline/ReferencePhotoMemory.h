#pragma once

#include <QString>

#include <functional>

namespace chronoscribe {

class AppSettings;

// The reference photos of the last reference syncs, remembered from one
// session to the next so that a window opened again marks its reference
// photo. The save journal cannot tell: it records the bytes a save wrote,
// not which photo a window's sync took as its reference.
//
// Each is kept as its path and the DateTimeOriginal the sync gave it, and
// counts only while the photo still shows that date: a sync undone, left
// unsaved, or followed by another move of that photo leaves no mark.
namespace ReferencePhotoMemory {

// How many references are kept; a new one pushes out the oldest.
inline constexpr int capacity = 50;

void remember(AppSettings& settings, const QString& path, const QString& dateTimeOriginal);
// The newest remembered reference whose photo dateOf still finds at its
// synced date (dateOf gives a path's DateTimeOriginal, null for a photo
// not at hand); empty when there is none.
QString find(const AppSettings& settings, const std::function<QString(const QString& path)>& dateOf);

} // namespace ReferencePhotoMemory

} // namespace chronoscribe
