/*
 * Wraps each step in a Qt command that owns it; QUndoStack takes the command and calls its redo at
 * once, which applies the step.
 */
#include "CHSUndoStack.h"

#include <QUndoCommand>

class CHSUndoStack::Command : public QUndoCommand {
public:
    explicit Command(std::unique_ptr<CHSUndoStep> step) : m_step(std::move(step)) { setText(m_step->name()); }

    void redo() override { m_step->redo(); }
    void undo() override { m_step->undo(); }

private:
    std::unique_ptr<CHSUndoStep> m_step;
};

void CHSUndoStack::push(std::unique_ptr<CHSUndoStep> step)
{
    QUndoStack::push(new Command(std::move(step)));
}
