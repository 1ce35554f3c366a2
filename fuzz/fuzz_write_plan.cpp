// Plans the save of new dates into arbitrary bytes taken as a photo and
// checks the plan against the bytes themselves: a save may only overwrite
// 19 bytes inside the file that hold exactly the date text as read, never
// part of another date's text, and never an IFD's 12-byte entry records,
// without which the rest of the metadata is lost.
#include "formats/ByteSource.h"
#include "formats/ContainerDateReader.h"
#include "formats/ContainerProbe.h"
#include "formats/ImageFile.h"
#include "FuzzCheck.h"
#include "metadata/Tiff.h"
#include "saving/DateWriter.h"

#include <QCoreApplication>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

using namespace chronoscribe;

namespace {

// The IFDs' entry records, found by a walk of their own rather than the
// structure's: the chain from IFD0, the Exif and GPS IFDs its tables point
// to, and the Interoperability IFD of the Exif IFD. Offsets are in the file.
// The walk reads what a reader by tag reads, in the data the structure was
// read from.
class RecordWalk {
public:
    RecordWalk(const QByteArray& data, uint64_t header, bool little) : m_file(data), m_header(header), m_little(little)
    {
        if (const auto first = u32(header + 4))
            walk(*first, Kind::Chain);
    }

    const std::vector<uint64_t>& records() const { return m_records; }

private:
    enum class Kind {
        Chain,
        Exif,
        Other
    };

    std::optional<uint64_t> number(uint64_t at, int length) const
    {
        if (at + uint64_t(length) > uint64_t(m_file.size()))
            return std::nullopt;
        uint64_t value = 0;
        for (int i = 0; i < length; ++i) {
            const uint8_t byte = uint8_t(m_file[qsizetype(at) + (m_little ? length - 1 - i : i)]);
            value = value << 8 | byte;
        }
        return value;
    }
    std::optional<uint64_t> u16(uint64_t at) const { return number(at, 2); }
    std::optional<uint64_t> u32(uint64_t at) const { return number(at, 4); }

    // An entry's value of 5 bytes or more must lie wholly in the data, or the
    // entry is absent; a pointer that is absent is not followed.
    bool present(uint64_t record) const
    {
        static const uint64_t unit[13] = {1, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};
        const uint64_t type = *u16(record + 2);
        const uint64_t size = (type < 13 ? unit[type] : 1) * *u32(record + 4);
        return size < 5 || (size <= UINT32_MAX && m_header + *u32(record + 8) + size <= uint64_t(m_file.size()));
    }

    void walk(uint64_t offset, Kind kind)
    {
        while (m_visited.insert(offset).second && m_visited.size() < 1024) {
            const uint64_t start = m_header + offset;
            const auto count = u16(start);
            if (!count)
                return;
            // Of several records with one tag the last counts, as in a table by tag.
            std::map<uint64_t, uint64_t> pointers;
            uint64_t record = start + 2;
            for (uint64_t i = 0; i < *count && record + 12 <= uint64_t(m_file.size()); ++i, record += 12) {
                m_records.push_back(record);
                const uint64_t tag = *u16(record);
                const bool followed = kind == Kind::Chain ? tag == 0x8769 || tag == 0x8825
                                                          : kind == Kind::Exif && tag == 0xA005;
                if (followed && present(record))
                    pointers[tag] = *u32(record + 8);
                else if (followed)
                    pointers.erase(tag);
            }
            for (const auto& [tag, target] : pointers)
                walk(target, tag == 0x8769 ? Kind::Exif : Kind::Other);
            const auto next = u32(start + 2 + 12 * *count);
            if (kind != Kind::Chain || !next || *next == 0)
                return;
            offset = *next;
        }
    }

