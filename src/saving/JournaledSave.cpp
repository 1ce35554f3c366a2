/*
 * Keeps one save in step with its journal record. A begin variant records the save and stores the
 * id the journal gives; end closes the record and gives up the lock. What the caller notes in
 * between decides how it is closed. Without an id nothing was recorded, and end returns false.
 */
#include "saving/JournaledSave.h"

#include "journal/SaveJournal.h"

namespace chronoscribe {

bool JournaledSave::begin(const QString& command, std::vector<JournalPhoto> photos, QString* reason)
{
    uint64_t unresolved = 0;
    m_id = m_journal.beginUnlessInterrupted(command, std::move(photos), m_live, reason, &unresolved);
    return m_id.has_value();
}

bool JournaledSave::begin(const QString& command, const JournalFormat::PhotoBytes& photos, QString* reason)
{
    uint64_t unresolved = 0;
    m_id = m_journal.beginUnlessInterrupted(command, photos, m_live, reason, &unresolved);
    return m_id.has_value();
}

bool JournaledSave::beginResolving(const QString& command, std::vector<JournalPhoto> photos, uint64_t resolves,
                                   QString* reason)
{
    m_id = m_journal.begin(command, std::move(photos), m_live, reason, resolves);
    return m_id.has_value();
}

bool JournaledSave::beginRenames(const QString& command, const std::vector<JournalRename>& renames, uint64_t resolves,
                                 bool gated, QString* reason)
{
    uint64_t unresolved = 0;
    // The pointer asks for the refusal: null lets an undo or a recovery pass while a save is
    // interrupted.
    m_id = m_journal.beginRenames(command, renames, m_live, reason, resolves, gated ? &unresolved : nullptr);
    return m_id.has_value();
}

// The files written are recorded before the finish, so that a save that is
// left unfinished is resolved on those alone.
bool JournaledSave::end(QString* reason)
{
    const bool kept = !m_id || !m_written || m_nothingWritten
        || m_journal.markWritten(*m_id, m_writtenPhotos, *m_written, reason);
    const bool finished = m_id && kept && !m_mixed && m_journal.markFinished(*m_id, reason, m_nothingWritten);
    // Released only after the mark: an unfinished record whose lock is given up counts as
    // interrupted.
    m_live.release();
    return finished;
}

} // namespace chronoscribe
