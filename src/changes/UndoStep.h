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
    // The step in the journal's words ("shift 0:0:0 1:3:20"), for the save
    // that writes it; empty for a step a save need not name.
    const QString& words() const { return m_words; }
    void setWords(QString words) { m_words = std::move(words); }
    virtual void redo() = 0;
    virtual void undo() = 0;

private:
    QString m_name;
    QString m_words;
};

} // namespace chronoscribe
