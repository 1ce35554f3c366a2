#pragma once

#include "changes/UndoHistory.h"

#include <QUndoStack>

namespace chronoscribe {

// A window's undo stack that also takes the steps of its date change engine:
// each step becomes one command on the stack, named after the step, so that
// the Edit menu and the date pickers' own field steps share one history.
class UndoStack : public QUndoStack, public UndoHistory {
public:
    using QUndoStack::push;
    using QUndoStack::QUndoStack;

    void push(std::unique_ptr<UndoStep> step) override;
    void clear() override { QUndoStack::clear(); }
    QStringList stepWords() const override;

private:
    class Command;
};

} // namespace chronoscribe