    const QByteArray& m_file;
    uint64_t m_header;
    bool m_little;
    std::set<uint64_t> m_visited;
    std::vector<uint64_t> m_records;
};

bool overlap(uint64_t a, uint64_t aLength, uint64_t b, uint64_t bLength)
{
    return a < b + bLength && b < a + aLength;
}
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

// Under a change of zone (a pending offset text, as zone leaves it) the
// dates, their twins and a movie's text dates are planned again, the text
// dates re-zoned: every span still lies in the file, holds what the file
// holds there and keeps its length.
static void checkZoneChange(ImageFile& photo, const QByteArray& bytes)
{
    photo.setPendingOffsetText(QStringLiteral("+10:00"));
    const DateStrings dates = DateWriter::originalsOf(photo);
    for (const DateSpan& span : DateWriter::spansOfDates(photo, dates)) {
        const uint64_t length = uint64_t(span.oldBytes.size());
        FUZZ_CHECK(span.offset + length <= uint64_t(bytes.size()) && span.newBytes.size() == span.oldBytes.size()
                       && span.oldBytes == bytes.mid(qsizetype(span.offset), qsizetype(length)),
                   "zone change: span at %llu", static_cast<unsigned long long>(span.offset));
    }
    photo.setPendingOffsetText(QString());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    auto source = ByteSource::fromBytes(bytes);
    ImageFile photo;
    if (!photo.searchImageDataAndMakeExifObject(source, nullptr))
        return 0;
    photo.setImageData(source);
    checkZoneChange(photo, bytes);
    const auto tiff = photo.tiffSummary();
    if (!tiff)
        return 0;

    const QString newDate = QStringLiteral("2001:02:03 04:05:06");
    const DateStrings dates = {newDate, newDate, newDate};
    const std::vector<DateSpan> spans = DateWriter::spansOfDates(photo, dates);
    // In a JPEG, and in the JPEG a raw embeds (a RAF's), that data is the
    // Exif segment: its marker and length field stand 10 and 8 bytes before
    // the TIFF header, then "Exif" and two bytes; the length counts itself.
    // In a container it is the box or chunk the TIFF stands in (a CR3's
    // CMT1): its directories end there, whatever their counts say.
    QByteArray read = bytes;
    const qsizetype header = qsizetype(tiff->tiffHeaderLocation());
    // The reader takes any two bytes after "Exif", as some writers put others there.
    if (header >= 10 && bytes.mid(header - 10, 2) == QByteArray("\xFF\xE1", 2)
        && bytes.mid(header - 6, 4) == QByteArray("Exif", 4)) {
        const qsizetype field = header - 8;
        read.truncate(field + (uint8_t(bytes[field]) << 8 | uint8_t(bytes[field + 1])));
    } else if (const auto container = ContainerProbe::probe(source).tiff;
               container && container->offset == tiff->tiffHeaderLocation()) {
        read.truncate(qsizetype(container->end()));
    }
    const RecordWalk walk(read, tiff->tiffHeaderLocation(), tiff->isLittleEndian());
    const DateWriter::FileSpans file{photo.filePath(), photo.fileSize(), spans};
    for (size_t i = 0; i < spans.size(); ++i) {
        const DateSpan& span = spans[i];
        const uint64_t length = uint64_t(span.oldBytes.size());
        FUZZ_CHECK(length > 0 && span.offset + length <= size, "span at %llu of a %zu-byte file",
                   static_cast<unsigned long long>(span.offset), size);
        FUZZ_CHECK(span.oldBytes == bytes.mid(qsizetype(span.offset), qsizetype(length)),
                   "span at %llu is not what the file holds there", static_cast<unsigned long long>(span.offset));
        FUZZ_CHECK(span.newBytes.size() == span.oldBytes.size(), "span at %llu changes the length",
                   static_cast<unsigned long long>(span.offset));
        // The twins of the dates are written in their own forms, and so is an
        // Exif date written as ISO 8601 text.
        const bool exifDate = DateWriter::sourceOf(photo, file, span).startsWith(QLatin1String("Exif "));
        FUZZ_CHECK(!exifDate || span.newBytes == ContainerDateReader::inFormOf(span.oldBytes, newDate.toLatin1()),
                   "span at %llu writes other bytes than the date", static_cast<unsigned long long>(span.offset));
        // Two dates may share one text, which is then one span written twice.
        for (size_t j = 0; j < i; ++j) {
            if (span.offset == spans[j].offset)
                continue;
            FUZZ_CHECK(!overlap(span.offset, length, spans[j].offset, uint64_t(spans[j].oldBytes.size())),
                       "spans at %llu and %llu overlap", static_cast<unsigned long long>(span.offset),
                       static_cast<unsigned long long>(spans[j].offset));
        }
        for (const uint64_t record : walk.records()) {
            FUZZ_CHECK(!overlap(span.offset, length, record, 12), "span at %llu overlaps the entry record at %llu",
                       static_cast<unsigned long long>(span.offset), static_cast<unsigned long long>(record));
        }
    }
    return 0;
}
