#include "journal/JournalFormat.h"

#include "metadata/Crc32.h"

#include <QHash>

#include <cstring>
#include <optional>

namespace chronoscribe {

namespace {
constexpr char headerBytes[] = "CHSJRNL\1";
constexpr char frameMagic[] = "CSJR";
constexpr uint8_t kindBegun = 1;
constexpr uint8_t kindFinished = 2;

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
// reading agree.
bool readPhoto(Reader& in, JournalPhoto* photo)
{
    const QByteArrayView path = in.text();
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
        photo->spans.reserve(spans);
    }
    for (uint32_t i = 0; i < spans && in.ok(); ++i) {
        const uint64_t offset = in.number<uint64_t>();
        const uint16_t length = in.number<uint16_t>();
        if (length == 0 || length > JournalFormat::maxSpanLength || offset > UINT64_MAX - length)
            return false;
        const QByteArrayView oldBytes = in.bytes(length);
        const QByteArrayView newBytes = in.bytes(length);
        if (photo && in.ok()) {
            DateSpan span;
            span.offset = offset;
            span.oldBytes = oldBytes.toByteArray();
            span.newBytes = newBytes.toByteArray();
            photo->spans.push_back(std::move(span));
        }
    }
    return in.ok() && !path.isEmpty() && !path.contains('\0');
}

std::optional<JournalRecord> readBegun(Reader& in, JournalFormat::Detail detail)
{
    JournalRecord record;
    record.id = in.number<uint64_t>();
    record.timeMs = in.number<int64_t>();
    record.resolves = in.number<uint64_t>();
    record.command = QString::fromUtf8(in.text());
    const uint32_t photos = in.count(minPhotoLength);
    const bool whole = detail == JournalFormat::Detail::Whole;
    if (whole)
        record.photos.resize(photos);
    for (uint32_t i = 0; i < photos && in.ok(); ++i) {
        if (!readPhoto(in, whole ? &record.photos[i] : nullptr))
            return std::nullopt;
    }
    if (!in.ok() || !in.atEnd() || record.id == 0)
        return std::nullopt;
    return record;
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
    }
    out.bytes.swap(bytes);
    ++count;
}

void JournalFormat::PhotoBytes::append(const std::vector<JournalPhoto>& photos)
{
    for (const JournalPhoto& photo : photos)
        append(photo);
}

QByteArray JournalFormat::beginFrame(const JournalRecord& record)
{
    PhotoBytes photos;
    photos.append(record.photos);
    return beginFrameHead(record, photos) + photos.bytes;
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

QByteArray JournalFormat::finishFrame(uint64_t id)
{
    Writer out;
    out.number(kindFinished);
    out.number(id);
    return makeFrame(out.bytes);
}

namespace {
// The saves of the frames taken one after the other, and their finishes.
struct Collector {
    JournalFormat::Contents contents;
    QHash<uint64_t, size_t> indexOfId;
    std::vector<uint64_t> finished;

    // False for a payload that is not one we write.
    bool take(QByteArrayView payload, JournalFormat::Detail detail)
    {
        Reader in(payload);
        const uint8_t kind = in.number<uint8_t>();
        if (kind == kindFinished && in.left() == 8) {
            finished.push_back(in.number<uint64_t>());
            return true;
        }
        std::optional<JournalRecord> begun = kind == kindBegun ? readBegun(in, detail) : std::nullopt;
        if (!begun)
            return false;
        if (!indexOfId.contains(begun->id)) {
            indexOfId.insert(begun->id, contents.records.size());
            contents.records.push_back(std::move(*begun));
        }
        return true;
    }

    JournalFormat::Contents done()
    {
        for (const uint64_t id : finished) {
            if (indexOfId.contains(id))
                contents.records[indexOfId.value(id)].finished = true;
        }
        for (const JournalRecord& record : contents.records) {
            if (record.resolves != 0 && indexOfId.contains(record.resolves))
                contents.records[indexOfId.value(record.resolves)].finished = true;
        }
        return std::move(contents);
    }
};
}

JournalFormat::Contents JournalFormat::read(QByteArrayView file, Detail detail)
{
    Collector collector;
    Contents& contents = collector.contents;
    if (file.size() < headerLength || file.first(headerLength) != QByteArrayView(headerBytes, headerLength))
        return contents;
    contents.headerValid = true;
    contents.validEnd = headerLength;
    qsizetype at = headerLength;
    bool skipping = false;
    while (at < file.size()) {
        const auto frame = frameAt(file, at);
        if (!frame || !collector.take(frame->payload, detail)) {
            // A frame whose checksum holds but whose payload is not one we
            // write is damage too: look for the next frame from the next byte.
            skipping = true;
            ++at;
            continue;
        }
        if (skipping)
            ++contents.damagedFrames;
        skipping = false;
        at = frame->end;
        contents.validEnd = at;
    }
    return collector.done();
}

std::optional<JournalFormat::Contents> JournalFormat::readOutline(qsizetype fileSize, const Fetch& fetch)
{
    QByteArray bytes;
    const auto whole = [&]() -> std::optional<Contents> {
        if (!fetch(0, fileSize, &bytes))
            return std::nullopt;
        return read(bytes, Detail::Outline);
    };
    if (fileSize < headerLength)
        return whole();
    if (!fetch(0, headerLength, &bytes))
        return std::nullopt;
    if (bytes != header())
        return whole();
    Collector collector;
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
        if (!frame || !collector.take(frame->payload, Detail::Outline))
            return whole();
        at += frame->end;
        collector.contents.validEnd = at;
    }
    return collector.done();
}

} // namespace chronoscribe
