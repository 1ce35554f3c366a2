#pragma once

#include "journal/JournalPhoto.h"
#include "journal/JournalPlan.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace chronoscribe {

class SaveJournal;

// Writes journaled spans into photos in place: each span that still holds
// its old bytes gets its new ones, after checking on the open file that it
// is still the file recorded (device, inode, size) and that every span holds
// its old or its new bytes. A photo that fails a check is not touched. Then
// every filesystem written to is flushed once.
class JournalWriter {
public:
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
    static Result write(const std::vector<JournalPhoto>& photos, const BeforeWrite& beforeWrite = {});

    // A save of its own: begun in the journal with the photos, written,
    // flushed and marked finished unless a photo may be part written; in
    // progress until it returns, interrupted after when left unfinished.
    // Nothing is written when the journal cannot record the save.
    static Outcome save(SaveJournal& journal, const QString& command, const std::vector<JournalPhoto>& photos,
                        const BeforeWrite& beforeWrite = {}, uint64_t resolves = 0);

    // Carries out a plan as a save of its own. Completing or rolling back
    // resolves the interrupted save even when nothing is left to write.
    static Outcome apply(SaveJournal& journal, const JournalPlan& plan, const QString& command,
                         const BeforeWrite& beforeWrite = {});

private:
    static std::optional<Failure> writePhoto(int fd, const JournalPhoto& photo, const BeforeWrite& beforeWrite,
                                             uint64_t* written);
};

} // namespace chronoscribe
