#include "journal/JournalFormat.h"

#include "metadata/Crc32.h"

#include <QHash>

#include <algorithm>
#include <cstring>
#include <optional>
#include <set>

namespace chronoscribe {

namespace {
constexpr char headerBytes[] = "CHSJRNL\1";
constexpr char frameMagic[] = "CSJR";
constexpr uint8_t kindBegun = 1;
constexpr uint8_t kindFinished = 2;
constexpr uint8_t kindFinishedEmpty = 3;
constexpr uint8_t kindForgotten = 4;
constexpr uint8_t kindMore = 5;
constexpr uint8_t partSpanKinds = 1;
constexpr uint8_t partWritten = 2;
constexpr uint8_t kindPhotoRewritten = 6;
constexpr uint8_t kindSidecarRewritten = 7;
constexpr uint8_t rewriteCreated = 1;
constexpr uint8_t rewriteRemoved = 2;
constexpr qsizetype finishPayloadLength = 9;

class Writer {
public:
    QByteArray bytes;
    template <typename T>
    void number(T value)
    {
        for (size_t i = 0; i < sizeof(T); ++i)
            bytes.append(char(uint64_t(value) >> (8 * i)));
    }
    void text(const QByteArray& value)
    {
        number(uint32_t(value.size()));
        bytes.append(value);
    }
};

// Reads a payload; every read fails once anything is missing, so a count
// never makes the reader reserve or walk more than the payload holds.
class Reader {
public:
    explicit Reader(QByteArrayView bytes) : m_bytes(bytes) {}
    bool ok() const { return m_ok; }
    bool atEnd() const { return m_pos == m_bytes.size(); }
    qsizetype left() const { return m_bytes.size() - m_pos; }

