#pragma once

#include "journal/JournalRecord.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace chronoscribe {

// Undo as an editor's undo, read from the records alone: an undo is the save
// "undo N" and a redo the save "redo N", each naming the save it steps over.
// Plain undo steps back through the saves not undone yet, newest first; redo
// re-applies the save undone last, until a new save comes after that undo.
// Saves that wrote nothing, recoveries and unfinished saves are never
// stepped over.
class UndoOrder {
public:
    explicit UndoOrder(const std::vector<JournalRecord>& records); // oldest first

    // The save plain undo puts back; none when nothing is left to undo.
    std::optional<uint64_t> nextUndo() const { return m_nextUndo; }
    // The save redo re-applies, and the undo whose record it carries out.
    struct Redo {
        uint64_t save = 0;
        uint64_t undo = 0;
    };
    std::optional<Redo> nextRedo() const { return m_nextRedo; }
    bool isUndone(uint64_t id) const;

    // The save an "undo N" or "redo N" command names; 0 for any other.
    static uint64_t undoneBy(const QString& command);
    static uint64_t redoneBy(const QString& command);
    static QString undoCommand(uint64_t id);
    static QString redoCommand(uint64_t id);

private:
    std::vector<uint64_t> m_undone;
    std::optional<uint64_t> m_nextUndo;
    std::optional<Redo> m_nextRedo;
};

} // namespace chronoscribe
