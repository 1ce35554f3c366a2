#pragma once

#include "CHSUndoHistory.h"

#include <QUndoStack>

// A window's undo stack that also takes the steps of its date change engine:
// each step becomes one command on the stack, named after the step, so that
// the Edit menu and the date pickers' own field steps share one history.
class CHSUndoStack : public QUndoStack, public CHSUndoHistory {
public:
    using QUndoStack::QUndoStack;
    using QUndoStack::push;

    void push(std::unique_ptr<CHSUndoStep> step) override;
    void clear() override { QUndoStack::clear(); }

private:
    class Command;
};
