/*
 * Works out what undoing, rolling back or completing a save would do to each of its files, without
 * writing to them. The record's spans are merged by file, then each file is compared with its
 * recorded old and new bytes; files rewritten whole and renames are examined separately and join
 * the same list. Each entry says what was found, whether to write, and the change to make, already
 * turned round when the goal leads back to the old state. The writes, the moves, the files left
 * alone and the text for the user are all drawn from that list.
 */
#include "journal/JournalPlan.h"

#include "disk/DiskCalls.h"
#include "disk/PositionedIO.h"
#include "formats/FileKind.h"
#include "formats/twins/WidePacket.h"
#include "journal/JournalRewriter.h"
#include "journal/JournalRenames.h"
#include "journal/JournalTexts.h"
#include "journal/SpanPlaces.h"
#include "journal/SpanShape.h"

#include <QCoreApplication>
#include <QFile>

#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace chronoscribe {

namespace {
// Ranges include their start but not their end: 19 bytes at 100 reach up to 118, so a span at 119
// only touches them and does not overlap.
bool overlap(const DateSpan& a, const DateSpan& b)
{
    return a.offset < b.offset + uint64_t(b.oldBytes.size()) && b.offset < a.offset + uint64_t(a.oldBytes.size());
}

// Adds a later record of the same file's spans: the same span again changes
// nothing, a span that continues from what the earlier one wrote ends where
// the later one does, anything else disagrees.
bool mergeSpans(JournalPhoto& into, const JournalPhoto& later)
{
    // Spans replace bytes with as many others, so two records of one file must agree on its size.
    if (later.size != into.size)
        return false;
    for (const DateSpan& span : later.spans) {
        auto same = std::find_if(into.spans.begin(), into.spans.end(), [&](const DateSpan& s) {
            return s.offset == span.offset && s.oldBytes.size() == span.oldBytes.size();
        });
        if (same != into.spans.end()) {
            // A span written from A to B and later from B to C becomes one from A to C. If the
            // later one starts from D, it neither continues nor repeats the first. A false return
            // can leave earlier spans merged already, so the caller must mark the file as a
            // conflict and not use them.
            if (same->newBytes != span.oldBytes && !JournalPhoto::sameSpan(*same, span))
                return false;
            same->newBytes = span.newBytes;
            continue;
        }
        // A partial overlap has no single old and new text that could be compared with the file,
        // so it counts as disagreement.
        if (std::any_of(into.spans.begin(), into.spans.end(), [&](const auto& s) { return overlap(s, span); }))
            return false;
        into.spans.push_back(span);
    }
    return true;
}

// A photo by its first bytes, or an XMP sidecar by its name and its markup.
bool isOfReadKind(const char* head, size_t length, const QByteArray& path, uint64_t size)
{
    // The content decides for photos, whatever the name; the name matters only for a file whose
    // first bytes are of no known kind.
    if (FileKind::kindOfHead(reinterpret_cast<const uint8_t*>(head), length, size) != FileKind::Unknown)
        return true;
    if (!path.toLower().endsWith(".xmp"))
        return false;
    if (WidePacket::beginsAsMarkup(QByteArrayView(head, qsizetype(length))))
        return true;
    // Skips a UTF-8 byte order mark and white space, so that "\xEF\xBB\xBF\n <x" still counts as
    // markup. An empty or blank file does not.
    size_t at = QByteArrayView(head, qsizetype(length)).startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (at < length && std::isspace(static_cast<unsigned char>(head[at])))
        ++at;
    return at < length && head[at] == '<';
}

bool isOfReadKind(int fd, const QByteArray& path, uint64_t size)
{
    char head[FileKind::headLength] = {};
    // A file shorter than the head is read only as far as it goes; asking for more would make the
    // read fail and the file look foreign.
    const size_t length = size_t(std::min<uint64_t>(size, sizeof head));
    return PositionedIO::readAt(fd, head, length, 0) && isOfReadKind(head, length, path, size);
}
}

