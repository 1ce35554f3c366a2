#include "engines/UndoStack.h"

#include <QUndoCommand>

namespace chronoscribe {

class UndoStack::Command : public QUndoCommand {
public:
    explicit Command(std::unique_ptr<UndoStep> step) : m_step(std::move(step)) { setText(m_step->name()); }

    void redo() override { m_step->redo(); }
    void undo() override { m_step->undo(); }

private:
    std::unique_ptr<UndoStep> m_step;
};

void UndoStack::push(std::unique_ptr<UndoStep> step)
{
    QUndoStack::push(new Command(std::move(step)));
}

} // namespace chronoscribe