    template <typename T>
    T number()
    {
        if (!take(sizeof(T)))
            return T{};
        uint64_t value = 0;
        for (size_t i = 0; i < sizeof(T); ++i)
            value |= uint64_t(uint8_t(m_bytes[m_pos - qsizetype(sizeof(T)) + qsizetype(i)])) << (8 * i);
        return T(value);
    }
    QByteArrayView bytes(qsizetype length)
    {
        if (!take(length))
            return {};
        return m_bytes.sliced(m_pos - length, length);
    }
    QByteArrayView text() { return bytes(qsizetype(number<uint32_t>())); }
    // A count of items of at least minItemLength bytes each that cannot all
    // be there fails at once.
    uint32_t count(qsizetype minItemLength)
    {
        const uint32_t n = number<uint32_t>();
        if (m_ok && qsizetype(n) > left() / minItemLength)
            m_ok = false;
        return m_ok ? n : 0;
    }

private:
    bool take(qsizetype length)
    {
        if (!m_ok || length < 0 || length > left()) {
            m_ok = false;
            return false;
        }
        m_pos += length;
        return true;
    }
    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
    bool m_ok = true;
};

constexpr qsizetype minPhotoLength = 4 + 8 * 4 + 4;
constexpr qsizetype minSpanLength = 8 + 2 + 2;

// Checks one photo of a begun save and, when `photo` is given, copies it
// there; the checks are the same either way, so that an outline and a whole
// reading agree. `withSpans` false leaves the photo's spans out.
bool readPhoto(Reader& in, JournalPhoto* photo, std::vector<QByteArray>* paths, bool withSpans = true)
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

JournalRecord readBegunFields(Reader& in)
{
    JournalRecord record;
    record.id = in.number<uint64_t>();
    record.timeMs = in.number<int64_t>();
    record.resolves = in.number<uint64_t>();
    record.command = QString::fromUtf8(in.text());
    return record;
}

// The photos of a begun frame already checked, one at a time.
void visitPhotos(QByteArrayView payload, const JournalRecord& record, const JournalFormat::PhotoVisitor& visitor)
{
    Reader in(payload.sliced(1));
    readBegunFields(in);
    const uint32_t photos = in.count(minPhotoLength);
    for (uint32_t i = 0; i < photos && in.ok(); ++i) {
        JournalPhoto photo;
        if (readPhoto(in, &photo, nullptr, false))
            visitor(record, photo);
    }
}

// `wholeId`, when not 0, is a record read whole whatever the detail; *files
// gets the number of files its frame lists.
std::optional<JournalRecord> readBegun(Reader& in, JournalFormat::Detail detail, uint64_t wholeId,
                                       std::vector<QByteArray>* countedPaths, uint32_t* files)
{
    JournalRecord record = readBegunFields(in);
    const uint32_t photos = in.count(minPhotoLength);
    *files = photos;
    const bool whole = detail == JournalFormat::Detail::Whole || (wholeId != 0 && record.id == wholeId);
    std::vector<QByteArray> paths;
    const bool counted = !whole && detail == JournalFormat::Detail::Summary;
    if (whole)
        record.photos.resize(photos);
    for (uint32_t i = 0; i < photos && in.ok(); ++i) {
        if (!readPhoto(in, whole ? &record.photos[i] : nullptr, counted ? &paths : nullptr))
            return std::nullopt;
    }
    if (!in.ok() || !in.atEnd() || record.id == 0)
        return std::nullopt;
    if (counted) {
        record.photosCounted = JournalPhoto::photoCount(paths);
        *countedPaths = std::move(paths);
    }
    return record;
}

constexpr qsizetype minSpliceLength = 8 + 4 + 4;

// Checks a rewritten file's frame body (after its save's id) and, when
// `photo` is given, copies it there. The splices must lie in order inside
// the file before and give the file after exactly its length.
bool readRewrite(Reader& in, bool sidecar, JournalPhoto* photo, uint64_t* keptBytes, QByteArray* path)
{
    JournalPhoto read;
    read.path = in.text().toByteArray();
    read.device = in.number<uint64_t>();
    read.inode = in.number<uint64_t>();
    read.size = in.number<uint64_t>();
    read.mtimeNs = in.number<int64_t>();
    const uint8_t flags = in.number<uint8_t>();
    JournalRewrite rewrite;
    rewrite.sidecar = sidecar;
    rewrite.created = flags & rewriteCreated;
    rewrite.removed = flags & rewriteRemoved;
    rewrite.newSize = in.number<uint64_t>();
    const uint32_t splices = in.count(minSpliceLength);
    uint64_t end = 0, after = 0;
    for (uint32_t i = 0; i < splices && in.ok(); ++i) {
        ByteSplice splice;
        splice.offset = in.number<uint64_t>();
        splice.original = in.text().toByteArray();
        splice.replacement = in.text().toByteArray();
        const auto length = uint64_t(splice.original.size());
        if (splice.offset < end || splice.offset > read.size || length > read.size - splice.offset)
            return false;
        after += splice.offset - end + uint64_t(splice.replacement.size());
        end = splice.offset + length;
        rewrite.splices.push_back(std::move(splice));
    }
    if (!in.ok() || !in.atEnd() || (flags & ~(rewriteCreated | rewriteRemoved)) != 0 || read.path.isEmpty()
        || read.path.contains('\0') || after + (read.size - end) != rewrite.newSize
        || (rewrite.created && read.size != 0) || (rewrite.removed && rewrite.newSize != 0))
        return false;
    *keptBytes = rewrite.keptBytes();
    *path = read.path;
    if (photo) {
        read.rewrite = std::move(rewrite);
        *photo = std::move(read);
    }
    return true;
}

uint32_t littleEndian32(QByteArrayView bytes, qsizetype at)
{
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= uint32_t(uint8_t(bytes[at + i])) << (8 * i);
    return value;
}

struct Frame {
    QByteArrayView payload;
    qsizetype end = 0;
};

// The frame at this position when it is whole and its checksum holds.
std::optional<Frame> frameAt(QByteArrayView file, qsizetype at)
{
    if (file.size() - at < JournalFormat::frameHeaderLength || file.sliced(at, 4) != QByteArrayView(frameMagic, 4))
        return std::nullopt;
    const uint32_t length = littleEndian32(file, at + 4);
    if (length == 0 || length > JournalFormat::maxPayload
        || qsizetype(length) > file.size() - at - JournalFormat::frameHeaderLength)
        return std::nullopt;
    const QByteArrayView payload = file.sliced(at + JournalFormat::frameHeaderLength, length);
    const uint32_t crc = JournalFormat::crc32(payload, JournalFormat::crc32(file.sliced(at + 4, 4)));
    if (crc != littleEndian32(file, at + 8))
        return std::nullopt;
    return Frame{payload, at + JournalFormat::frameHeaderLength + qsizetype(length)};
}
}

uint32_t JournalFormat::crc32(QByteArrayView bytes, uint32_t crc)
{
    return Crc32::update(crc, bytes.data(), size_t(bytes.size()));
}

QByteArray JournalFormat::header()
{
    return QByteArray(headerBytes, headerLength);
}

namespace {
// The frame of a payload that comes in two pieces, up to the end of the
// first: the second is written after it as it is.
QByteArray frameUpTo(const QByteArray& first, const QByteArray& second)
{
    Writer length;
    length.number(uint32_t(first.size() + second.size()));
    Writer frame;
    frame.bytes.reserve(JournalFormat::frameHeaderLength + first.size());
    frame.bytes.append(frameMagic, 4);
    frame.bytes.append(length.bytes);
    frame.number(JournalFormat::crc32(second, JournalFormat::crc32(first, JournalFormat::crc32(length.bytes))));
    frame.bytes.append(first);
    return frame.bytes;
}
}

QByteArray JournalFormat::makeFrame(const QByteArray& payload)
{
    return frameUpTo(payload, {});
}

void JournalFormat::PhotoBytes::append(const JournalPhoto& photo)
{
    if (photo.rewrite) {
        rewrites.push_back(rewriteBody(photo));
        return;
    }
    Writer out;
    out.bytes.swap(bytes);
    out.text(photo.path);
    out.number(photo.device);
    out.number(photo.inode);
    out.number(photo.size);
    out.number(photo.mtimeNs);
    out.number(uint32_t(photo.spans.size()));
    for (const DateSpan& span : photo.spans) {
        out.number(span.offset);
        out.number(uint16_t(span.oldBytes.size()));
        out.bytes.append(span.oldBytes);
        out.bytes.append(span.newBytes);
        kinds.append(char(span.kind));
    }
    out.bytes.swap(bytes);
    ++count;
}

void JournalFormat::PhotoBytes::append(const std::vector<JournalPhoto>& photos)
{
    for (const JournalPhoto& photo : photos)
        append(photo);
}

QByteArray JournalFormat::rewriteBody(const JournalPhoto& photo)
{
    const JournalRewrite& rewrite = *photo.rewrite;
    Writer out;
    out.number(rewrite.sidecar ? kindSidecarRewritten : kindPhotoRewritten);
    out.text(photo.path);
    out.number(photo.device);
    out.number(photo.inode);
    out.number(photo.size);
    out.number(photo.mtimeNs);
    out.number(uint8_t((rewrite.created ? rewriteCreated : 0) | (rewrite.removed ? rewriteRemoved : 0)));
    out.number(rewrite.newSize);
    out.number(uint32_t(rewrite.splices.size()));
    for (const ByteSplice& splice : rewrite.splices) {
        out.number(splice.offset);
        out.text(splice.original);
        out.text(splice.replacement);
    }
    return out.bytes;
}

QByteArray JournalFormat::rewriteFrames(uint64_t id, const PhotoBytes& photos)
{
    QByteArray frames;
    for (const QByteArray& body : photos.rewrites) {
        Writer out;
        out.bytes.append(body.front());
        out.number(id);
        out.bytes.append(QByteArrayView(body).sliced(1));
        frames += makeFrame(out.bytes);
    }
    return frames;
}

QByteArray JournalFormat::beginFrameHead(const JournalRecord& record, const PhotoBytes& photos)
{
    Writer out;
    out.number(kindBegun);
    out.number(record.id);
    out.number(record.timeMs);
    out.number(record.resolves);
    out.text(record.command.toUtf8());
    out.number(photos.count);
    return frameUpTo(out.bytes, photos.bytes);
}

QByteArray JournalFormat::finishFrame(uint64_t id, bool wroteNothing)
{
    Writer out;
    out.number(wroteNothing ? kindFinishedEmpty : kindFinished);
    out.number(id);
    return makeFrame(out.bytes);
}

QByteArray JournalFormat::forgetFrame(uint64_t readsAs)
{
    Writer out;
    out.number(kindForgotten);
    out.number(readsAs);
    return makeFrame(out.bytes);
}

QByteArray JournalFormat::spanKindsFrame(uint64_t id, const QByteArray& kinds)
{
    if (std::all_of(kinds.begin(), kinds.end(), [](char kind) { return kind == char(SpanKind::Unrecorded); }))
        return {};
    Writer out;
    out.number(kindMore);
    out.number(id);
    out.number(partSpanKinds);
    out.text(kinds);
    return makeFrame(out.bytes);
}

QByteArray JournalFormat::writtenFrame(uint64_t id, int photos, const std::vector<bool>& written)
{
    QByteArray flags;
    for (const bool file : written)
        flags.append(char(file ? 1 : 0));
    Writer out;
    out.number(kindMore);
    out.number(id);
    out.number(partWritten);
    out.number(uint32_t(std::max(photos, 0)));
    out.text(flags);
    return makeFrame(out.bytes);
}

QByteArray JournalFormat::recordFrames(const JournalRecord& record)
{
    PhotoBytes photos;
    photos.append(record.photos);
    return beginFrameHead(record, photos) + photos.bytes + spanKindsFrame(record.id, photos.kinds)
        + rewriteFrames(record.id, photos);
}

bool JournalFormat::Contents::unsettledDamage() const
{
    return std::any_of(damage.begin(), damage.end(), [](const Damage& d) { return !d.settled; });
}

namespace {
// An id named by a finish or a resolve, and where its frame is.
struct Reference {
    uint64_t id = 0;
    qsizetype at = 0;
};

// The saves of the frames taken one after the other, and their finishes.
struct Collector {
    JournalFormat::Contents contents;
    QHash<uint64_t, size_t> indexOfId;
    std::vector<qsizetype> recordAt;
    std::vector<Reference> finished;
    std::vector<uint64_t> wroteNothing;
    std::vector<uint64_t> forgotten;
    // For each damaged frame, whether it reads as a frame of span kinds.
    std::vector<bool> damageReadsAsKinds;
    QHash<uint64_t, uint32_t> filesOf; // the files each record's begun frame lists
    std::set<uint64_t> writtenTaken;   // records whose files written are known
    uint64_t wholeId = 0;
    JournalFormat::PhotoVisitor visitor;