bool JournalPlan::holdsReadKind(const QByteArray& bytes, const QByteArray& path)
{
    const size_t length = size_t(std::min<qsizetype>(bytes.size(), FileKind::headLength));
    return chronoscribe::isOfReadKind(bytes.constData(), length, path, uint64_t(bytes.size()));
}

std::vector<JournalPlan::Merged> JournalPlan::mergedByFile(const JournalRecord& record)
{
    std::vector<Merged> merged;
    // Keyed by device and inode, so that two names of one file share an entry. It holds indexes
    // rather than pointers because `merged` may move its elements as it grows.
    std::map<std::pair<uint64_t, uint64_t>, size_t> indexOfFile;
    for (const JournalPhoto& photo : record.photos) {
        // Rewrites are not merged by file: make examines each of them on its own.
        if (photo.rewrite)
            continue;
        const auto file = std::make_pair(photo.device, photo.inode);
        const auto found = indexOfFile.find(file);
        if (found == indexOfFile.end()) {
            indexOfFile.emplace(file, merged.size());
            merged.push_back({photo, {}, false});
            continue;
        }
        Merged& into = merged[found->second];
        if (into.photo.path != photo.path && !into.otherNames.contains(photo.path))
            into.otherNames.append(photo.path);
        // Once set, a conflict stays, and later spans of that file are no longer merged.
        into.conflict = into.conflict || !mergeSpans(into.photo, photo);
    }
    return merged;
}

// Lists merged span photos first, then rewrites, then renames. A `tip` other than 0 is the id the
// plan resolves; with 0 it is the record's own.
JournalPlan JournalPlan::make(const JournalRecord& record, Goal goal, uint64_t tip)
{
    JournalPlan plan;
    plan.m_saveId = record.id;
    plan.m_resolves = tip != 0 ? tip : record.id;
    plan.m_goal = goal;
    for (const Merged& merged : mergedByFile(record))
        plan.m_photos.push_back(examine(merged, goal));
    for (const JournalPhoto& photo : record.photos) {
        if (photo.rewrite)
            plan.m_photos.push_back(examineRewrite(photo, goal));
    }
    for (JournalPlan::Photo& photo : JournalRenames::examine(record, goal))
        plan.m_photos.push_back(std::move(photo));
    return plan;
}

// A file rewritten whole is on one side of its rewrite or the other, never
// between: going back is the reversed rewrite of the file as it is now.
JournalPlan::Photo JournalPlan::examineRewrite(const JournalPhoto& recorded, Goal goal)
{
    Photo photo;
    photo.change = recorded;
    const JournalRewriter::Found found = JournalRewriter::examine(recorded);
    using Side = JournalRewriter::Side;
    switch (found.side) {
    case Side::Before:
    case Side::After:
        break;
    // These states end the examination: neither side of the rewrite is there to start from, so
    // `write` keeps its default and the reason is passed on.
    case Side::Missing:
    case Side::NotAFile:
        photo.found = found.side == Side::Missing ? Found::Missing : Found::Replaced;
        photo.reason = JournalRewriter::reasonOf(found);
        return photo;
    case Side::Replaced:
    case Side::Resized:
    case Side::Changed:
        photo.found = found.side == Side::Replaced ? Found::Replaced
                    : found.side == Side::Resized  ? Found::Resized
                                                   : Found::Changed;
        photo.reason = JournalRewriter::reasonOf(found);
        return photo;
    }
    // A file a save makes or removes is an XMP sidecar: a record naming any
    // other file, or other bytes to make, is not carried out.
    const JournalRewrite& rewrite = *recorded.rewrite;
    const bool makesOrRemoves = rewrite.created || rewrite.removed;
    // A created file's content is the replacement of its first splice. Without splices this is
    // empty, which holdsReadKind refuses, so such a record ends as Foreign.
    const QByteArray made = rewrite.created && !rewrite.splices.empty() ? rewrite.splices.front().replacement
                                                                        : QByteArray();
    if ((makesOrRemoves && !recorded.path.toLower().endsWith(".xmp"))
        || (rewrite.created && !holdsReadKind(made, recorded.path))
        || (!found.bytes.isEmpty() && !holdsReadKind(found.bytes, recorded.path))) {
        photo.found = Found::Foreign;
        photo.reason = JournalTexts::notAPhoto();
        return photo;
    }
    const bool isNew = found.side == Side::After;
    photo.found = isNew ? Found::New : Found::Old;
    const bool toOld = goal != Goal::Complete;
    // A write is due when the file is on the side the goal leads away from: new when going back,
    // old when completing.
    photo.write = toOld == isNew;
    if (!photo.write) {
        photo.reason = JournalTexts::alreadyDone();
        return photo;
    }
    // When completing, the change stays as recorded, since the file still stands as it was before
    // the save.
    if (toOld) {
        // The file as it stands is what the going back starts from.
        photo.change.device = found.device;
        photo.change.inode = found.inode;
        photo.change.size = uint64_t(found.bytes.size());
        photo.change.mtimeNs = found.mtimeNs;
        photo.change.rewrite = recorded.rewrite->reversed(recorded.size);
        // A file the save created goes away again and has no earlier time to be given back; a
        // recorded time of 0 means none is known.
        if (recorded.mtimeNs != 0 && !recorded.rewrite->created)
            photo.change.mtimeAfterWriteNs = recorded.mtimeNs;
    }
    return photo;
}

