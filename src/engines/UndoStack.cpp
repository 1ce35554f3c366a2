/*
 * Wraps each undo step in a command that Qt's undo stack owns, and lists the words of the steps in
 * effect.
 */
#include "engines/UndoStack.h"

#include <QUndoCommand>

namespace chronoscribe {

class UndoStack::Command : public QUndoCommand {
public:
    explicit Command(std::unique_ptr<UndoStep> step) : m_step(std::move(step)) { setText(m_step->name()); }

    void redo() override { m_step->redo(); }
    void undo() override { m_step->undo(); }
    const QString& words() const { return m_step->words(); }

private:
    std::unique_ptr<UndoStep> m_step;
};

void UndoStack::push(std::unique_ptr<UndoStep> step)
{
    // The base push takes ownership and calls redo() at once, so pushing also applies the step.
    QUndoStack::push(new Command(std::move(step)));
}

// The date pickers' own field steps share the stack; they change no photo.
QStringList UndoStack::stepWords() const
{
    QStringList words;
    // Commands from index() on are undone: after three pushes and one undo, two are read.
    for (int i = 0; i < index(); ++i) {
        const auto* step = dynamic_cast<const Command*>(command(i));
        if (step && !step->words().isEmpty())
            words << step->words();
    }
    return words;
}

} // namespace chronoscribe
