#include "journal/frames/BegunFrameCodec.h"

#include "journal/frames/FrameKind.h"
#include "journal/frames/PayloadReader.h"

namespace chronoscribe {

namespace {
constexpr qsizetype minPhotoLength = 4 + 8 * 4 + 4;
constexpr qsizetype minSpanLength = 8 + 2 + 2;
constexpr qsizetype minRenameLength = 3 * 4 + 2 * 8;

// Checks one photo of a begun save and, when `photo` is given, copies it
// there; the checks are the same either way, so that an outline and a whole
// reading agree. `withSpans` false leaves the photo's spans out.
bool readPhoto(PayloadReader& in, JournalPhoto* photo, std::vector<QByteArray>* paths, bool withSpans = true)
{
    const QByteArrayView path = in.text();
    if (paths)
        paths->push_back(path.toByteArray());
    const uint64_t device = in.number<uint64_t>();
    const uint64_t inode = in.number<uint64_t>();
    const uint64_t size = in.number<uint64_t>();
    const int64_t mtimeNs = in.number<int64_t>();
    const uint32_t spans = in.count(minSpanLength);
    if (photo) {
        photo->path = path.toByteArray();
        photo->device = device;
        photo->inode = inode;
        photo->size = size;
        photo->mtimeNs = mtimeNs;
        photo->spans.reserve(withSpans ? spans : 0);
    }
    for (uint32_t i = 0; i < spans && in.ok(); ++i) {
        const uint64_t offset = in.number<uint64_t>();
        const uint16_t length = in.number<uint16_t>();
        if (length == 0 || length > JournalFormat::maxSpanLength || offset > UINT64_MAX - length)
            return false;
        const QByteArrayView oldBytes = in.bytes(length);
        const QByteArrayView newBytes = in.bytes(length);
        if (photo && withSpans && in.ok()) {
            DateSpan span;
            span.offset = offset;
            span.oldBytes = oldBytes.toByteArray();
            span.newBytes = newBytes.toByteArray();
            photo->spans.push_back(std::move(span));
        }
    }
    return in.ok() && !path.isEmpty() && !path.contains('\0');
}

bool isFileName(QByteArrayView name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\0');
}

// The renames of a save that renames, checked as the moves will be made:
// names that stay in their folder, a folder that is an absolute path (the
// undo may run from any folder). A whole
// reading keeps them; a summary counts their paths among the photos'.
bool readRenames(PayloadReader& in, std::vector<JournalRename>* renames, std::vector<QByteArray>* paths)
{
    const uint32_t count = in.count(minRenameLength);
    for (uint32_t i = 0; i < count && in.ok(); ++i) {
        JournalRename rename;
        rename.folder = in.text().toByteArray();
        rename.from = in.text().toByteArray();
        rename.to = in.text().toByteArray();
        rename.device = in.number<uint64_t>();
        rename.inode = in.number<uint64_t>();
        if (!in.ok() || !rename.folder.startsWith('/') || rename.folder.contains('\0') || !isFileName(rename.from)
            || !isFileName(rename.to))
            return false;
        if (paths)
            paths->push_back(rename.fromPath());
        if (renames)
            renames->push_back(std::move(rename));
    }
    return in.ok();
}

JournalRecord readBegunFields(PayloadReader& in)
{
    JournalRecord record;
    record.id = in.number<uint64_t>();
    record.timeMs = in.number<int64_t>();
    record.resolves = in.number<uint64_t>();
    record.command = QString::fromUtf8(in.text());
    return record;
}
}

void BegunFrameCodec::visitPhotos(QByteArrayView payload, const JournalRecord& record,
                                  const JournalFormat::PhotoVisitor& visitor)
{
    PayloadReader in(payload.sliced(1));
    readBegunFields(in);
    std::vector<JournalRename> renames;
    if (uint8_t(payload[0]) == FrameKind::begunRenaming && !readRenames(in, &renames, nullptr))
        return;
    // A renamed file is the same file under both of its names.
    for (const JournalRename& rename : renames) {
        for (const QByteArray& path : {rename.fromPath(), rename.toPath()}) {
            JournalPhoto photo;
            photo.path = path;
            photo.device = rename.device;
            photo.inode = rename.inode;
            visitor(record, photo);
        }
    }
    const uint32_t photos = in.count(minPhotoLength);
    for (uint32_t i = 0; i < photos && in.ok(); ++i) {
        JournalPhoto photo;
        if (readPhoto(in, &photo, nullptr, false))
            visitor(record, photo);
    }
}

std::optional<JournalRecord> BegunFrameCodec::read(PayloadReader& in, bool renaming, JournalFormat::Detail detail,
                                                   uint64_t wholeId, std::vector<QByteArray>* countedPaths,
                                                   uint32_t* files)
{
    JournalRecord record = readBegunFields(in);
    const bool whole = detail == JournalFormat::Detail::Whole || (wholeId != 0 && record.id == wholeId);
    std::vector<QByteArray> paths;
    const bool counted = !whole && detail == JournalFormat::Detail::Summary;
    record.renaming = renaming;
    if (renaming && !readRenames(in, whole ? &record.renames : nullptr, counted ? &paths : nullptr))
        return std::nullopt;
    const uint32_t photos = in.count(minPhotoLength);
    *files = photos;
    if (whole)
        record.photos.resize(photos);
    for (uint32_t i = 0; i < photos && in.ok(); ++i) {
        if (!readPhoto(in, whole ? &record.photos[i] : nullptr, counted ? &paths : nullptr))
            return std::nullopt;
    }
    if (!in.ok() || !in.atEnd() || record.id == 0)
        return std::nullopt;
    // Counted once the save's last frame is read (FrameCollector).
    if (counted)
        *countedPaths = std::move(paths);
    return record;
}

} // namespace chronoscribe