JournalPlan::Photo JournalPlan::examine(const Merged& merged, Goal goal)
{
    const JournalPhoto& recorded = merged.photo;
    Photo photo;
    photo.change = recorded;
    photo.otherNames = merged.otherNames;
    // Conflicting spans give no bytes to compare, so the file is not even opened.
    if (merged.conflict) {
        photo.found = Found::Conflict;
        photo.reason = JournalTexts::conflicting();
        return photo;
    }
    // The first name that still leads to the file; a name that leads to
    // another file is no reason to give up while another name is left.
    QList<QByteArray> names = {recorded.path};
    names += merged.otherNames;
    int fd = -1;
    struct stat st {};
    int firstError = 0;
    bool replaced = false;
    for (const QByteArray& name : names) {
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) {
            // The error of the first name is kept, since that is the path the user knows; later
            // names must not overwrite it.
            firstError = firstError ? firstError : errno;
            continue;
        }
        // fstat looks at the file that was opened, not at whatever the name leads to by then, so
        // the identity checked is that of the bytes read below.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && uint64_t(st.st_dev) == recorded.device
            && uint64_t(st.st_ino) == recorded.inode) {
            photo.change.path = name;
            // The name that worked becomes the change's path and the recorded one moves to the
            // other names, so that none is lost.
            photo.otherNames.removeAll(name);
            if (name != recorded.path)
                photo.otherNames.prepend(recorded.path);
            break;
        }
        replaced = true;
        ::close(fd);
        fd = -1;
    }
    if (fd < 0) {
        // One name leading to another file is enough for Replaced; Missing means that no name
        // could be opened at all.
        photo.found = replaced ? Found::Replaced : Found::Missing;
        photo.reason = replaced ? JournalTexts::replaced() : JournalTexts::systemReason(firstError);
        return photo;
    }
    // The change carries the file's present time; the recorded one remains in `recorded` and is
    // what decide gives back.
    photo.change.mtimeNs = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    // Offsets mean nothing in a file of another length, so it is given up before any span is read.
    if (uint64_t(st.st_size) != recorded.size) {
        ::close(fd);
        photo.found = Found::Resized;
        photo.reason = JournalTexts::resized();
        return photo;
    }
    // A journal names the files it writes into: only a photo or a sidecar of
    // a kind the program reads is one.
    if (!isOfReadKind(fd, recorded.path, uint64_t(st.st_size))) {
        ::close(fd);
        photo.found = Found::Foreign;
        photo.reason = JournalTexts::notAPhoto();
        return photo;
    }
    // A span of no recorded kind that has no text's shape must lie on a
    // binary field instead (SpanPlaces).
    const auto unshaped = [](const DateSpan& span) {
        return span.kind != SpanKind::Unrecorded && !SpanShape::fits(span);
    };
    // Spans with a recorded kind or without one take different tests, and one span that fails is
    // enough to leave the whole file alone.
    if (std::any_of(recorded.spans.begin(), recorded.spans.end(), unshaped)
        || !SpanPlaces::binarySpansPlaced(photo.change.path, recorded.spans)) {
        ::close(fd);
        photo.found = Found::Unshaped;
        photo.reason = JournalTexts::notDateShaped();
        return photo;
    }
    std::vector<QByteArray> now;
    for (const DateSpan& span : recorded.spans) {
        QByteArray bytes(span.oldBytes.size(), Qt::Uninitialized);
        // A failed read leaves an empty entry, which matches no recorded bytes and so makes decide
        // report the file as Changed. `now` must keep one entry for each span, in the same order.
        if (!PositionedIO::readAt(fd, bytes.data(), size_t(bytes.size()), span.offset))
            bytes.clear();
        now.push_back(bytes);
    }
    ::close(fd);
    decide(&photo, now, recorded, goal);
    return photo;
}

