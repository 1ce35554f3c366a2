#include "journal/SaveJournal.h"

#include "disk/FileDescriptor.h"
#include "disk/PositionedIO.h"
#include "journal/JournalFormat.h"
#include "journal/JournalPlan.h"
#include "journal/JournalTexts.h"
#include "journal/SaveLiveLock.h"
#include "journal/UndoOrder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace chronoscribe {

namespace {
constexpr char journalName[] = "journal";
constexpr char lockName[] = "lock";
constexpr char rewriteName[] = "journal.new";
constexpr int fileFlags = O_CLOEXEC | O_NOFOLLOW | O_NOCTTY;

bool readAll(int fd, QByteArray* into)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return false;
    // Read straight into a buffer of the file's size and a little more, so
    // that a journal of megabytes is neither copied nor grown piece by piece.
    into->resize(qsizetype(st.st_size) + (1 << 16));
    qsizetype have = 0;
    for (;;) {
        if (have == into->size())
            into->resize(2 * have);
        const ssize_t n = ::pread(fd, into->data() + have, size_t(into->size() - have), off_t(have));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        have += n;
    }
    into->truncate(have);
    return true;
}

bool writeAll(int fd, QByteArrayView bytes, off_t at)
{
    return PositionedIO::writeAt(fd, bytes.data(), size_t(bytes.size()), uint64_t(at));
}

// Makes every missing folder of the path, 0700 as state folders are meant to
// be, and flushes the entry of each one made into its parent.
bool makeFolders(const QByteArray& path)
{
    for (qsizetype end = 1; end <= path.size(); ++end) {
        if (end < path.size() && path[end] != '/')
            continue;
        const QByteArray folder = path.left(end);
        if (::mkdir(folder.constData(), 0700) != 0) {
            if (errno != EEXIST)
                return false;
            continue;
        }
        const qsizetype slash = folder.lastIndexOf('/');
        const QByteArray parent = slash > 0 ? folder.left(slash) : QByteArray("/");
        const FileDescriptor parentFd(::open(parent.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!parentFd.valid() || ::fsync(parentFd.get()) != 0)
            return false;
    }
    return true;
}

// Records name the files an undo writes into, so the journal is trusted only
// in a folder of the user's own that nobody else may write to. Empty when it
// is; otherwise why not.
QString untrustedFolder(int folderFd)
{
    struct stat st {};
    if (::fstat(folderFd, &st) != 0)
        return JournalTexts::systemReason(errno);
    if (st.st_uid != ::geteuid())
        return JournalTexts::notTheUsersOwn();
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return JournalTexts::writableByOthers();
    return {};
}

// The saves with their photos, read again under the lock held: the journal
// is opened for writing in outline only, and frames may have been appended
// since.
std::optional<JournalFormat::Contents> readWhole(int fd)
{
    QByteArray bytes;
    if (!readAll(fd, &bytes))
        return std::nullopt;
    return JournalFormat::read(bytes);
}

std::optional<JournalFormat::Contents> readFrames(int fd, qsizetype size,
                                                  JournalFormat::Detail detail = JournalFormat::Detail::Outline,
                                                  uint64_t wholeId = 0,
                                                  const JournalFormat::PhotoVisitor& visitor = {})
{
    return JournalFormat::readOutline(
        size,
        [fd](qsizetype at, qsizetype length, QByteArray* bytes) {
            bytes->resize(length);
            if (PositionedIO::readAt(fd, bytes->data(), size_t(length), uint64_t(at)))
                return true;
            // A journal that ends before its size is unreadable like any failed read.
            if (errno == 0)
                errno = EIO;
            return false;
        },
        detail, wholeId, visitor);
}

bool isTornHeader(const QByteArray& bytes)
{
    return bytes.size() < JournalFormat::headerLength && JournalFormat::header().startsWith(bytes);
}

// Sorts the unfinished saves of `records` by whether their writer still
// holds them. False with errno set when the locks cannot be asked.
bool sortUnfinished(int folderFd, const std::vector<JournalRecord>& all, SaveJournal::Unfinished* into)
{
    std::vector<JournalRecord> records;
    std::copy_if(all.begin(), all.end(), std::back_inserter(records),
                 [](const JournalRecord& record) { return !record.finished; });
    std::vector<uint64_t> ids;
    for (const JournalRecord& record : records)
        ids.push_back(record.id);
    std::vector<bool> live;
    if (!SaveLiveLock::held(folderFd, ids, &live))
        return false;
    for (size_t i = 0; i < records.size(); ++i)
        (live[i] ? into->inProgress : into->interrupted).push_back(std::move(records[i]));
    return true;
}

// A recovery names the save it resolves; ids only grow, so a forged loop
// cannot hold the walk.
const JournalRecord& firstOfChain(const std::vector<JournalRecord>& all, const JournalRecord& tip)
{
    const JournalRecord* at = &tip;
    while (at->resolves != 0 && at->resolves < at->id) {
        const uint64_t wanted = at->resolves;
        const auto found = std::find_if(all.begin(), all.end(), [&](const JournalRecord& r) { return r.id == wanted; });
        if (found == all.end())
            break;
        at = &*found;
    }
    return *at;
}

void addFirsts(const std::vector<JournalRecord>& all, SaveJournal::Unfinished* open)
{
    open->firsts.clear();
    for (const JournalRecord& tip : open->interrupted)
        open->firsts.push_back(firstOfChain(all, tip));
}

std::vector<JournalFormat::Damage> unsettled(const std::vector<JournalFormat::Damage>& damage)
{
    std::vector<JournalFormat::Damage> open;
    std::copy_if(damage.begin(), damage.end(), std::back_inserter(open),
                 [](const JournalFormat::Damage& d) { return !d.settled; });
    return open;
}
}

