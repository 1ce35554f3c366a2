/*
 * Finds where each file a save renamed is now, by device and inode, and works out from that what
 * would have to move. Plan entries are built one rename at a time, the check for new names ends by
 * flushing the folders, and the search for a later save compares the files and names two saves
 * touched. The disk is looked at afresh on each call and no result is kept, so an answer holds
 * only until something else moves a file.
 */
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

// A symbolic link put under the name is not followed, so it does not pass for the file it points
// to. A path that can't be looked up counts as not leading there.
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
    // The old name is tried only when the new one fails, so a file hard-linked under both counts
    // as renamed.
    const bool atOld = !atNew && leadsTo(rename.fromPath(), rename);
    photo.change.path = atOld ? rename.fromPath() : rename.toPath();
    photo.found = atNew ? Found::New : atOld ? Found::Old : Found::Missing;
    if (photo.found == Found::Missing) {
        photo.reason = elsewhere();
        return photo;
    }
    const bool toOld = goal != JournalPlan::Goal::Complete;
    // A move is needed only when the file is at the other end: an undo (toOld) of a file at its
    // new name gets the reversed rename, a completion of one still at its old name gets the rename
    // itself. In the two other cases the file is already where the goal wants it and `move` stays
    // empty.
    if (toOld == atNew)
        photo.move = toOld ? rename.reversed() : rename;
    photo.write = photo.move.has_value();
    return photo;
}

// The files a save wrote or renamed, and the names it knew them by: a file a
// later save rewrote whole (dates added) has another inode under its name.
struct Touched {
    std::set<File> files;
    std::set<QByteArray> names;

    explicit Touched(const JournalRecord& record)
    {
        for (const JournalPhoto& photo : record.photos) {
            files.insert({photo.device, photo.inode});
            names.insert(photo.path);
        }
        for (const JournalRename& rename : record.renames) {
            files.insert({rename.device, rename.inode});
            names.insert(rename.fromPath());
            names.insert(rename.toPath());
        }
    }

    bool meets(const Touched& other) const
    {
        return std::any_of(other.files.begin(), other.files.end(), [&](const File& f) { return files.count(f); })
            || std::any_of(other.names.begin(), other.names.end(), [&](const QByteArray& n) { return names.count(n); });
    }
};
}

// Entries keep the order of the record's renames, and a file found under neither name still gets
// one, with its reason.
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
    // A name is an entry of its folder, so it is the folder that is flushed, and the set does this
    // once however many files it holds. This starts only after every file was found at its new
    // name.
    for (const QByteArray& folder : folders) {
        const FileDescriptor dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!dir.valid() || DiskCalls::current().fdatasync(dir.get()) != 0)
            return false;
    }
    return true;
}

uint64_t JournalRenames::laterSaveInTheWay(const std::vector<JournalRecord>& records, const JournalRecord& save)
{
    const Touched touched(save);
    const UndoOrder order(records);
    // Walks from the newest record back and stops at `save` itself, which relies on the ids rising
    // through the list.
    for (auto it = records.rbegin(); it != records.rend() && it->id > save.id; ++it) {
        // Two saves that rename nothing don't take names from each other, so they never block one
        // another here.
        if (save.renames.empty() && it->renames.empty())
            continue;
        // Undos and redos stand for the saves they step over, which are
        // looked at themselves as undone or not.
        if (!it->finished || it->wroteNothing || order.isUndone(it->id) || it->resolves != 0
            || UndoOrder::undoneBy(it->command) != 0 || UndoOrder::redoneBy(it->command) != 0
            || it->command.startsWith(QLatin1String("recover")))
            continue;
        if (touched.meets(Touched(*it)))
            return it->id;
    }
    return 0;
}

uint64_t JournalRenames::laterSaveInTheWay(const SaveJournal& journal, const JournalRecord& save)
{
    // The outline has no renames but does carry `renaming`, which is enough to tell whether the
    // full records need reading at all.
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

// Both places in the text take the same number, as arg() fills every occurrence of the marker.
QString JournalRenames::laterSaveText(uint64_t later)
{
    return QCoreApplication::translate("SaveJournal", "Save %1 changed these photos later. Undo save %1 first.")
        .arg(later);
}

} // namespace chronoscribe
