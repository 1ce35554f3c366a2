#pragma once

#include "changes/RenameTemplate.h"
#include "journal/JournalRename.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace chronoscribe {

class ImageFile;

// Photos named after their dates, for the command line and the windows:
// each folder's names are listed and planned (RenamePlanner), and each move
// gets its journal record (JournalRename). Nothing is moved here.
namespace DateRenames {
struct Photo {
    QString path; // as given: the renames and refusals name it so
    std::optional<QDateTime> time;
    QString subSeconds;
};

// The date a photo is named after: its DateTimeOriginal, else its
// DateTimeDigitized, else its DateTime, on the photo's own clock (a movie's
// UTC header time is read in this computer's zone, unless its camera writes
// its local clock there: localMovieTimes), with the digits of its
// SubSecTimeOriginal.
Photo ofPhoto(const QString& path, const ImageFile& file, bool localMovieTimes);
// The same from a date text "YYYY:MM:DD HH:MM:SS" (a window's current one).
std::optional<QDateTime> timeOf(const QString& dateText);

struct Rename {
    QString from; // the paths, in the folder as given
    QString to;
    JournalRename record;
};
struct Refusal {
    QString path;
    QString reason;
};
struct Plan {
    std::vector<Rename> renames; // folder by folder, in the order to make them
    std::vector<Refusal> refused;
    int alreadyNamed = 0; // photos whose names are those their dates give
    std::vector<JournalRename> records() const;
};

// The photos in the order their counters are given.
Plan plan(const std::vector<Photo>& photos, const RenameTemplate& nameTemplate);
} // namespace DateRenames

} // namespace chronoscribe
