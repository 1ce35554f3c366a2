#pragma once

#include "changes/UndoStep.h"

#include <QStringList>

#include <memory>

namespace chronoscribe {

// Where the date change engines record their steps. This plain history keeps
// none: a step is applied and dropped, which is all a run without undo (the
// command-line tool) needs. A desktop document gives its engine the window's
// undo stack instead (UndoStack), which keeps them.
class UndoHistory {
public:
    virtual ~UndoHistory() = default;

    // Applies the step (its redo) and keeps it for undo.
    virtual void push(std::unique_ptr<UndoStep> step) { step->redo(); }
    // Drops every step kept.
    virtual void clear() {}
    // The words of the steps kept and not undone, oldest first: what a save
    // now writes was made by them.
    virtual QStringList stepWords() const { return {}; }
};

} // namespace chronoscribe
