/*
 * Stands between the writing commands and the save journal. Before a command writes, refusal
 * prepares the journal and gives back an exit code that the command returns as it is, 0 meaning go
 * on. After an undo or a recovery, report turns the plan and the outcome into lines on err and
 * boils them down to one bool for the caller's own exit code.
 */
#include "cli/JournalGate.h"

#include "cli/output/FailureLine.h"
#include "cli/output/OneLineText.h"
#include "formats/FileNames.h"
#include "journal/JournalTexts.h"
#include "journal/SaveJournal.h"

#include <QCoreApplication>

namespace chronoscribe {

int JournalGate::refusal(FILE* err)
{
    std::vector<JournalRecord> open;
    std::vector<JournalFormat::Damage> damaged;
    QString reason;
    // When prepare fails only reason is used; neither list is looked at.
    if (!SaveJournal::standard().prepare(&reason, &open, &damaged)) {
        std::fprintf(
            err, "chronoscribe-cli: %s\n",
            OneLineText::escapedUtf8(QCoreApplication::translate("CommandLine", "nothing was written: %1").arg(reason))
                .constData());
        return 1;
    }
    // With both lists filled the interrupted save below is the one named, and damage refuses by
    // itself only once open is empty. Either way the code is 3 and one record is named, the front
    // one.
    if (open.empty() && !damaged.empty()) {
        std::fprintf(err, "chronoscribe-cli: %s\n",
                     OneLineText::escapedUtf8(JournalTexts::damagedRecord(damaged.front().readsAs)).constData());
        return 3;
    }
    if (open.empty())
        return 0;
    const JournalRecord& save = open.front();
    std::fprintf(err, "chronoscribe-cli: %s\n",
                 OneLineText::escapedUtf8(
                     QCoreApplication::translate("CommandLine",
                                                 "nothing was written: save %1 (%2) was interrupted and is not "
                                                 "resolved; run chronoscribe-cli recover to see it, then "
                                                 "chronoscribe-cli recover --complete or chronoscribe-cli recover "
                                                 "--roll-back")
                         .arg(QString::number(save.id), save.command))
                     .constData());
    // Both values go in through a single arg call, so a %1 or %2 inside the recorded command is
    // printed and not filled in.
    return 3;
}

QByteArray JournalGate::pathText(const QByteArray& path)
{
    return OneLineText::escapedPath(FileNames::decode(path));
}

bool JournalGate::report(const JournalPlan& plan, const JournalWriter::Outcome& outcome, FILE* err)
{
    for (const JournalPlan::Photo* photo : plan.leftAlone())
        std::fprintf(err, "%s\n",
                     FailureLine::of(FileNames::decode(photo->change.path),
                                     QCoreApplication::translate("CommandLine", "left as it is: %1").arg(photo->reason))
                         .constData());
    // The note is built inside the printf call because the buffer behind qUtf8Printable lives only
    // until that statement ends.
    for (const JournalWriter::Failure& failure : outcome.result.failures)
        std::fprintf(err, "%s%s\n", FailureLine::of(FileNames::decode(failure.path), failure.reason).constData(),
                     failure.partlyWritten ? qUtf8Printable(
                         QLatin1Char(' ')
                         + QCoreApplication::translate("CommandLine",
                                                       "(the save is left unfinished: see chronoscribe-cli recover)"))
                                           : "");
    if (!outcome.journalReason.isEmpty())
        std::fprintf(err, "chronoscribe-cli: %s\n", OneLineText::escapedUtf8(outcome.journalReason).constData());
    // A photo left alone counts against the result just as a failed write does, so a plan that
    // wrote nine photos and left one alone still gives false.
    return plan.leftAlone().empty() && outcome.result.failures.empty() && outcome.journalReason.isEmpty();
}

} // namespace chronoscribe
