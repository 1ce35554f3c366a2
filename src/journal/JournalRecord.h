#pragma once

#include "journal/JournalPhoto.h"
#include "journal/JournalPlaces.h"
#include "journal/JournalRename.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace chronoscribe {

// One save as the journal holds it: begun with every photo and span before
// the first photo was written, finished once the photos were flushed.
struct JournalRecord {
    uint64_t id = 0;
    int64_t timeMs = 0; // milliseconds since 1970 UTC, when the save began
    QString command;    // what made the save: "shift 0:0:0 1:0:0", "window save", "undo 12"
    // The interrupted save this one finishes or rolls back; 0 for none. Once
    // this save is begun, that one counts as resolved.
    uint64_t resolves = 0;
    std::vector<JournalPhoto> photos;
    // The files a save that names photos after their dates renames, in the
    // order it renames them; none for a save of dates.
    std::vector<JournalRename> renames;
    // Begun as a save that renames files: known also from an outline, which
    // holds no renames.
    bool renaming = false;
    bool finished = false;
    bool wroteNothing = false; // finished without writing any photo: nothing to undo
    // The photo count a summary read left in place of the photos; no part of
    // what the record is.
    int photosCounted = 0;
    // The same for where its files are (places()).
    JournalPlaces placesRead;
    // Read without its photos, the record holds only some of those its frame
    // lists (a save stopped part-way): what a visitor was shown of them
    // (JournalFormat::PhotoVisitor) is more than the save wrote.
    bool writtenInPart = false;
    // The bytes of files given new bytes as a whole that the journal keeps
    // for this save (JournalRewrite::keptBytes), known in every reading.
    uint64_t keptBytes = 0;

    QDateTime when() const { return QDateTime::fromMSecsSinceEpoch(timeMs, Qt::UTC); }
    // The photos the save changed: `photos` holds every file it writes,
    // sidecars among them (JournalPhoto::photoCount), and `renames` every
    // file it renames, companions and sidecars among them.
    int photoCount() const;
    // The folders of its photos, as they are shown, each once, in order met.
    QStringList folders() const;
    // Its folders and its first and last photo: of its files and renames
    // when it holds them, else as a summary reading left them.
    JournalPlaces places() const;
    bool operator==(const JournalRecord& other) const;
};

} // namespace chronoscribe
