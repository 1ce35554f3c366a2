#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace chronoscribe {

// Where a save's photos are, as its history names them: the folders, each
// once in the order met, and the first and the last photo (file names; the
// same for one photo). A window's save writes these into its command
// (WindowSaveCommand); every save's are read from its files as they go by.
struct JournalPlaces {
    QStringList folders;
    QString first, last;

    // Of the files of a save in its order. Sidecars name their folders but
    // are first or last only for a save of sidecars alone.
    static JournalPlaces of(const std::vector<QByteArray>& paths);
    bool operator==(const JournalPlaces&) const = default;
};

} // namespace chronoscribe
