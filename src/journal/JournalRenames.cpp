#include "journal/JournalRenames.h"

#include "disk/DiskCalls.h"
#include "disk/FileDescriptor.h"
#include "journal/SaveJournal.h"

#include <QCoreApplication>

#include <algorithm>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <utility>

namespace chronoscribe {

namespace {
using File = std::pair<uint64_t, uint64_t>;

bool leadsTo(const QByteArray& path, const JournalRename& rename)
{
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0 && uint64_t(st.st_dev) == rename.device
        && uint64_t(st.st_ino) == rename.inode;
}

QString elsewhere()
{
    return QCoreApplication::translate("SaveJournal",
                                       "It has neither its old nor its new name: another program renamed, moved or "
                                       "removed it since the save.");
}

JournalPlan::Photo examineOne(const JournalRename& rename, JournalPlan::Goal goal)
{
    using Found = JournalPlan::Found;
    JournalPlan::Photo photo;
    photo.change.device = rename.device;
    photo.change.inode = rename.inode;
    const bool atNew = leadsTo(rename.toPath(), rename);
    const bool atOld = !atNew && leadsTo(rename.fromPath(), rename);
    photo.change.path = atOld ? rename.fromPath() : rename.toPath();
    photo.found = atNew ? Found::New : atOld ? Found::Old : Found::Missing;
    if (photo.found == Found::Missing) {
        photo.reason = elsewhere();
        return photo;
    }
    const bool toOld = goal != JournalPlan::Goal::Complete;
    if (toOld == atNew)
        photo.move = toOld ? rename.reversed() : rename;
    photo.write = photo.move.has_value();
    return photo;
}

std::set<File> filesOf(const JournalRecord& record)
{
    std::set<File> files;
    for (const JournalPhoto& photo : record.photos)
        files.insert({photo.device, photo.inode});
    for (const JournalRename& rename : record.renames)
        files.insert({rename.device, rename.inode});
    return files;
}
}

std::vector<JournalPlan::Photo> JournalRenames::examine(const JournalRecord& record, JournalPlan::Goal goal)
{
    std::vector<JournalPlan::Photo> photos;
    photos.reserve(record.renames.size());
    for (const JournalRename& rename : record.renames)
        photos.push_back(examineOne(rename, goal));
    return photos;
}

bool JournalRenames::atNewNames(const JournalRecord& record)
{
    std::set<QByteArray> folders;
    for (const JournalRename& rename : record.renames) {
        if (!leadsTo(rename.toPath(), rename))
            return false;
        folders.insert(rename.folder);
    }
    for (const QByteArray& folder : folders) {
        const FileDescriptor dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!dir.valid() || DiskCalls::current().fdatasync(dir.get()) != 0)
            return false;
    }
    return true;
}

uint64_t JournalRenames::laterSaveInTheWay(const std::vector<JournalRecord>& records, const JournalRecord& save)
{
    const std::set<File> files = filesOf(save);
    const UndoOrder order(records);
    for (auto it = records.rbegin(); it != records.rend() && it->id > save.id; ++it) {
        if (save.renames.empty() && it->renames.empty())
            continue;
        // Undos and redos stand for the saves they step over, which are
        // looked at themselves as undone or not.
        if (!it->finished || it->wroteNothing || order.isUndone(it->id) || it->resolves != 0
            || UndoOrder::undoneBy(it->command) != 0 || UndoOrder::redoneBy(it->command) != 0
            || it->command.startsWith(QLatin1String("recover")))
            continue;
        const std::set<File> theirs = filesOf(*it);
        for (const File& file : theirs) {
            if (files.count(file))
                return it->id;
        }
    }
    return 0;
}

uint64_t JournalRenames::laterSaveInTheWay(const SaveJournal& journal, const JournalRecord& save)
{
    const std::vector<JournalRecord> outline = journal.outline();
    const bool renames = !save.renames.empty()
        || std::any_of(outline.begin(), outline.end(),
                       [&](const JournalRecord& r) { return r.id > save.id && r.renaming; });
    return renames ? laterSaveInTheWay(journal.records(), save) : 0;
}

QString JournalRenames::wholeOrNotAtAll()
{
    return QCoreApplication::translate("SaveJournal",
                                       "Names after dates are put back all together or not at all, in the order "
                                       "the saves were made.");
}

QString JournalRenames::laterSaveText(uint64_t later)
{
    return QCoreApplication::translate("SaveJournal", "Save %1 changed these photos later. Undo save %1 first.")
        .arg(later);
}

} // namespace chronoscribe
