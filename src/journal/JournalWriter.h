#pragma once

#include "journal/JournalPhoto.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace chronoscribe {

// Writes journaled spans into photos in place: each span that still holds
// its old bytes gets its new ones, after checking on the open file that it
// is still the file recorded (device, inode, size) and that every span holds
// its old or its new bytes. A photo that fails a check is not touched. Then
// every filesystem written to is flushed once. An undo and a recovery
// write this way, journaled as every save is (SaveExecution::applyPlan).
namespace JournalWriter {
struct Failure {
    QByteArray path;
    QString reason;
    // The photo may hold some of its new bytes and not others: the save
    // must stay unfinished so that it can be resolved.
    bool partlyWritten = false;
};
struct Result {
    std::vector<Failure> failures; // one for each file
    int photosWritten = 0;         // a photo and the sidecars written with it count once
    bool partlyWritten() const;
};
// What a save of journaled spans did (SaveExecution::writeJournaled).
struct Outcome {
    std::optional<uint64_t> saveId; // the save that wrote; none when nothing was journaled
    Result result;
    bool finished = false; // the save was marked finished
    QString journalReason; // why the journal failed, when it did
};
// Called before each span is written, with the number written so far.
using BeforeWrite = std::function<void(uint64_t written)>;

// Writes the photos without journaling them: the caller has begun a save
// with them and marks it finished afterwards.
Result write(const std::vector<JournalPhoto>& photos, const BeforeWrite& beforeWrite = {});
} // namespace JournalWriter

} // namespace chronoscribe