// Compares what each span reads now with its two recorded texts. A single span that is neither
// ends it as Changed with nothing to write, even if all the others match.
void JournalPlan::decide(Photo* photo, const std::vector<QByteArray>& now, const JournalPhoto& recorded, Goal goal)
{
    bool allOld = true, allNew = true;
    for (size_t i = 0; i < now.size(); ++i) {
        const DateSpan& span = recorded.spans[i];
        const bool isOld = now[i] == span.oldBytes, isNew = now[i] == span.newBytes;
        if (!isOld && !isNew) {
            photo->found = Found::Changed;
            photo->reason = JournalTexts::changed();
            return;
        }
        allOld = allOld && isOld;
        allNew = allNew && isNew;
    }
    // Of three spans, two new and one old make Mixed. If old and new bytes are equal everywhere,
    // or there are no spans, both flags hold; the file then counts as Old and needs no write for
    // any goal.
    photo->found = allNew && !allOld ? Found::New : allOld ? Found::Old : Found::Mixed;
    const bool toOld = goal != Goal::Complete;
    if (toOld) {
        // From here on oldBytes is what a write takes out and newBytes what it puts in, so whoever
        // carries out the change need not know the goal. The comparison above had to come first,
        // as it uses the recorded direction.
        for (DateSpan& span : photo->change.spans)
            std::swap(span.oldBytes, span.newBytes);
        if (recorded.mtimeNs != 0)
            photo->change.mtimeAfterWriteNs = recorded.mtimeNs;
    }
    // An undo expects the finished save, so a half-written file is refused; the other goals exist
    // for just that state and go on.
    if (goal == Goal::Undo && photo->found == Found::Mixed) {
        photo->reason = JournalTexts::notAsSaved();
        return;
    }
    // Mixed leaves both flags false, so going back and completing both write it.
    photo->write = toOld ? !allOld : !allNew;
    if (!photo->write)
        photo->reason = JournalTexts::alreadyDone();
}

