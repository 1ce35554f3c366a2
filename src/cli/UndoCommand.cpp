/*
 * Puts back what an earlier save in the journal changed, and redoes a save by undoing its undo.
 * Both commands take the same path: check the arguments, pass the journal gate, choose a record,
 * refuse if a later save is in the way, then make a plan and apply it. Applying it writes to the
 * same journal under a text naming the save concerned. The gate comes before the journal is read,
 * and its refusal becomes the exit code.
 */
#include "cli/UndoCommand.h"

#include "cli/JournalGate.h"
#include "cli/arguments/CommandArguments.h"
#include "cli/arguments/CommandLine.h"
#include "cli/output/OneLineText.h"
#include "journal/JournalPlan.h"
#include "journal/JournalRenames.h"
#include "journal/JournalWriter.h"
#include "journal/SaveJournal.h"
#include "journal/UndoOrder.h"
#include "saving/SaveExecution.h"

#include <QCoreApplication>

namespace chronoscribe {

int UndoCommand::run(const CommandArguments& given, FILE* out, FILE* err)
{
    const QStringList& arguments = given.positional;
    // Starts true so that a missing argument is not taken for a bad number.
    bool numbered = true;
    // Zero stands for "no save named", which is why a typed 0 is refused below: it would otherwise
    // pass for a plain undo.
    const uint64_t wanted = arguments.size() == 1 ? arguments.front().toULongLong(&numbered) : 0;
    if (arguments.size() > 1 || !numbered || (arguments.size() == 1 && wanted == 0))
        return CommandLine::refuse(given, err);
    if (const int refused = JournalGate::refusal(err))
        return refused;
    SaveJournal journal = SaveJournal::standard();
    QString reason;
    std::optional<JournalRecord> save;
    bool anySave = true;
    if (wanted) {
        save = journal.record(wanted, &reason);
    } else {
        // Plain undo steps back through the saves not undone yet.
        const std::vector<JournalRecord> all = journal.outline(&reason);
        // Remembered only for the message, to tell an empty journal from one whose saves are all
        // undone.
        anySave = !all.empty();
        // The outline serves to choose the save; its record is then fetched by number, as for a
        // save the user named.
        if (const auto next = UndoOrder(all).nextUndo())
            save = journal.record(*next, &reason);
    }
    if (!save) {
        // A reason from the journal wins. An empty one means that the reading gave no explanation,
        // so the message is chosen by whether a number was named and whether there were any saves.
        if (reason.isEmpty())
            reason = wanted ? QCoreApplication::translate("CommandLine", "the journal holds no save %1").arg(wanted)
                : anySave   ? QCoreApplication::translate("CommandLine", "the journal holds no save left to undo")
                            : QCoreApplication::translate("CommandLine", "the journal holds no save");
        std::fprintf(err, "chronoscribe-cli: %s\n",
                     qUtf8Printable(QCoreApplication::translate("CommandLine", "nothing was undone: %1").arg(reason)));
        return 1;
    }
    // Unfinished past the gate: its writer is still at it, and putting back
    // what it has written so far would leave the rest to it.
    if (!save->finished) {
        std::fprintf(err, "chronoscribe-cli: %s\n",
                     OneLineText::escapedUtf8(
                         QCoreApplication::translate("CommandLine",
                                                     "nothing was undone: save %1 (%2) is in progress in another "
                                                     "process")
                             .arg(QString::number(save->id), save->command))
                         .constData());
        return 1;
    }
    // Must come before the plan is applied, since a rename cannot be put back in part.
    if (refusedForLaterSave(journal, *save, "nothing was undone", err))
        return 1;
    const JournalPlan plan = JournalPlan::make(*save, JournalPlan::Goal::Undo);
    // The new journal entry is named after the save being undone.
    const JournalWriter::Outcome outcome = SaveExecution::applyPlan(journal, plan, UndoOrder::undoCommand(save->id));
    return reportOutcome(plan, outcome,
                         QCoreApplication::translate("CommandLine", "undid save %1: %n photo(s) put back", nullptr,
                                                     outcome.result.photosWritten)
                             .arg(save->id),
                         out, err);
}

// Names, rather than dates, are all or nothing: a later save that wrote or
// renamed a file of a rename knows it by the name it has now.
bool UndoCommand::refusedForLaterSave(const SaveJournal& journal, const JournalRecord& save, const char* lead,
                                      FILE* err)
{
    // Zero means that no later save is in the way; any other value is that save's number and goes
    // into the message.
    const uint64_t later = JournalRenames::laterSaveInTheWay(journal, save);
    if (later != 0)
        std::fprintf(err, "chronoscribe-cli: %s: %s\n", lead,
                     OneLineText::escapedUtf8(JournalRenames::laterSaveText(later)).constData());
    return later != 0;
}

int UndoCommand::reportOutcome(const JournalPlan& plan, const JournalWriter::Outcome& outcome, const QString& done,
                               FILE* out, FILE* err)
{
    // The exit code rests on this result, not on the count below, which serves only the printed
    // line.
    const bool clean = JournalGate::report(plan, outcome, err);
    // Adds photos the plan skipped to those that failed while being written: 2 skipped and 1
    // failed give "3 photo(s) left as they are".
    const size_t leftAlone = plan.leftAlone().size() + outcome.result.failures.size();
    QString line = done;
    if (leftAlone > 0)
        line += QCoreApplication::translate("CommandLine", "; %n photo(s) left as they are", nullptr, int(leftAlone));
    std::fprintf(out, "%s\n", qUtf8Printable(line));
    return clean ? 0 : 1;
}

int UndoCommand::redo(const CommandArguments& given, FILE* out, FILE* err)
{
    // Redo takes no number, because the order of the journal alone decides which save is next.
    if (!given.positional.isEmpty())
        return CommandLine::refuse(given, err);
    if (const int refused = JournalGate::refusal(err))
        return refused;
    SaveJournal journal = SaveJournal::standard();
    QString reason;
    const std::vector<JournalRecord> all = journal.outline(&reason);
    // Holds two numbers: the undo, whose record is put back, and the save it had undone, which is
    // named to the user. If save 6 undid save 5, the plan is made from 6 and the message says 5.
    const std::optional<UndoOrder::Redo> next = UndoOrder(all).nextRedo();
    const std::optional<JournalRecord> undo = next ? journal.record(next->undo, &reason) : std::nullopt;
    // Empty both when there is nothing to redo and when the undo's record could not be had; the
    // reason tells which.
    if (!undo) {
        std::fprintf(err, "chronoscribe-cli: %s\n",
                     qUtf8Printable(QCoreApplication::translate("CommandLine", "nothing was redone: %1")
                                        .arg(reason.isEmpty()
                                                 ? QCoreApplication::translate("CommandLine", "no undo is left to redo")
                                                 : reason)));
        return 1;
    }
    if (refusedForLaterSave(journal, *undo, "nothing was redone", err))
        return 1;
    // Putting back what the undo wrote gives the save's dates again.
    const JournalPlan plan = JournalPlan::make(*undo, JournalPlan::Goal::Undo);
    // Named after the original save, not after the undo whose record is used.
    const JournalWriter::Outcome outcome = SaveExecution::applyPlan(journal, plan, UndoOrder::redoCommand(next->save));
    return reportOutcome(plan, outcome,
                         QCoreApplication::translate("CommandLine", "redid save %1: %n photo(s) written again", nullptr,
                                                     outcome.result.photosWritten)
                             .arg(next->save),
                         out, err);
}

} // namespace chronoscribe
