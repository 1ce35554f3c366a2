#include "cli/UndoCommand.h"

#include "cli/arguments/CommandArguments.h"
#include "cli/arguments/CommandLine.h"
#include "cli/JournalGate.h"
#include "cli/output/OneLineText.h"
#include "journal/JournalPlan.h"
#include "journal/JournalWriter.h"
#include "journal/SaveJournal.h"
#include "saving/SaveExecution.h"

#include <QCoreApplication>

namespace chronoscribe {

int UndoCommand::run(const CommandArguments& given, FILE* out, FILE* err)
{
    const QStringList& arguments = given.positional;
    bool numbered = true;
    const uint64_t wanted = arguments.size() == 1 ? arguments.front().toULongLong(&numbered) : 0;
    if (arguments.size() > 1 || !numbered || (arguments.size() == 1 && wanted == 0))
        return CommandLine::refuse(given, err);
    if (const int refused = JournalGate::refusal(err))
        return refused;
    SaveJournal journal = SaveJournal::standard();
    QString reason;
    const std::optional<JournalRecord> save = wanted ? journal.record(wanted, &reason) : journal.latest(&reason);
    if (!save) {
        if (reason.isEmpty())
            reason = wanted ? QStringLiteral("the journal holds no save %1").arg(wanted)
                            : QStringLiteral("the journal holds no save");
        std::fprintf(err, "chronoscribe-cli: %s\n",
                     qUtf8Printable(QCoreApplication::translate("CommandLine", "nothing was undone: %1").arg(reason)));
        return 1;
    }
    // Unfinished past the gate: its writer is still at it, and putting back
    // what it has written so far would leave the rest to it.
    if (!save->finished) {
        std::fprintf(err, "chronoscribe-cli: nothing was undone: save %llu (%s) is in progress in another process\n",
                     static_cast<unsigned long long>(save->id), OneLineText::escapedUtf8(save->command).constData());
        return 1;
    }
    const JournalPlan plan = JournalPlan::make(*save, JournalPlan::Goal::Undo);
    const JournalWriter::Outcome outcome = SaveExecution::applyPlan(journal, plan,
                                                                    QStringLiteral("undo %1").arg(save->id));
    const bool clean = JournalGate::report(plan, outcome, err);
    const size_t leftAlone = plan.leftAlone().size() + outcome.result.failures.size();
    std::fprintf(out, "undid save %llu: %d %s put back", static_cast<unsigned long long>(save->id),
                 outcome.result.photosWritten, outcome.result.photosWritten == 1 ? "photo" : "photos");
    if (leftAlone > 0)
        std::fprintf(out, "; %zu %s left as %s", leftAlone, leftAlone == 1 ? "photo" : "photos",
                     leftAlone == 1 ? "it is" : "they are");
    std::fputs("\n", out);
    return clean ? 0 : 1;
}

} // namespace chronoscribe
