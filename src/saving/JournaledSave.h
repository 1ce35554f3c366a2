#pragma once

#include "journal/JournalFormat.h"
#include "journal/JournalPhoto.h"
#include "journal/SaveLiveLock.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace chronoscribe {

class SaveJournal;

// The journal's part of a save, the same for every save (the windows', the
// command line's, an undo, a recovery): the record is on disk before the
// first photo is written, the save's live lock is held until it is marked
// finished or given up, and it is marked finished only once no photo can
// hold some of its new bytes and not others. One given up unfinished is
// interrupted from then on, and the next save asks for it to be resolved.
class JournaledSave {
public:
    explicit JournaledSave(SaveJournal& journal) : m_journal(journal) {}
    JournaledSave(const JournaledSave&) = delete;
    JournaledSave& operator=(const JournaledSave&) = delete;

    // Records a save of dates; refused (false, with the reason) while the
    // journal holds an interrupted save. Nothing may be written then.
    bool begin(const QString& command, std::vector<JournalPhoto> photos, QString* reason);
    bool begin(const QString& command, const JournalFormat::PhotoBytes& photos, QString* reason);
    // Records a save that puts back or resolves what the journal holds:
    // `resolves` names the interrupted save it finishes or rolls back.
    bool beginResolving(const QString& command, std::vector<JournalPhoto> photos, uint64_t resolves, QString* reason);
    // Records a save that renames files; with `gated`, refused as begin is
    // while the journal holds an interrupted save.
    bool beginRenames(const QString& command, const std::vector<JournalRename>& renames, uint64_t resolves,
                      bool gated, QString* reason);
    std::optional<uint64_t> id() const { return m_id; }

    // A photo may hold some of its new bytes and not others.
    void noteMixed() { m_mixed = true; }
    bool isMixed() const { return m_mixed; }
    // No photo of the save was written: it is finished as one with nothing
    // to undo.
    void noteNothingWritten() { m_nothingWritten = true; }
    // The save stopped part-way and wrote only the files flagged, which make
    // `photos` photos: its record keeps those alone (SaveJournal::markWritten).
    void noteWrittenOnly(int photos, std::vector<bool> written)
    {
        m_writtenPhotos = photos;
        m_written = std::move(written);
    }
    // Marks the save finished unless a photo may be mixed, and gives up its
    // lock. True when it was marked finished; false with the reason when
    // the journal could not mark it.
    bool end(QString* reason);

private:
    SaveJournal& m_journal;
    SaveLiveLock m_live;
    std::optional<uint64_t> m_id;
    bool m_mixed = false;
    bool m_nothingWritten = false;
    int m_writtenPhotos = 0;
    std::optional<std::vector<bool>> m_written;
};

} // namespace chronoscribe
