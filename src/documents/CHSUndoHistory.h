#pragma once

#include "CHSUndoStep.h"

#include <memory>

// Where the date change engines record their steps. This plain history keeps
// none: a step is applied and dropped, which is all a run without undo (the
// command-line tool) needs. A desktop document gives its engine the window's
// undo stack instead (CHSUndoStack), which keeps them.
class CHSUndoHistory {
public:
    virtual ~CHSUndoHistory() = default;

    // Applies the step (its redo) and keeps it for undo.
    virtual void push(std::unique_ptr<CHSUndoStep> step) { step->redo(); }
    // Drops every step kept.
    virtual void clear() {}
};
