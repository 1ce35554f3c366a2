#pragma once

#include "changes/UndoStep.h"

#include <functional>
#include <utility>

namespace chronoscribe {

// One undo step of a date change. Every change here is undone by the same
// change with its new and old values exchanged, so the step keeps both and
// applies one or the other; undo and redo keep the step's name.
template <typename Values>
class SwapStep : public UndoStep {
public:
    using Apply = std::function<void(const Values&)>;

    SwapStep(const QString& name, Values newValues, Values oldValues, Apply apply)
        : UndoStep(name), m_new(std::move(newValues)), m_old(std::move(oldValues)), m_apply(std::move(apply))
    {
    }

    void redo() override { m_apply(m_new); }
    void undo() override { m_apply(m_old); }

    const Values& newValues() const { return m_new; }
    const Values& oldValues() const { return m_old; }

private:
    Values m_new;
    Values m_old;
    Apply m_apply;
};

} // namespace chronoscribe
