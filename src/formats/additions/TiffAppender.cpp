/*
 * Adds date entries to a TIFF structure by appending rewritten directories and redirecting one
 * pointer, and can also build a small structure from nothing. extend reads IFD0 and the Exif IFD
 * into records, lists the missing fields, writes each directory that gains entries and returns the
 * change as splices, which extended applies. The Exif IFD is written before IFD0, since IFD0 must
 * carry the offset where it landed. Order keeps every number in the structure's byte order, and
 * offsets count from the structure's first byte.
 */
#include "formats/additions/TiffAppender.h"

#include "formats/additions/AdditionTexts.h"
#include "metadata/IfdTypes.h"

#include <QtEndian>

#include <algorithm>

namespace chronoscribe {

namespace {
constexpr uint16_t typeIfd = 13;
constexpr uint64_t recordSize = 12;

// The bytes of numbers in the structure's own order.
struct Order {
    bool big = true;

    // The position is not checked here: callers must make sure that the bytes lie within the view.
    // The Qt functions read from an address of any alignment.
    uint16_t read16(QByteArrayView bytes, uint64_t at) const
    {
        const auto* p = reinterpret_cast<const uchar*>(bytes.data()) + at;
        return big ? qFromBigEndian<uint16_t>(p) : qFromLittleEndian<uint16_t>(p);
    }
    uint32_t read32(QByteArrayView bytes, uint64_t at) const
    {
        const auto* p = reinterpret_cast<const uchar*>(bytes.data()) + at;
        return big ? qFromBigEndian<uint32_t>(p) : qFromLittleEndian<uint32_t>(p);
    }
    QByteArray bytes16(uint16_t v) const
    {
        QByteArray out(2, '\0');
        big ? qToBigEndian(v, out.data()) : qToLittleEndian(v, out.data());
        return out;
    }
    QByteArray bytes32(uint32_t v) const
    {
        QByteArray out(4, '\0');
        big ? qToBigEndian(v, out.data()) : qToLittleEndian(v, out.data());
        return out;
    }
};

// One 12-byte entry record:
//   tag(2) type(2) count(4) value-or-offset(4)
// with, for a new entry, the value that does not fit in 4 bytes and goes
// after its directory.
struct Record {
    // Holds 12 bytes, except in a new record whose value goes out of line: that one has 8 until
    // setValue adds the offset.
    QByteArray raw;
    QByteArray outOfLine;

    uint16_t tag(const Order& order) const { return order.read16(raw, 0); }
};

struct Directory {
    uint64_t offset = 0;
    std::vector<Record> records;
    uint32_t next = 0;