    // A record read whole keeps the files written; one read in summary
    // counts them.
    void takeWritten(uint64_t id, uint32_t photos, QByteArrayView flags)
    {
        const auto index = indexOfId.constFind(id);
        if (index == indexOfId.cend())
            return;
        JournalRecord& record = contents.records[*index];
        // The first that fits the record counts; another names files no more.
        if (flags.size() != qsizetype(filesOf.value(id)) || !writtenTaken.insert(id).second)
            return;
        if (record.photos.empty()) {
            // The files written alone are counted here, rewritten ones too.
            countedPaths.remove(id);
            record.photosCounted = int(photos);
            record.writtenInPart = true;
            return;
        }
        std::vector<JournalPhoto> kept;
        for (size_t i = 0; i < record.photos.size(); ++i) {
            if (flags[qsizetype(i)] != 0)
                kept.push_back(std::move(record.photos[i]));
        }
        record.photos = std::move(kept);
    }

    // The kinds go to the first frame of kinds of a record read whole.
    void takeKinds(uint64_t id, QByteArrayView kinds)
    {
        const auto index = indexOfId.constFind(id);
        if (index == indexOfId.cend())
            return;
        JournalRecord& record = contents.records[*index];
        qsizetype spans = 0;
        for (const JournalPhoto& photo : record.photos)
            spans += qsizetype(photo.spans.size());
        qsizetype at = 0;
        for (JournalPhoto& photo : record.photos) {
            for (DateSpan& span : photo.spans) {
                if (span.kind != SpanKind::Unrecorded)
                    return;
                span.kind = spans == kinds.size() ? SpanKind(uint8_t(kinds[at++])) : SpanKind::Unfit;
            }
        }
    }

