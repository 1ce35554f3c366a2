/*
 * Resolves interrupted saves of the journal, or lists them when no goal is given. The unfinished
 * records come in three groups: those in progress and the damaged ones are only named and set the
 * exit code for an otherwise good run, while the interrupted ones are planned and applied one by
 * one. Each plan goes from JournalPlan::make through SaveExecution::applyPlan to
 * JournalGate::report, whose answer decides whether that exit code stands. Letting a damaged
 * record go is a separate path that ends before any of this.
 */
#include "cli/RecoverCommand.h"

#include "cli/JournalGate.h"
#include "cli/arguments/CommandArguments.h"
#include "cli/arguments/CommandLine.h"
#include "cli/output/OneLineText.h"
#include "journal/JournalPlan.h"
#include "journal/JournalTexts.h"
#include "journal/JournalWriter.h"
#include "journal/SaveJournal.h"
#include "saving/SaveExecution.h"

#include <QCoreApplication>

#include <numeric>

namespace chronoscribe {

int RecoverCommand::run(const CommandArguments& arguments, FILE* out, FILE* err)
{
    const bool complete = arguments.has("--complete");
    const bool rollBack = arguments.has("--roll-back");
    const bool forget = arguments.has("--forget");
    // The three options exclude one another: --complete with --roll-back adds up to 2 and is
    // refused, while none at all adds up to 0 and leads to the listing.
    if (!arguments.positional.isEmpty() || int(complete) + int(rollBack) + int(forget) > 1)
        return CommandLine::refuse(arguments, err);
    if (forget)
        return forgetDamaged(arguments, out, err);
    // With neither goal given this reads --roll-back, but the listing returns before it is used.
    const QString option = complete ? QStringLiteral("--complete") : QStringLiteral("--roll-back");
    SaveJournal journal = SaveJournal::standard();
    QString reason;
    const SaveJournal::Unfinished unfinished = journal.unfinished(&reason);
    // A reason that is not empty is the sign that the journal could not be read, so it is tested
    // before any of the groups is used.
    if (!reason.isEmpty()) {
        std::fprintf(err, "chronoscribe-cli: %s\n", OneLineText::escapedUtf8(reason).constData());
        return 1;
    }
    // Its writer is alive and may be writing this moment: neither completed
    // nor rolled back from here.
    for (const JournalRecord& save : unfinished.inProgress)
        std::fprintf(out, "%s\n",
                     OneLineText::escapedUtf8(
                         QCoreApplication::translate("CommandLine",
                                                     "save %1 (%2) is in progress in another process; it is left alone")
                             .arg(QString::number(save.id), save.command))
                         .constData());
    // Damage stays in the way after whatever can be read is resolved.
    for (const JournalFormat::Damage& damage : unfinished.damaged)
        std::fprintf(err, "chronoscribe-cli: %s\n",
                     OneLineText::escapedUtf8(JournalTexts::damagedRecord(damage.readsAs)).constData());
    // The code for a run in which nothing fails. Damage outranks a save in progress: one of each
    // gives 3, a save in progress alone gives 4, neither gives 0.
    const int success = !unfinished.damaged.empty() ? damagedLeft : unfinished.inProgress.empty() ? 0 : inProgressLeft;
    const std::vector<JournalRecord>& open = unfinished.interrupted;
    if (open.empty()) {
        // Said only when no damage was named above, since a damaged record may itself be an
        // interrupted save. A save in progress does not hold the line back, and the code is then
        // still 4.
        if (unfinished.damaged.empty())
            std::fprintf(out, "%s\n",
                         qUtf8Printable(QCoreApplication::translate("CommandLine", "no interrupted save")));
        return success;
    }
    if (!complete && !rollBack) {
        for (const JournalRecord& save : unfinished.firsts)
            std::fprintf(out, "%s\n", qUtf8Printable(JournalPlan::description(save)));
        std::fprintf(out, "%s\n",
                     qUtf8Printable(QCoreApplication::translate(
                         "CommandLine",
                         "chronoscribe-cli recover --complete finishes it; chronoscribe-cli recover "
                         "--roll-back puts every photo back as it was")));
        return success;
    }
    // Saves that ran at the same time may share photos, whose spans then
    // tell which save's bytes they hold: completed in the order begun and
    // rolled back the other way, each photo is checked against what it holds
    // at that moment and left alone when it holds neither.
    // A recovery interrupted in turn stands for the first save of its chain.
    std::vector<size_t> order(open.size());
    // The order holds indexes rather than records because open[i] and firsts[i] belong together
    // and must stay paired. Three saves are taken as 0, 1, 2 to complete them and as 2, 1, 0 to
    // roll them back.
    std::iota(order.begin(), order.end(), size_t(0));
    if (rollBack)
        std::reverse(order.begin(), order.end());
    bool clean = true;
    for (const size_t i : order) {
        const JournalRecord& save = unfinished.firsts[i];
        // The photos and dates come from the first save of the chain, while the id handed along is
        // that of the interrupted record itself. The two differ when a recovery was interrupted.
        const JournalPlan plan = JournalPlan::make(
            save, complete ? JournalPlan::Goal::Complete : JournalPlan::Goal::RollBack, open[i].id);
        const JournalWriter::Outcome outcome = SaveExecution::applyPlan(
            journal, plan, QStringLiteral("recover %1 %2").arg(option).arg(save.id));
        // report stands on the left of && so that it runs for every save. The other way round, the
        // failures of later saves would go unnamed after the first one that was not clean.
        clean = JournalGate::report(plan, outcome, err) && clean;
        const int written = outcome.result.photosWritten;
        const QString line = complete
            ? QCoreApplication::translate("CommandLine", "completed save %1: %n photo(s) written", nullptr, written)
            : QCoreApplication::translate("CommandLine", "rolled back save %1: %n photo(s) written", nullptr, written);
        // translate fills in %n and leaves %1 for the id, which is that of the first save, the one
        // the listing described.
        std::fprintf(out, "%s\n", qUtf8Printable(line.arg(save.id)));
    }
    // A photo left alone or failed gives 1, even where damage or a save in progress would have
    // given 3 or 4.
    return clean ? success : 1;
}

// Lets go of one damaged record by the id it reads as. The journal's forget decides whether there
// is such a record to drop; its reason is printed and the code is 1 when it declines.
int RecoverCommand::forgetDamaged(const CommandArguments& arguments, FILE* out, FILE* err)
{
    bool numbered = false;
    const uint64_t id = arguments.value("--forget").toULongLong(&numbered);
    // The conversion fails for empty text, for anything but a decimal number and for one beyond 64
    // bits. These are bad arguments, so the journal is not touched.
    if (!numbered)
        return CommandLine::refuse(arguments, err);
    QString reason;
    if (!SaveJournal::standard().forget(id, &reason)) {
        std::fprintf(err, "chronoscribe-cli: %s\n", OneLineText::escapedUtf8(reason).constData());
        return 1;
    }
    std::fprintf(
        out, "%s\n",
        qUtf8Printable(
            QCoreApplication::translate("CommandLine", "forgot the damaged record that reads as save %1").arg(id)));
    return 0;
}

} // namespace chronoscribe