struct SaveJournal::Open {
    FileDescriptor folder;
    FileDescriptor lock;
    FileDescriptor file;
    JournalFormat::Contents contents;
};

SaveJournal::SaveJournal(QString folder, JournalRetention retention)
    : m_folder(std::move(folder)), m_retention(retention)
{
}

SaveJournal::~SaveJournal() = default;

QString SaveJournal::defaultFolder()
{
    // Relative values are to be ignored, as if unset.
    QString state = QFile::decodeName(qgetenv("XDG_STATE_HOME"));
    if (!QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(state + QStringLiteral("/chronoscribe"));
}

SaveJournal SaveJournal::standard()
{
    return SaveJournal(defaultFolder(), JournalRetention::standard());
}

QString SaveJournal::unusable(int error) const
{
    return JournalTexts::journalUnusable(QDir::toNativeSeparators(m_folder), JournalTexts::systemReason(error));
}

QString SaveJournal::unreadable(int error) const
{
    return JournalTexts::journalUnreadable(QDir::toNativeSeparators(m_folder), JournalTexts::systemReason(error));
}

// Locks the journal, makes it when it is missing and cuts off a torn tail, so
// that the next frame follows the last whole one.
bool SaveJournal::openForWriting(Open* journal, QString* reason)
{
    const QByteArray folder = QFile::encodeName(QDir::cleanPath(QDir(m_folder).absolutePath()));
    if (!makeFolders(folder)) {
        *reason = unusable(errno);
        return false;
    }
    journal->folder.reset(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!journal->folder.valid()) {
        *reason = unusable(errno);
        return false;
    }
    if (const QString untrusted = untrustedFolder(journal->folder.get()); !untrusted.isEmpty()) {
        *reason = JournalTexts::journalUnusable(QDir::toNativeSeparators(m_folder), untrusted);
        return false;
    }
    const int dir = journal->folder.get();
    journal->lock.reset(::openat(dir, lockName, O_RDWR | O_CREAT | fileFlags, 0600));
    if (!journal->lock.valid() || ::flock(journal->lock.get(), LOCK_EX) != 0) {
        *reason = unusable(errno);
        return false;
    }
    bool made = true;
    journal->file.reset(::openat(dir, journalName, O_RDWR | O_CREAT | O_EXCL | fileFlags, 0600));
    if (!journal->file.valid() && errno == EEXIST) {
        made = false;
        journal->file.reset(::openat(dir, journalName, O_RDWR | fileFlags));
    }
    struct stat st {};
    if (!journal->file.valid() || ::fstat(journal->file.get(), &st) != 0) {
        *reason = unusable(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        *reason = unusable(EINVAL);
        return false;
    }
    const int fd = journal->file.get();
    std::optional<JournalFormat::Contents> outline = readFrames(fd, qsizetype(st.st_size));
    if (!outline) {
        *reason = unusable(errno);
        return false;
    }
    journal->contents = std::move(*outline);
    if (!journal->contents.headerValid) {
        QByteArray bytes;
        // Only a header torn by a crash is started again; anything else under
        // the journal's name is not ours to overwrite.
        if (qsizetype(st.st_size) >= JournalFormat::headerLength || !readAll(fd, &bytes) || !isTornHeader(bytes)) {
            *reason = unusable(EBADMSG);
            return false;
        }
        if (::ftruncate(journal->file.get(), 0) != 0 || !writeAll(journal->file.get(), JournalFormat::header(), 0)
            || ::fdatasync(journal->file.get()) != 0 || (made && ::fsync(dir) != 0)) {
            *reason = unusable(errno);
            return false;
        }
        journal->contents.validEnd = JournalFormat::headerLength;
        journal->contents.headerValid = true;
    } else if (journal->contents.validEnd < qsizetype(st.st_size)
               && ::ftruncate(journal->file.get(), off_t(journal->contents.validEnd)) != 0) {
        *reason = unusable(errno);
        return false;
    }
    return true;
}

// A frame may come in two pieces, written one after the other, and another
// frame may follow them in the same flush.
bool SaveJournal::appendFrame(Open& journal, const QByteArray& frame, QString* reason, const QByteArray& tail,
                              const QByteArray& next)
{
    const int fd = journal.file.get();
    const off_t at = off_t(journal.contents.validEnd);
    const off_t nextAt = at + off_t(frame.size() + tail.size());
    if (!writeAll(fd, frame, at) || (!tail.isEmpty() && !writeAll(fd, tail, at + off_t(frame.size())))
        || (!next.isEmpty() && !writeAll(fd, next, nextAt)) || ::fdatasync(fd) != 0) {
        const int error = errno;
        // A frame that did not reach the disk whole must not be read later;
        // its checksum keeps it out in any case.
        (void)::ftruncate(fd, at);
        *reason = unusable(error);
        return false;
    }
    journal.contents.validEnd += frame.size() + tail.size() + next.size();
    return true;
}

// Under the journal's lock no save can begin or finish, so what the locks
// say matches what the journal holds.
bool SaveJournal::prepare(QString* reason, std::vector<JournalRecord>* interrupted,
                          std::vector<JournalFormat::Damage>* damaged)
{
    Open journal;
    Unfinished open;
    if (!openAndSort(&journal, &open, reason))
        return false;
    if (damaged)
        *damaged = unsettled(journal.contents.damage);
    if (interrupted)
        *interrupted = std::move(open.interrupted);
    return true;
}

// Opens the journal for writing and sorts its unfinished saves, those
// interrupted read whole, after marking finished each one whose photos all
// hold its new dates. Under the journal's lock no save can begin or finish,
// so what the locks say matches what the journal holds.
bool SaveJournal::openAndSort(Open* journal, Unfinished* open, QString* reason)
{
    if (!openForWriting(journal, reason))
        return false;
    if (!sortUnfinished(journal->folder.get(), journal->contents.records, open)) {
        *reason = unusable(errno);
        return false;
    }
    return open->interrupted.empty() || settleWritten(*journal, *open, reason);
}

// A save whose finish mark failed, or that was interrupted after its last
// write, has every photo where it wanted it: the photos' own bytes say so,
// and its record is finished instead of standing in the way.
bool SaveJournal::settleWritten(Open& journal, Unfinished& open, QString* reason)
{
    std::optional<JournalFormat::Contents> whole = readWhole(journal.file.get());
    if (!whole) {
        *reason = unusable(errno);
        return false;
    }
    std::vector<JournalRecord> still;
    for (const JournalRecord& outline : open.interrupted) {
        const auto found = std::find_if(whole->records.begin(), whole->records.end(),
                                        [&](const JournalRecord& r) { return r.id == outline.id; });
        if (found == whole->records.end())
            continue;
        if (JournalPlan::holdsNewDates(*found) && appendFrame(journal, JournalFormat::finishFrame(found->id), reason)) {
            found->finished = true;
            continue;
        }
        still.push_back(*found);
    }
    open.interrupted = std::move(still);
    addFirsts(whole->records, &open);
    return true;
}

std::optional<uint64_t> SaveJournal::begin(const QString& command, std::vector<JournalPhoto> photos, SaveLiveLock& live,
                                           QString* reason, uint64_t resolves)
{
    Open journal;
    if (!openForWriting(&journal, reason))
        return std::nullopt;
    JournalFormat::PhotoBytes bytes;
    bytes.append(photos);
    return beginOpen(journal, command, bytes, live, reason, resolves);
}

std::optional<uint64_t> SaveJournal::beginUnlessInterrupted(const QString& command, std::vector<JournalPhoto> photos,
                                                            SaveLiveLock& live, QString* reason, uint64_t* unresolved)
{
    JournalFormat::PhotoBytes bytes;
    bytes.append(photos);
    photos.clear();
    return beginUnlessInterrupted(command, bytes, live, reason, unresolved);
}

std::optional<uint64_t> SaveJournal::beginUnlessInterrupted(const QString& command,
                                                            const JournalFormat::PhotoBytes& photos, SaveLiveLock& live,
                                                            QString* reason, uint64_t* unresolved)
{
    Open journal;
    Unfinished open;
    if (!openAndSort(&journal, &open, reason) || refuseUnresolved(journal, open, reason, unresolved))
        return std::nullopt;
    return beginOpen(journal, command, photos, live, reason, 0);
}

// True, with the reason, while an interrupted save or a damaged record that
// may be one is in the way.
bool SaveJournal::refuseUnresolved(Open& journal, Unfinished& open, QString* reason, uint64_t* unresolved)
{
    if (!open.interrupted.empty()) {
        *unresolved = open.interrupted.front().id;
        *reason = JournalTexts::unresolvedSave(*unresolved);
        return true;
    }
    if (const auto damaged = unsettled(journal.contents.damage); !damaged.empty()) {
        *unresolved = damaged.front().readsAs;
        *reason = JournalTexts::damagedRecord(damaged.front().readsAs);
        return true;
    }
    return false;
}

std::optional<uint64_t> SaveJournal::beginRenames(const QString& command, const std::vector<JournalRename>& renames,
                                                  SaveLiveLock& live, QString* reason, uint64_t resolves,
                                                  uint64_t* unresolved)
{
    Open journal;
    Unfinished open;
    if (unresolved ? !openAndSort(&journal, &open, reason) || refuseUnresolved(journal, open, reason, unresolved)
                   : !openForWriting(&journal, reason))
        return std::nullopt;
    return beginOpen(journal, command, {}, live, reason, resolves, renames);
}

// The lock is taken before the record is appended, so no reader can see the
// record of a running save without its lock.
std::optional<uint64_t> SaveJournal::beginOpen(Open& journal, const QString& command,
                                               const JournalFormat::PhotoBytes& photos, SaveLiveLock& live,
                                               QString* reason, uint64_t resolves,
                                               const std::vector<JournalRename>& renames)
{
    JournalRecord record;
    for (const JournalRecord& earlier : journal.contents.records)
        record.id = std::max(record.id, earlier.id);
    ++record.id;
    record.timeMs = QDateTime::currentMSecsSinceEpoch();
    record.command = command;
    record.resolves = resolves;
    record.renames = renames;
    record.renaming = !renames.empty();
    const QByteArray head = JournalFormat::beginFrameHead(record, photos);
    // A frame longer than a reader takes would be read as damage: the save
    // would stand unrecorded.
    const bool rewriteTooLong = std::any_of(photos.rewrites.begin(), photos.rewrites.end(), [](const QByteArray& body) {
        return body.size() + 8 > qsizetype(JournalFormat::maxPayload);
    });
    if (head.size() - JournalFormat::frameHeaderLength + photos.bytes.size() > JournalFormat::maxPayload
        || rewriteTooLong) {
        *reason = unusable(EFBIG);
        return std::nullopt;
    }
    if (!live.take(journal.folder.get(), record.id)) {
        *reason = unusable(errno);
        return std::nullopt;
    }
    // The span kinds' and the rewritten files' frames go in the same append:
    // a crash leaves the save recorded whole or, torn, not at all.
    if (!appendFrame(journal, head, reason, photos.bytes, JournalFormat::followingFrames(record.id, photos))) {
        live.release();
        return std::nullopt;
    }
    return record.id;
}

bool SaveJournal::markFinished(uint64_t id, QString* reason, bool wroteNothing)
{
    Open journal;
    if (!openForWriting(&journal, reason))
        return false;
    auto& records = journal.contents.records;
    const auto found = std::find_if(records.begin(), records.end(), [&](const JournalRecord& r) { return r.id == id; });
    if (found == records.end()) {
        *reason = JournalTexts::saveUnknown(id);
        return false;
    }
    if (!appendFrame(journal, JournalFormat::finishFrame(id, wroteNothing), reason))
        return false;
    found->finished = true;
    found->wroteNothing = wroteNothing;
    // A rewrite costs flushes of its own, so it waits until there is a tenth
    // of the kept saves to drop. It is no failure of this save when it fails.
    QString pruneReason;
    pruneJournal(journal, QDateTime::currentMSecsSinceEpoch(), size_t(std::max<int64_t>(1, m_retention.saves / 10)),
                 &pruneReason);
    return true;
}

bool SaveJournal::markWritten(uint64_t id, int photos, const std::vector<bool>& written, QString* reason)
{
    Open journal;
    return openForWriting(&journal, reason)
        && appendFrame(journal, JournalFormat::writtenFrame(id, photos, written), reason);
}

bool SaveJournal::forget(uint64_t readsAs, QString* reason)
{
    Open journal;
    if (!openForWriting(&journal, reason))
        return false;
    const std::vector<JournalFormat::Damage> damaged = unsettled(journal.contents.damage);
    if (std::none_of(damaged.begin(), damaged.end(), [&](const auto& d) { return d.readsAs == readsAs; })) {
        *reason = JournalTexts::noDamagedRecord(readsAs);
        return false;
    }
    return appendFrame(journal, JournalFormat::forgetFrame(readsAs), reason);
}

bool SaveJournal::prune(int64_t nowMs, QString* reason)
{
    Open journal;
    return openForWriting(&journal, reason) && pruneJournal(journal, nowMs, 1, reason);
}

bool SaveJournal::pruneJournal(Open& journal, int64_t nowMs, size_t atLeast, QString* reason)
{
    // A rewrite keeps only whole records: damage not yet settled stays as it is.
    if (journal.contents.unsettledDamage())
        return true;
    bool forBytes = false;
    const std::vector<bool> outlineDrop = m_retention.droppable(journal.contents.records, nowMs, &forBytes);
    if (!forBytes && size_t(std::count(outlineDrop.begin(), outlineDrop.end(), true)) < atLeast)
        return true;
    const std::optional<JournalFormat::Contents> whole = readWhole(journal.file.get());
    if (!whole) {
        *reason = unusable(errno);
        return false;
    }
    const std::vector<bool> drop = m_retention.droppable(whole->records, nowMs);
    std::vector<JournalRecord> kept;
    for (size_t i = 0; i < whole->records.size(); ++i) {
        if (!drop[i])
            kept.push_back(whole->records[i]);
    }
    return rewriteJournal(journal, kept, reason);
}

bool SaveJournal::rewriteJournal(Open& journal, const std::vector<JournalRecord>& kept, QString* reason)
{
    // Every finished save gets a finish frame of its own: the save that
    // resolved it may be among those dropped.
    QByteArray bytes = JournalFormat::header();
    for (const JournalRecord& record : kept) {
        bytes += JournalFormat::recordFrames(record);
        if (record.finished)
            bytes += JournalFormat::finishFrame(record.id, record.wroteNothing);
    }
    const int dir = journal.folder.get();
    if (::unlinkat(dir, rewriteName, 0) != 0 && errno != ENOENT) {
        *reason = unusable(errno);
        return false;
    }
    FileDescriptor rewrite(::openat(dir, rewriteName, O_WRONLY | O_CREAT | O_EXCL | fileFlags, 0600));
    if (!rewrite.valid() || !writeAll(rewrite.get(), bytes, 0) || ::fdatasync(rewrite.get()) != 0
        || ::renameat(dir, rewriteName, dir, journalName) != 0 || ::fsync(dir) != 0) {
        *reason = unusable(errno);
        (void)::unlinkat(dir, rewriteName, 0);
        return false;
    }
    journal.contents = JournalFormat::read(bytes, JournalFormat::Detail::Outline);
    return true;
}

std::vector<JournalRecord> SaveJournal::records(QString* reason) const
{
    return std::move(contents(reason, JournalFormat::Detail::Whole).records);
}

std::vector<JournalRecord> SaveJournal::outline(QString* reason, const JournalFormat::PhotoVisitor& visitor) const
{
    return std::move(contents(reason, JournalFormat::Detail::Summary, 0, visitor).records);
}

std::vector<JournalFormat::Damage> SaveJournal::damage(QString* reason) const
{
    return std::move(contents(reason).damage);
}

// Frame by frame: memory holds one frame at a time and the records read, so
// a journal of a gigabyte is read in a few megabytes unless it is damaged.
JournalFormat::Contents SaveJournal::contents(QString* reason, JournalFormat::Detail detail, uint64_t wholeId,
                                              const JournalFormat::PhotoVisitor& visitor) const
{
    const FileDescriptor folder(::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid()) {
        if (reason && errno != ENOENT && errno != ENOTDIR)
            *reason = unreadable(errno);
        return {};
    }
    if (const QString untrusted = untrustedFolder(folder.get()); !untrusted.isEmpty()) {
        if (reason)
            *reason = JournalTexts::journalUnreadable(QDir::toNativeSeparators(m_folder), untrusted);
        return {};
    }
    const FileDescriptor file(::openat(folder.get(), journalName, O_RDONLY | fileFlags));
    struct stat st {};
    std::optional<JournalFormat::Contents> contents;
    if (file.valid() && ::fstat(file.get(), &st) == 0)
        contents = readFrames(file.get(), qsizetype(st.st_size), detail, wholeId, visitor);
    if (!contents) {
        if (reason && errno != ENOENT && errno != ENOTDIR)
            *reason = unreadable(errno);
        return {};
    }
    QByteArray head;
    if (!contents->headerValid && reason
        && (st.st_size >= JournalFormat::headerLength || !readAll(file.get(), &head) || !isTornHeader(head)))
        *reason = unreadable(EBADMSG);
    return std::move(*contents);
}

std::vector<JournalSummary> SaveJournal::history(QString* reason) const
{
    const std::vector<JournalRecord> all = outline(reason);
    const UndoOrder order(all);
    std::vector<JournalSummary> lines;
    lines.reserve(all.size());
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        lines.push_back(JournalSummary::of(*it));
        lines.back().undone = order.isUndone(it->id);
    }
    return lines;
}

// Read without the journal's lock, a save may finish between the reading and
// the asking of its lock. Its finish frame is on disk before its lock goes,
// so one that is still unfinished when the journal is read again, after the
// asking, has truly lost its writer.
SaveJournal::Unfinished SaveJournal::unfinished(QString* reason) const
{
    QString readReason;
    JournalFormat::Contents read = contents(&readReason);
    const std::vector<JournalRecord>& all = read.records;
    Unfinished open;
    open.damaged = unsettled(read.damage);
    if (std::all_of(all.begin(), all.end(), [](const JournalRecord& record) { return record.finished; })) {
        if (reason)
            *reason = readReason;
        return open;
    }
    const QByteArray folder = QFile::encodeName(m_folder);
    const FileDescriptor folderFd(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folderFd.valid() || !sortUnfinished(folderFd.get(), all, &open)) {
        if (reason)
            *reason = unreadable(errno);
        return {};
    }
    if (open.interrupted.empty())
        return open;
    std::vector<JournalRecord> again = contents(reason).records;
    std::erase_if(open.interrupted, [&](const JournalRecord& record) {
        return std::any_of(again.begin(), again.end(),
                           [&](const JournalRecord& now) { return now.id == record.id && now.finished; });
    });
    addFirsts(all, &open);
    // Only these are read whole, each on its own.
    for (std::vector<JournalRecord>* kept : {&open.interrupted, &open.firsts}) {
        for (JournalRecord& record : *kept) {
            if (std::optional<JournalRecord> whole = this->record(record.id, reason))
                record = std::move(*whole);
        }
    }
    return open;
}

std::vector<JournalRecord> SaveJournal::interrupted(QString* reason) const
{
    return unfinished(reason).interrupted;
}

std::optional<JournalRecord> SaveJournal::record(uint64_t id, QString* reason) const
{
    for (JournalRecord& record : contents(reason, JournalFormat::Detail::Outline, id).records) {
        if (record.id == id)
            return std::move(record);
    }
    return std::nullopt;
}

std::optional<JournalRecord> SaveJournal::latest(QString* reason) const
{
    const std::vector<JournalRecord> all = contents(reason).records;
    if (all.empty())
        return std::nullopt;
    return record(all.back().id, reason);
}

} // namespace chronoscribe