    bool takeMore(Reader& in)
    {
        const uint64_t id = in.number<uint64_t>();
        const uint8_t part = in.number<uint8_t>();
        const uint32_t photos = part == partWritten ? in.number<uint32_t>() : 0;
        const QByteArrayView bytes = in.text();
        if (!in.ok() || !in.atEnd() || (part != partSpanKinds && part != partWritten))
            return false;
        if (part == partSpanKinds)
            takeKinds(id, bytes);
        else
            takeWritten(id, photos, bytes);
        return true;
    }
    QHash<uint64_t, std::vector<QByteArray>> countedPaths; // of the records a summary counts

    // False for a payload that is not one we write.
    bool take(QByteArrayView payload, JournalFormat::Detail detail, qsizetype at)
    {
        Reader in(payload);
        const uint8_t kind = in.number<uint8_t>();
        if ((kind == kindFinished || kind == kindFinishedEmpty || kind == kindForgotten) && in.left() == 8) {
            const uint64_t id = in.number<uint64_t>();
            if (kind == kindForgotten)
                forgotten.push_back(id);
            else
                finished.push_back({id, at});
            if (kind == kindFinishedEmpty)
                wroteNothing.push_back(id);
            return true;
        }
        if (kind == kindMore && in.left() >= 13)
            return takeMore(in);
        if (kind == kindPhotoRewritten || kind == kindSidecarRewritten)
            return takeRewrite(in, kind == kindSidecarRewritten, detail);
        std::vector<QByteArray> paths;
        uint32_t files = 0;
        std::optional<JournalRecord> begun =
            kind == kindBegun ? readBegun(in, detail, wholeId, &paths, &files) : std::nullopt;
        if (!begun)
            return false;
        if (!indexOfId.contains(begun->id)) {
            if (!paths.empty())
                countedPaths.insert(begun->id, std::move(paths));
            indexOfId.insert(begun->id, contents.records.size());
            filesOf.insert(begun->id, files);
            contents.records.push_back(std::move(*begun));
            recordAt.push_back(at);
            if (visitor)
                visitPhotos(payload, contents.records.back(), visitor);
        }
        return true;
    }

