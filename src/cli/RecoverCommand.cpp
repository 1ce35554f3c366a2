/*
 * Lists the saves that the journal holds as unfinished, or brings them to one of two ends. For
 * each save a JournalPlan is made towards the goal, JournalWriter::apply carries it out on the
 * same journal object, and JournalGate::report names what was left or failed. JournalGate::refusal
 * is not asked here, since it would refuse with 3 in just the state this command resolves.
 */
#include "RecoverCommand.h"

#include "JournalGate.h"
#include "JournalPlan.h"
#include "JournalWriter.h"
#include "OneLineText.h"
#include "SaveJournal.h"

namespace chronoscribe {

int RecoverCommand::run(const QStringList& arguments, FILE* out, FILE* err)
{
    // Without an argument value(0) gives an empty string, which selects the listing.
    const QString option = arguments.value(0);
    const bool complete = option == QLatin1String("--complete");
    const bool rollBack = option == QLatin1String("--roll-back");
    if (arguments.size() > 1 || (!option.isEmpty() && !complete && !rollBack)) {
        std::fputs("usage: chronoscribe-cli recover [--complete | --roll-back]\n", err);
        return 2;
    }
    SaveJournal journal = SaveJournal::standard();
    QString reason;
    const std::vector<JournalRecord> open = journal.unfinished(&reason);
    // The reason is looked at before the list, so that a journal that cannot be read is not taken
    // for one without interrupted saves.
    if (!reason.isEmpty()) {
        std::fprintf(err, "chronoscribe-cli: %s\n", OneLineText::escapedUtf8(reason).constData());
        return 1;
    }
    if (open.empty()) {
        std::fputs("no interrupted save\n", out);
        return 0;
    }
    if (!complete && !rollBack) {
        for (const JournalRecord& save : open)
            std::fprintf(out, "%s\n", qUtf8Printable(JournalPlan::description(save)));
        std::fputs("chronoscribe-cli recover --complete finishes it; chronoscribe-cli recover --roll-back puts "
                   "every photo back as it was\n",
                   out);
        return 0;
    }
    // A later save was begun only once the earlier ones were resolved, so
    // they are completed in the order begun and rolled back the other way.
    std::vector<JournalRecord> order = open;
    if (rollBack)
        std::reverse(order.begin(), order.end());
    bool clean = true;
    for (const JournalRecord& save : order) {
        const JournalPlan plan = JournalPlan::make(
            save, complete ? JournalPlan::Goal::Complete : JournalPlan::Goal::RollBack);
        const JournalWriter::Outcome outcome = JournalWriter::apply(
            journal, plan, QStringLiteral("recover %1 %2").arg(option).arg(save.id));
        // report() stands left of && so that it still runs, and prints, after an earlier save has
        // made clean false.
        clean = JournalGate::report(plan, outcome, err) && clean;
        std::fprintf(out, "%s save %llu: %d %s written\n", complete ? "completed" : "rolled back",
                     static_cast<unsigned long long>(save.id), outcome.result.photosWritten,
                     outcome.result.photosWritten == 1 ? "photo" : "photos");
    }
    return clean ? 0 : 1;
}

} // namespace chronoscribe
