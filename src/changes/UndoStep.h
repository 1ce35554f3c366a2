#pragma once

#include <QString>

#include <utility>

namespace chronoscribe {

// One step that a document's history can take back and make again. Its name
// is what the Edit menu shows after "Undo" and "Redo"; empty for a step that
// is shown without a name.
class UndoStep {
public:
    explicit UndoStep(QString name) : m_name(std::move(name)) {}
    virtual ~UndoStep() = default;

    const QString& name() const { return m_name; }
    virtual void redo() = 0;
    virtual void undo() = 0;

private:
    QString m_name;
};

} // namespace chronoscribe