// What a file reads may still be only in memory after a failed flush: each
// photo is flushed again, and the bytes count only once it holds.
bool JournalPlan::holdsNewDates(const JournalRecord& record)
{
    const JournalPlan plan = make(record, Goal::Complete);
    return std::all_of(plan.m_photos.begin(), plan.m_photos.end(), [](const Photo& photo) {
        // States beyond Mixed are those with nothing usable on disk, so this relies on the order
        // of Found: Old, New and Mixed must come before all the others. A write still due means
        // the new bytes are not all there.
        if (photo.found > Found::Mixed || photo.write)
            return false;
        // A removed file has nothing left to open and flush.
        if (photo.change.rewrite && photo.change.rewrite->removed)
            return true;
        const int fd = ::open(photo.change.path.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
        // Opening for reading is enough for the flush. A file that cannot be opened counts as not
        // flushed, and the first failure ends the search with false.
        const bool flushed = fd >= 0 && DiskCalls::current().fdatasync(fd) == 0;
        if (fd >= 0)
            ::close(fd);
        return flushed;
    }) && (record.renames.empty() || JournalRenames::atNewNames(record));
}

std::vector<JournalPhoto> JournalPlan::writes() const
{
    std::vector<JournalPhoto> photos;
    for (const Photo& photo : m_photos) {
        // Renames are left out here because renames() returns them, in an order of their own.
        if (photo.write && !photo.move)
            photos.push_back(photo.change);
    }
    return photos;
}

std::vector<JournalRename> JournalPlan::renames() const
{
    std::vector<JournalRename> moves;
    for (const Photo& photo : m_photos) {
        if (photo.move)
            moves.push_back(*photo.move);
    }
    // Going back undoes the last rename first. After b became c and then a became b, the name b
    // must be cleared by moving that file back to a before c can become b again.
    if (m_goal != Goal::Complete)
        std::reverse(moves.begin(), moves.end());
    return moves;
}

std::vector<const JournalPlan::Photo*> JournalPlan::leftAlone() const
{
    std::vector<const Photo*> photos;
    for (const Photo& photo : m_photos) {
        // A file already where the goal leads is done, not left alone. An undo of a half-written
        // file is listed: it is Mixed and has no write.
        const bool arrived = photo.found == (m_goal == Goal::Complete ? Found::New : Found::Old);
        if (!photo.write && !arrived)
            photos.push_back(&photo);
    }
    return photos;
}

// Plans a completion only to sort the files by state; nothing is written.
QString JournalPlan::description(const JournalRecord& record)
{
    const JournalPlan plan = make(record, Goal::Complete);
    // Indexed by state, so Unshaped must stay the last value of Found or the counting runs past
    // the array.
    int counts[int(Found::Unshaped) + 1] = {};
    for (const Photo& photo : plan.m_photos)
        ++counts[int(photo.found)];
    QStringList lines;
    // The command and the time go in with one call, which fills both places at once; given singly,
    // a command that contains "%3" would swallow the time.
    lines << QCoreApplication::translate("SaveJournal", "Save %1 (%2), begun %3, was not finished.")
                 .arg(record.id)
                 .arg(record.command, record.when().toLocalTime().toString(Qt::ISODate));
    const int allNew = counts[int(Found::New)], allOld = counts[int(Found::Old)], mixed = counts[int(Found::Mixed)];
    // Whatever is neither new, old nor mixed: of 10 files with 6 new, 2 old and 1 mixed, 1 is
    // left.
    const int alone = int(plan.m_photos.size()) - allNew - allOld - mixed;
    if (!record.renames.empty()) {
        lines << QCoreApplication::translate("SaveJournal", "%n file(s) have their new names.", nullptr, allNew);
        lines << QCoreApplication::translate("SaveJournal", "%n file(s) still have their old names.", nullptr,
                                             allOld);
    } else {
        lines << QCoreApplication::translate("SaveJournal", "%n photo(s) hold its new dates.", nullptr, allNew);
        lines << QCoreApplication::translate("SaveJournal", "%n photo(s) still hold their old dates.", nullptr,
                                             allOld);
        lines << QCoreApplication::translate("SaveJournal", "%n photo(s) hold some old and some new dates.",
                                             nullptr, mixed);
    }
    if (alone > 0)
        lines << QCoreApplication::translate("SaveJournal", "%n photo(s) will be left alone either way:", nullptr,
                                             alone);
    // Names the files counted as left alone, each with its reason, by the same test of order as in
    // holdsNewDates.
    for (const Photo& photo : plan.m_photos) {
        if (photo.found > Found::Mixed)
            lines << QStringLiteral("  %1: %2").arg(photo.change.displayPath(), photo.reason);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace chronoscribe
