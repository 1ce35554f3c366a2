#pragma once

#include "changes/RenameTemplate.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace chronoscribe {

// The renames that name photos after their dates, in one folder, planned
// from the names the folder holds: nothing is read or moved here.
//
// A photo moves with its companions, the files of the same name but for the
// extension (IMG_0001.CR2 with IMG_0001.JPG, and IMG_0001.xmp), and its
// sidecars NAME.EXT.xmp; each keeps what followed the photo's base name. A
// companion that is itself in the batch moves with the first photo of its
// name. A new name never takes the name of a file there is, even one that
// moves away in the same batch, so that the renames can be carried out (and
// undone) one by one in any order; a name taken gets the counter.
namespace RenamePlanner {
struct Photo {
    QString name; // in the folder
    std::optional<QDateTime> time;
    QString subSeconds;
};

struct Move {
    QString from;
    QString to;
    bool operator==(const Move&) const = default;
};

struct Refusal {
    QString name;
    QString reason;
};

struct Plan {
    std::vector<Move> moves;
    std::vector<Refusal> refused;
};

// The photos in the order their counters are given. `takenNames` are names
// of the folder that no file moves with (its subfolders): only taken.
Plan plan(const QStringList& folderNames, const std::vector<Photo>& photos, const RenameTemplate& nameTemplate,
          const QStringList& takenNames = {});

// The base name of a file: up to its last dot, the whole name when it has
// none (or only a leading one).
QString baseOf(const QString& name);
} // namespace RenamePlanner

} // namespace chronoscribe
