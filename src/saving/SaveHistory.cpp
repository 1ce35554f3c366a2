#include "saving/SaveHistory.h"

#include "formats/FileNames.h"
#include "journal/JournalRenames.h"
#include "journal/JournalTexts.h"
#include "journal/SaveJournal.h"
#include "journal/UndoOrder.h"
#include "saving/SaveExecution.h"

#include <QCoreApplication>

#include <numeric>
#include <set>
#include <sys/stat.h>

namespace chronoscribe {

namespace {
// What the listing keeps of a save's photos as they go by: whether one is
// among the files asked for, and each folder once, by its bytes, with the
// first path met in it.
struct Seen {
    bool touches = false;
    std::vector<std::pair<QByteArray, QByteArray>> folders;

    void add(const QByteArray& path)
    {
        const QByteArray folder = path.left(std::max<qsizetype>(path.lastIndexOf('/'), 0));
        if (std::none_of(folders.begin(), folders.end(), [&](const auto& f) { return f.first == folder; }))
            folders.push_back({folder, path});
    }
    QStringList shownFolders() const
    {
        QStringList shown;
        for (const auto& [folder, path] : folders) {
            const QString name = JournalPhoto::displayFolder(path);
            if (!shown.contains(name))
                shown << name;
        }
        return shown;
    }
};
}

// Frame by frame: a journal of many large saves is never held with its photos.
std::vector<JournalSummary> SaveHistory::touching(const QStringList& paths, QString* reason)
{
    std::set<std::pair<uint64_t, uint64_t>> files;
    std::set<QByteArray> names;
    for (const QString& path : paths) {
        const QByteArray name = FileNames::encode(path);
        names.insert(name);
        struct stat st {};
        if (::stat(name.constData(), &st) == 0)
            files.insert({uint64_t(st.st_dev), uint64_t(st.st_ino)});
    }
    std::map<uint64_t, Seen> seen;
    const auto visit = [&](const JournalRecord& record, const JournalPhoto& photo) {
        Seen& save = seen[record.id];
        save.touches = save.touches || files.count({photo.device, photo.inode}) || names.count(photo.path);
        save.add(photo.path);
    };
    // A save stopped part-way is seen again as the files it wrote alone.
    const auto again = [&](const SaveJournal& journal, uint64_t id) {
        seen[id] = {};
        if (const std::optional<JournalRecord> whole = journal.record(id)) {
            for (const JournalPhoto& photo : whole->photos)
                visit(*whole, photo);
        }
    };
    std::vector<JournalSummary> found;
    const SaveJournal journal = SaveJournal::standard();
    const std::vector<JournalRecord> records = journal.outline(reason, visit);
    std::set<uint64_t> inProgress;
    for (const JournalRecord& record : journal.unfinished().inProgress)
        inProgress.insert(record.id);
    const UndoOrder order(records);
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        if (it->writtenInPart && seen[it->id].touches)
            again(journal, it->id);
        const auto save = seen.find(it->id);
        if (save == seen.end() || !save->second.touches)
            continue;
        found.push_back(JournalSummary::of(*it, !it->finished && inProgress.count(it->id) > 0));
        found.back().undone = order.isUndone(it->id);
        found.back().folders = save->second.shownFolders();
    }
    return found;
}

namespace {
void addProblems(const JournalPlan& plan, const JournalWriter::Outcome& outcome, SaveHistory::Report* report)
{
    report->photosWritten += outcome.result.photosWritten;
    for (const JournalPlan::Photo* photo : plan.leftAlone())
        report->problems << QStringLiteral("%1: %2").arg(photo->change.displayPath(), photo->reason);
    for (const JournalWriter::Failure& failure : outcome.result.failures)
        report->problems << QStringLiteral("%1: %2").arg(FileNames::decode(failure.path), failure.reason);
    if (!outcome.journalReason.isEmpty())
        report->problems << outcome.journalReason;
}
}

namespace {
// The newest save after the undone one, not undone itself, that wrote any
// photo the undo left as it is.
uint64_t laterSaveOf(const SaveJournal& journal, const JournalPlan& plan)
{
    std::set<std::pair<uint64_t, uint64_t>> left;
    for (const JournalPlan::Photo* photo : plan.leftAlone())
        left.insert({photo->change.device, photo->change.inode});
    if (left.empty())
        return 0;
    const std::vector<JournalRecord> records = journal.records();
    const UndoOrder order(records);
    for (auto it = records.rbegin(); it != records.rend() && it->id > plan.saveId(); ++it) {
        if (order.isUndone(it->id) || it->wroteNothing || !it->finished)
            continue;
        const bool touches = std::any_of(it->photos.begin(), it->photos.end(), [&](const JournalPhoto& photo) {
            return left.count({photo.device, photo.inode}) > 0;
        });
        if (touches)
            return it->id;
    }
    return 0;
}
}