    // A rewritten file of a save follows the save's begun frame in the same
    // append. One whose record is not whole is left to that record's
    // damage, which speaks for the save.
    bool takeRewrite(Reader& in, bool sidecar, JournalFormat::Detail detail)
    {
        const uint64_t id = in.number<uint64_t>();
        const auto found = indexOfId.constFind(id);
        JournalRecord* record = found == indexOfId.cend() ? nullptr : &contents.records[*found];
        const bool whole = record && (detail == JournalFormat::Detail::Whole || (wholeId != 0 && id == wholeId));
        // A file rewritten whole is one of its save's photos to a visitor
        // too, as the begun frame's are: a save that added dates is found by them.
        const bool visits = record && visitor;
        JournalPhoto photo;
        uint64_t kept = 0;
        QByteArray path;
        if (id == 0 || !readRewrite(in, sidecar, whole || visits ? &photo : nullptr, &kept, &path))
            return false;
        if (!record)
            return true;
        if (visits)
            visitor(*record, photo);
        // The files written of a stopped save are flagged after the begun
        // frame's, rewritten ones in the order of their frames.
        ++filesOf[id];
        record->keptBytes += kept;
        if (whole)
            record->photos.push_back(std::move(photo));
        else if (countedPaths.contains(id))
            countedPaths[id].push_back(path);
        else if (detail == JournalFormat::Detail::Summary)
            countedPaths.insert(id, {path});
        return true;
    }