    int indexOf(uint16_t tag, const Order& order) const
    {
        for (size_t i = 0; i < records.size(); ++i) {
            if (records[i].tag(order) == tag)
                return int(i);
        }
        return -1;
    }
};

//   count(2) records(12 each) next(4)
std::optional<Directory> readDirectory(QByteArrayView tiff, uint64_t offset, const Order& order)
{
    const auto size = uint64_t(tiff.size());
    if (offset < 8 || offset > size || size - offset < 6)
        return std::nullopt;
    const uint64_t count = order.read16(tiff, offset);
    // The 6 bytes are count and next. With size 100 and offset 8, 86 / 12 allows up to 7 entries;
    // a count that passes keeps the slices and the read of next below within the view.
    if ((size - offset - 6) / recordSize < count)
        return std::nullopt;
    Directory directory;
    directory.offset = offset;
    for (uint64_t i = 0; i < count; ++i)
        directory.records.push_back({tiff.sliced(qsizetype(offset + 2 + i * recordSize), recordSize).toByteArray(), {}});
    directory.next = order.read32(tiff, offset + 2 + count * recordSize);
    return directory;
}

// count is the number of values: of bytes for ASCII and UNDEFINED.
Record newRecord(uint16_t tag, uint16_t type, uint32_t count, const QByteArray& value, const Order& order)
{
    Record record;
    record.raw = order.bytes16(tag) + order.bytes16(type) + order.bytes32(count);
    // A short value sits at the start of the 4-byte field with zeros after it; a longer one leaves
    // the field to writeDirectory, which alone knows where the value will lie.
    if (value.size() <= 4)
        record.raw += value + QByteArray(4 - value.size(), '\0');
    else
        record.outOfLine = value;
    return record;
}

// The count includes the closing NUL: "123" makes 4 bytes and stays in the record, "2023:07:14
// 15:02:00" makes 20 and goes out of line.
Record textRecord(uint16_t tag, const QByteArray& text, const Order& order)
{
    return newRecord(tag, FieldType::ASCII, uint32_t(text.size() + 1), text + '\0', order);
}

// TIFF wants a directory's entries in ascending tag order; one that came
// unordered keeps its order, each new entry going before the first larger tag.
void insertSorted(std::vector<Record>& records, Record record, const Order& order)
{
    const uint16_t tag = record.tag(order);
    const auto at = std::find_if(records.begin(), records.end(), [&](const Record& r) { return r.tag(order) > tag; });
    records.insert(at, std::move(record));
}

// Overwrites bytes 8 to 11, the value-or-offset field; on a record that is still 8 bytes long the
// replace appends them.
void setValue(Record& record, uint32_t value, const Order& order)
{
    record.raw.replace(8, 4, order.bytes32(value));
}

// Writes the directory at the (even) end of out, whose first byte lies at
// base in the structure, and its out-of-line values after it; returns where
// in the structure the directory lies.
uint64_t writeDirectory(QByteArray& out, uint64_t base, std::vector<Record> records, uint32_t next,
                        const Order& order)
{
    if (out.size() % 2)
        out += '\0';
    const uint64_t at = base + uint64_t(out.size());
    // Values start right after the directory: with at 8 and 2 records, 8 + 2 + 24 + 4 = 38.
    // Offsets are assigned in this loop and the bytes appended in a later one, so both must go
    // through the records in the same order and count the pad byte of an odd value.
    uint64_t valueAt = at + 2 + recordSize * records.size() + 4;
    for (auto& record : records) {
        // Records taken over from an existing directory come through here unchanged: their offsets
        // still lead to the values left in place.
        if (record.outOfLine.isEmpty())
            continue;
        setValue(record, uint32_t(valueAt), order);
        valueAt += uint64_t(record.outOfLine.size() + record.outOfLine.size() % 2);
    }
    out += order.bytes16(uint16_t(records.size()));
    for (const auto& record : records)
        out += record.raw;
    out += order.bytes32(next);
    for (const auto& record : records) {
        out += record.outOfLine;
        if (record.outOfLine.size() % 2)
            out += '\0';
    }
    return at;
}

Record exifVersionRecord(const Order& order)
{
    return newRecord(Ifd::TagExifVersion, FieldType::Undefined, 4, "0232", order);
}

// The offset stays 0 until the Exif IFD has been written and setValue fills it in.
Record exifPointerRecord(const Order& order)
{
    return newRecord(Ifd::TagExifIFDPointer, FieldType::Long, 1, QByteArray(4, '\0'), order);
}

// The fields to add, which the directories do not hold yet.
std::vector<AddedDates::Field> missingFields(const AddedDates& dates, const Directory& ifd0, const Directory* exif,
                                             const Order& order)
{
    std::vector<AddedDates::Field> missing;
    for (int i = 0; i < AddedDates::fieldCount; ++i) {
        const auto field = AddedDates::Field(i);
        if (!dates.text(field))
            continue;
        // Without an Exif IFD the holder is null, and each Exif field that is given counts as
        // missing.
        const Directory* holder = AddedDates::inIfd0(field) ? &ifd0 : exif;
        if (!holder || holder->indexOf(AddedDates::tagOf(field), order) < 0)
            missing.push_back(field);
    }
    return missing;
}
}

std::optional<TiffAppender::Result> TiffAppender::extend(QByteArrayView tiff, const AddedDates& dates,
                                                         uint64_t maxSize, QString* reason)
{
    const auto fail = [&](const QString& why) -> std::optional<Result> {
        if (reason)
            *reason = why;
        return std::nullopt;
    };
    const auto size = uint64_t(tiff.size());
    if (size < 8 || (tiff.first(2) != "MM" && tiff.first(2) != "II"))
        return fail(AdditionTexts::unreadable());
    const Order order{tiff[0] == 'M'};
    if (order.read16(tiff, 2) != 42)
        return fail(AdditionTexts::unreadable());
    const auto ifd0 = readDirectory(tiff, order.read32(tiff, 4), order);
    if (!ifd0)
        return fail(AdditionTexts::unreadable());
    const int pointerIndex = ifd0->indexOf(Ifd::TagExifIFDPointer, order);
    std::optional<Directory> exif;
    if (pointerIndex >= 0) {
        const QByteArray& pointer = ifd0->records[size_t(pointerIndex)].raw;
        const uint16_t type = order.read16(pointer, 2);
        // A pointer that is there but cannot be followed fails the whole call: a new Exif IFD in
        // its place would cut off the entries of the old one.
        if ((type != FieldType::Long && type != typeIfd) || order.read32(pointer, 4) != 1)
            return fail(AdditionTexts::unreadable());
        exif = readDirectory(tiff, order.read32(pointer, 8), order);
        if (!exif)
            return fail(AdditionTexts::unreadable());
    }

    Result result;
    result.added = missingFields(dates, *ifd0, exif ? &*exif : nullptr, order);
    if (result.added.empty())
        return result;

    // The structure's own padding to an even end comes first in what is
    // appended, so every offset after it is even.
    const uint64_t base = size + size % 2;
    QByteArray appended;
    const bool exifGains = std::any_of(result.added.begin(), result.added.end(),
                                       [](AddedDates::Field f) { return !AddedDates::inIfd0(f); });
    const bool ifd0Gains = !exif || std::any_of(result.added.begin(), result.added.end(), AddedDates::inIfd0);
    std::optional<uint64_t> newExif;
    if (exifGains) {
        std::vector<Record> records = exif ? exif->records : std::vector<Record>{exifVersionRecord(order)};
        for (const auto field : result.added) {
            if (!AddedDates::inIfd0(field))
                insertSorted(records, textRecord(AddedDates::tagOf(field), *dates.text(field), order), order);
        }
        // The old next offset is carried over, so that a directory chained after this one stays
        // reachable.
        newExif = writeDirectory(appended, base, std::move(records), exif ? exif->next : 0, order);
    }
    if (ifd0Gains) {
        std::vector<Record> records = ifd0->records;
        if (pointerIndex < 0)
            insertSorted(records, exifPointerRecord(order), order);
        // IFD0 may be rewritten only to gain its pointer, so whether DateTime is lacking is tested
        // again here.
        if (dates.text(AddedDates::DateTime) && ifd0->indexOf(Ifd::TagDateTime, order) < 0)
            insertSorted(records, textRecord(Ifd::TagDateTime, *dates.text(AddedDates::DateTime), order), order);
        // Looked up afresh, because the inserts above may have moved the pointer away from
        // pointerIndex.
        if (newExif)
            setValue(records[size_t(Directory{0, records, 0}.indexOf(Ifd::TagExifIFDPointer, order))],
                     uint32_t(*newExif), order);
        const uint64_t at = writeDirectory(appended, base, std::move(records), ifd0->next, order);
        result.splices.push_back({4, tiff.sliced(4, 4).toByteArray(), order.bytes32(uint32_t(at))});
    } else {
        // Only the Exif IFD was rewritten, so IFD0 stays and the 4 bytes of its pointer change in
        // place: with IFD0 at 8 and the pointer at index 3, 8 + 2 + 36 + 8 = 54. newExif is set on
        // this path, since additions without an IFD0 field are Exif ones.
        const uint64_t at = ifd0->offset + 2 + recordSize * uint64_t(pointerIndex) + 8;
        result.splices.push_back({at, tiff.sliced(qsizetype(at), 4).toByteArray(), order.bytes32(uint32_t(*newExif))});
    }
    // A structure of 101 bytes has base 102 and gets one zero here. It goes in last, since
    // writeDirectory takes the first byte of appended to lie at base.
    appended.prepend(QByteArray(qsizetype(base - size), '\0'));
    // The offsets above were narrowed to 32 bits before this test. Each lies below the final size,
    // so a structure that passes has none that was cut.
    if (size + uint64_t(appended.size()) > std::min<uint64_t>(maxSize, 0xFFFFFFFFu))
        return fail(AdditionTexts::tooLarge());
    result.splices.push_back({size, {}, appended});
    return result;
}

std::optional<QByteArray> TiffAppender::extended(QByteArrayView tiff, const AddedDates& dates, uint64_t maxSize,
                                                 QString* reason, std::vector<AddedDates::Field>* added)
{
    const auto result = extend(tiff, dates, maxSize, reason);
    if (!result)
        return std::nullopt;
    if (added)
        *added = result->added;
    return ByteSplices::apply(tiff, result->splices);
}

QByteArray TiffAppender::fresh(const AddedDates& dates, std::vector<AddedDates::Field>* added)
{
    const Order order{true};
    QByteArray out = "MM";
    out += order.bytes16(42);
    out += order.bytes32(0); // IFD0's offset, once it is known
    std::vector<Record> exifRecords{exifVersionRecord(order)};
    std::vector<Record> ifd0Records{exifPointerRecord(order)};
    if (added)
        added->clear();
    for (int i = 0; i < AddedDates::fieldCount; ++i) {
        const auto field = AddedDates::Field(i);
        if (!dates.text(field))
            continue;
        auto& records = AddedDates::inIfd0(field) ? ifd0Records : exifRecords;
        insertSorted(records, textRecord(AddedDates::tagOf(field), *dates.text(field), order), order);
        if (added)
            added->push_back(field);
    }
    QByteArray body;
    // Both directories go into body, whose first byte lies at 8, after the header. With
    // DateTimeOriginal alone, the Exif IFD takes 30 bytes and its text 20, so IFD0 lands at 58.
    // The pointer must be set between the two writes, because writeDirectory copies the records
    // into its output.
    const uint64_t exifAt = writeDirectory(body, 8, exifRecords, 0, order);
    setValue(ifd0Records[size_t(Directory{0, ifd0Records, 0}.indexOf(Ifd::TagExifIFDPointer, order))],
             uint32_t(exifAt), order);
    const uint64_t ifd0At = writeDirectory(body, 8, ifd0Records, 0, order);
    out.replace(4, 4, order.bytes32(uint32_t(ifd0At)));
    return out + body;
}

} // namespace chronoscribe
