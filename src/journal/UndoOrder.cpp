/*
 * Works out which saves stand undone, and what undo and redo step over next, by replaying the
 * records once in the constructor. The state lives in the records' command texts, so the functions
 * that make "undo N" and "redo N" must agree with those that read them. The result is a snapshot:
 * records added later need a new UndoOrder.
 */
#include "journal/UndoOrder.h"

#include <algorithm>

namespace chronoscribe {

namespace {
uint64_t named(const QString& command, QLatin1String verb)
{
    if (!command.startsWith(verb))
        return 0;
    bool ok = false;
    // Text that is no number, or one too large for 64 bits, gives 0, and the constructor then
    // takes the command for an ordinary save.
    const uint64_t id = command.mid(verb.size()).toULongLong(&ok);
    return ok ? id : 0;
}

bool counts(const JournalRecord& record)
{
    return record.finished && !record.wroteNothing;
}
}

uint64_t UndoOrder::undoneBy(const QString& command)
{
    return named(command, QLatin1String("undo "));
}

uint64_t UndoOrder::redoneBy(const QString& command)
{
    return named(command, QLatin1String("redo "));
}

QString UndoOrder::undoCommand(uint64_t id)
{
    return QStringLiteral("undo %1").arg(id);
}

QString UndoOrder::redoCommand(uint64_t id)
{
    return QStringLiteral("redo %1").arg(id);
}

UndoOrder::UndoOrder(const std::vector<JournalRecord>& records)
{
    std::vector<uint64_t> saves; // the saves that can be undone, oldest first
    std::vector<Redo> redoable;  // the undos since the last save, the last on top
    // Saves 1 and 2, then "undo 2" as 3 and "undo 1" as 4, leave nothing to undo and {1, 4} to
    // redo. After "redo 1" as 5, undo offers 1 again and redo offers {2, 3}.
    for (const JournalRecord& record : records) {
        const uint64_t undone = undoneBy(record.command), redone = redoneBy(record.command);
        if (!counts(record) || record.resolves != 0 || record.command.startsWith(QLatin1String("recover"))) {
            continue;
        } else if (undone != 0) {
            m_undone.push_back(undone);
            redoable.push_back({undone, record.id});
        } else if (redone != 0) {
            std::erase(m_undone, redone);
            std::erase_if(redoable, [&](const Redo& r) { return r.save == redone; });
        } else {
            saves.push_back(record.id);
            // m_undone is kept, so plain undo goes on passing over saves undone before this one.
            redoable.clear();
        }
    }
    for (auto it = saves.rbegin(); it != saves.rend(); ++it) {
        if (!isUndone(*it)) {
            m_nextUndo = *it;
            break;
        }
    }
    // A new save ends what redo can step forward over, as in an editor.
    if (!redoable.empty())
        m_nextRedo = redoable.back();
}

bool UndoOrder::isUndone(uint64_t id) const
{
    return std::find(m_undone.begin(), m_undone.end(), id) != m_undone.end();
}

} // namespace chronoscribe