    // A damaged frame began where the reading lost its way; the id its bytes
    // read as is taken from there whatever its length says.
    void damaged(QByteArrayView file, qsizetype at)
    {
        JournalFormat::Damage damage;
        damage.at = at;
        const qsizetype payload = at + JournalFormat::frameHeaderLength;
        if (file.size() >= payload + 9) {
            Reader in(file.sliced(payload + 1, 8));
            damage.readsAs = in.number<uint64_t>();
        }
        // The finish of a save: that save is left unfinished and speaks for itself.
        damage.settled = file.size() > payload && file.size() - at >= 8
            && (uint8_t(file[payload]) == kindFinished || uint8_t(file[payload]) == kindFinishedEmpty)
            && littleEndian32(file, at + 4) == uint32_t(finishPayloadLength);
        contents.damage.push_back(damage);
        damageReadsAsKinds.push_back(file.size() > payload && uint8_t(file[payload]) == kindMore);
    }

    // A finish or a resolve of an id that no whole record has may be the
    // damaged record's: matched first by the id it reads as, then in order.
    void settleDamage()
    {
        std::vector<Reference> orphans;
        for (const Reference& reference : finished) {
            if (!indexOfId.contains(reference.id))
                orphans.push_back(reference);
        }
        // A recovery itself unfinished settles nothing: what it resolves
        // may hold its first save's dates only in part.
        for (size_t i = 0; i < contents.records.size(); ++i) {
            const JournalRecord& record = contents.records[i];
            if (record.resolves != 0 && record.finished && !indexOfId.contains(record.resolves))
                orphans.push_back({record.resolves, recordAt[i]});
        }
        std::sort(orphans.begin(), orphans.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
        const auto settle = [&](JournalFormat::Damage& damage, const auto& matches) {
            const auto found = std::find_if(orphans.begin(), orphans.end(), matches);
            if (found == orphans.end())
                return;
            damage.settled = true;
            orphans.erase(found);
        };
        for (size_t i = 0; i < contents.damage.size(); ++i) {
            JournalFormat::Damage& damage = contents.damage[i];
            if (std::find(forgotten.begin(), forgotten.end(), damage.readsAs) != forgotten.end())
                damage.settled = true;
            const auto own = indexOfId.constFind(damage.readsAs);
            if (damageReadsAsKinds[i] && own != indexOfId.cend() && recordAt[*own] < damage.at)
                damage.settled = true;
            if (!damage.settled)
                settle(damage, [&](const Reference& r) { return r.id == damage.readsAs; });
        }
        for (JournalFormat::Damage& damage : contents.damage) {
            if (!damage.settled)
                settle(damage, [&](const Reference& r) { return r.at > damage.at; });
        }
    }

    JournalFormat::Contents done()
    {
        for (const Reference& reference : finished) {
            if (indexOfId.contains(reference.id))
                contents.records[indexOfId.value(reference.id)].finished = true;
        }
        for (const uint64_t id : wroteNothing) {
            if (indexOfId.contains(id))
                contents.records[indexOfId.value(id)].wroteNothing = true;
        }
        for (const JournalRecord& record : contents.records) {
            if (record.resolves != 0 && indexOfId.contains(record.resolves))
                contents.records[indexOfId.value(record.resolves)].finished = true;
        }
        for (auto it = countedPaths.cbegin(); it != countedPaths.cend(); ++it)
            contents.records[indexOfId.value(it.key())].photosCounted = JournalPhoto::photoCount(it.value());
        settleDamage();
        return std::move(contents);
    }
};

// What follows the last whole frame is torn by a crash in its append when it
// is too short for a frame, is all zeros, or says it is longer than what is
// there and does not check out as what is there: no photo is written before
// the append is flushed, so it can go. Anything else is damage.
bool isTornTail(QByteArrayView file, qsizetype at)
{
    const qsizetype rest = file.size() - at;
    if (rest < JournalFormat::frameHeaderLength)
        return true;
    const QByteArrayView tail = file.sliced(at);
    if (std::all_of(tail.begin(), tail.end(), [](char c) { return c == 0; }))
        return true;
    if (tail.first(4) != QByteArrayView(frameMagic, 4))
        return false;
    const qsizetype length = qsizetype(littleEndian32(file, at + 4));
    const qsizetype present = rest - JournalFormat::frameHeaderLength;
    if (length <= present)
        return false;
    Writer presentLength;
    presentLength.number(uint32_t(present));
    const uint32_t crc = JournalFormat::crc32(tail.sliced(JournalFormat::frameHeaderLength),
                                              JournalFormat::crc32(presentLength.bytes));
    return crc != littleEndian32(file, at + 8);
}
}

JournalFormat::Contents JournalFormat::read(QByteArrayView file, Detail detail, uint64_t wholeId,
                                            const PhotoVisitor& visitor)
{
    Collector collector;
    collector.wholeId = wholeId;
    collector.visitor = visitor;
    Contents& contents = collector.contents;
    if (file.size() < headerLength || file.first(headerLength) != QByteArrayView(headerBytes, headerLength))
        return contents;
    contents.headerValid = true;
    contents.validEnd = headerLength;
    qsizetype at = headerLength;
    std::optional<qsizetype> skippedFrom;
    while (at < file.size()) {
        const auto frame = frameAt(file, at);
        if (!frame || !collector.take(frame->payload, detail, at)) {
            // A frame whose checksum holds but whose payload is not one we
            // write is damage too: look for the next frame from the next byte.
            if (!skippedFrom)
                skippedFrom = at;
            ++at;
            continue;
        }
        if (skippedFrom) {
            ++contents.damagedFrames;
            collector.damaged(file, *skippedFrom);
        }
        skippedFrom.reset();
        at = frame->end;
        contents.validEnd = at;
    }
    if (skippedFrom && !isTornTail(file, *skippedFrom)) {
        ++contents.damagedFrames;
        collector.damaged(file, *skippedFrom);
        contents.validEnd = file.size();
    }
    return collector.done();
}

std::optional<JournalFormat::Contents> JournalFormat::readOutline(qsizetype fileSize, const Fetch& fetch,
                                                                  Detail detail, uint64_t wholeId,
                                                                  const PhotoVisitor& visitor)
{
    QByteArray bytes;
    const auto whole = [&]() -> std::optional<Contents> {
        if (!fetch(0, fileSize, &bytes))
            return std::nullopt;
        return read(bytes, detail, wholeId, visitor);
    };
    if (fileSize < headerLength)
        return whole();
    if (!fetch(0, headerLength, &bytes))
        return std::nullopt;
    if (bytes != header())
        return whole();
    Collector collector;
    collector.wholeId = wholeId;
    collector.visitor = visitor;
    collector.contents.headerValid = true;
    collector.contents.validEnd = headerLength;
    qsizetype at = headerLength;
    while (at < fileSize) {
        if (fileSize - at < frameHeaderLength)
            return whole();
        if (!fetch(at, frameHeaderLength, &bytes))
            return std::nullopt;
        const uint32_t length = littleEndian32(bytes, 4);
        if (bytes.first(4) != QByteArrayView(frameMagic, 4) || length == 0 || length > maxPayload
            || qsizetype(length) > fileSize - at - frameHeaderLength)
            return whole();
        if (!fetch(at, frameHeaderLength + qsizetype(length), &bytes))
            return std::nullopt;
        const auto frame = frameAt(bytes, 0);
        if (!frame || !collector.take(frame->payload, detail, at))
            return whole();
        at += frame->end;
        collector.contents.validEnd = at;
    }
    return collector.done();
}

} // namespace chronoscribe