namespace {
// The renames of the plan that were made: each but those a failure names.
std::vector<std::pair<QString, QString>> renamedBy(const JournalPlan& plan, const JournalWriter::Outcome& outcome)
{
    std::vector<std::pair<QString, QString>> renamed;
    if (!outcome.saveId)
        return renamed;
    std::set<QByteArray> failed;
    for (const JournalWriter::Failure& failure : outcome.result.failures)
        failed.insert(failure.path);
    for (const JournalRename& rename : plan.renames()) {
        if (!failed.count(rename.fromPath()))
            renamed.emplace_back(FileNames::decode(rename.fromPath()), FileNames::decode(rename.toPath()));
    }
    return renamed;
}
}

namespace {
// Each file of an interrupted rename that now has the name the goal wants,
// from the other name: a window may show it under either, as the save had
// got to it or not.
std::vector<std::pair<QString, QString>> arrivedRenames(const JournalRecord& save, JournalPlan::Goal goal)
{
    std::vector<std::pair<QString, QString>> arrived;
    for (const JournalRename& recorded : save.renames) {
        const JournalRename rename = goal == JournalPlan::Goal::Complete ? recorded : recorded.reversed();
        struct stat st {};
        if (::lstat(rename.toPath().constData(), &st) == 0 && uint64_t(st.st_dev) == rename.device
            && uint64_t(st.st_ino) == rename.inode)
            arrived.emplace_back(FileNames::decode(rename.fromPath()), FileNames::decode(rename.toPath()));
    }
    return arrived;
}
}

SaveHistory::Report SaveHistory::undo(uint64_t id)
{
    Report report;
    SaveJournal journal = SaveJournal::standard();
    QString reason;
    const std::vector<JournalRecord> open = journal.interrupted(&reason);
    if (reason.isEmpty() && !open.empty())
        reason = JournalTexts::unresolvedSave(open.front().id);
    const std::optional<JournalRecord> save = reason.isEmpty() ? journal.record(id, &reason) : std::nullopt;
    if (!save) {
        report.problems << (reason.isEmpty() ? JournalTexts::saveUnknown(id) : reason);
        return report;
    }
    // Unfinished and not interrupted: its writer is still at it.
    if (!save->finished) {
        report.problems << JournalTexts::saveInProgress(id);
        return report;
    }
    if (const uint64_t later = JournalRenames::laterSaveInTheWay(journal, *save)) {
        report.problems << JournalRenames::wholeOrNotAtAll();
        report.laterSave = later;
        return report;
    }
    const JournalPlan plan = JournalPlan::make(*save, JournalPlan::Goal::Undo);
    const JournalWriter::Outcome outcome = SaveExecution::applyPlan(journal, plan, UndoOrder::undoCommand(id));
    addProblems(plan, outcome, &report);
    report.laterSave = laterSaveOf(journal, plan);
    report.renamed = renamedBy(plan, outcome);
    return report;
}

std::vector<JournalRecord> SaveHistory::interrupted()
{
    return SaveJournal::standard().unfinished().firsts;
}

SaveHistory::Report SaveHistory::resolve(JournalPlan::Goal goal)
{
    Report report;
    SaveJournal journal = SaveJournal::standard();
    const SaveJournal::Unfinished open = journal.unfinished();
    // Completed in the order begun, rolled back the other way round; a
    // recovery interrupted in turn stands for the first save of its chain.
    std::vector<size_t> order(open.interrupted.size());
    std::iota(order.begin(), order.end(), size_t(0));
    if (goal == JournalPlan::Goal::RollBack)
        std::reverse(order.begin(), order.end());
    const QString name = goal == JournalPlan::Goal::Complete ? QStringLiteral("recover --complete %1")
                                                             : QStringLiteral("recover --roll-back %1");
    for (const size_t i : order) {
        const JournalRecord& save = open.firsts[i];
        const JournalPlan plan = JournalPlan::make(save, goal, open.interrupted[i].id);
        const JournalWriter::Outcome outcome = SaveExecution::applyPlan(journal, plan, name.arg(save.id));
        addProblems(plan, outcome, &report);
        const auto renamed = arrivedRenames(save, goal);
        report.renamed.insert(report.renamed.end(), renamed.begin(), renamed.end());
    }
    return report;
}

} // namespace chronoscribe
