/*
 * Turns lists of entries into TIFF bytes and wraps such bytes in JPEG segments. The entry makers
 * encode values in the builder's byte order; build() then lays out the IFDs one after another and
 * fills in the offsets once they are known. The segment functions put their payloads between the
 * SOI and the rest of one shared small picture.
 */
#include "TestPhotoBuilder.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

// The count includes the closing NUL: "abc" gives 4 bytes, which still fit inside the entry, while
// "abcd" gives 5 and is laid out after the IFD.
TestEntry TestTiffBuilder::ascii(uint16_t tag, const std::string& text, bool withNul) const
{
    TestEntry e{tag, 2, 0, {text.begin(), text.end()}, {}};
    if (withNul)
        e.value.push_back(0);
    e.count = uint32_t(e.value.size());
    return e;
}

TestEntry TestTiffBuilder::shorts(uint16_t tag, std::vector<uint16_t> values) const
{
    TestEntry e{tag, 3, uint32_t(values.size()), {}, {}};
    for (uint16_t v : values)
        put16(e.value, v);
    return e;
}

TestEntry TestTiffBuilder::longs(uint16_t tag, std::vector<uint32_t> values) const
{
    TestEntry e{tag, 4, uint32_t(values.size()), {}, {}};
    for (uint32_t v : values)
        put32(e.value, v);
    return e;
}

// One count covers two 32-bit numbers, so two rationals have the count 2 and take 16 bytes.
TestEntry TestTiffBuilder::rationals(uint16_t tag, std::vector<std::pair<uint32_t, uint32_t>> values) const
{
    TestEntry e{tag, 5, uint32_t(values.size()), {}, {}};
    for (auto [n, d] : values) {
        put32(e.value, n);
        put32(e.value, d);
    }
    return e;
}

TestEntry TestTiffBuilder::bytes(uint16_t tag, uint16_t type, std::vector<uint8_t> values) const
{
    // Braces evaluate their items from left to right, so the size is read before the vector is
    // moved away. The count is the number of bytes, which suits types of one byte per value.
    return TestEntry{tag, type, uint32_t(values.size()), std::move(values), {}};
}

void TestTiffBuilder::put16(std::vector<uint8_t>& out, uint16_t v) const
{
    if (m_little) {
        out.push_back(uint8_t(v));
        out.push_back(uint8_t(v >> 8));
    } else {
        out.push_back(uint8_t(v >> 8));
        out.push_back(uint8_t(v));
    }
}

// 0x12345678 becomes 78 56 34 12 in little-endian order and 12 34 56 78 in big-endian order.
void TestTiffBuilder::put32(std::vector<uint8_t>& out, uint32_t v) const
{
    if (m_little) {
        put16(out, uint16_t(v));
        put16(out, uint16_t(v >> 16));
    } else {
        put16(out, uint16_t(v >> 16));
        put16(out, uint16_t(v));
    }
}

namespace {
// An IFD's offset is unknown until the IFD is laid out, so the place that needs it is noted here
// and filled at the end of build().
struct Patch {
    size_t position; // of a 4-byte field to fill with an IFD's offset
    int ifd;         // index into the IFD list
};
}

QByteArray TestTiffBuilder::build() const
{
    enum {
        IFD0,
        Exif,
        Interop,
        GPS,
        IFD1,
        Count
    };
    // Copies, as the pointer entries added below must not stay in the builder: build() can be
    // called again with the same result.
    std::vector<TestEntry> lists[Count] = {ifd0, exif, interop, gps, ifd1};
    auto pointer = [&](std::vector<TestEntry>& into, uint16_t tag) {
        into.push_back(TestEntry{tag, 4, 1, {0, 0, 0, 0}, {}});
    };
    // From the innermost IFD outwards: an Interoperability pointer can be the first entry of the
    // Exif list, which in turn then needs a pointer in IFD0.
    if (!lists[Interop].empty())
        pointer(lists[Exif], 0xA005);
    if (!lists[Exif].empty())
        pointer(lists[IFD0], 0x8769);
    if (!lists[GPS].empty())
        pointer(lists[IFD0], 0x8825);

    std::vector<uint8_t> out = m_little ? std::vector<uint8_t>{'I', 'I'} : std::vector<uint8_t>{'M', 'M'};
    put16(out, 42);
    std::vector<Patch> patches{{out.size(), IFD0}};
    put32(out, 0);
    uint32_t offsets[Count] = {};
    for (int ifd = 0; ifd < Count; ++ifd) {
        if (lists[ifd].empty())
            continue;
        offsets[ifd] = uint32_t(out.size());
        put16(out, uint16_t(lists[ifd].size()));
        std::vector<std::pair<size_t, const TestEntry*>> external;
        for (const TestEntry& e : lists[ifd]) {
            put16(out, e.tag);
            put16(out, e.type);
            put32(out, e.count);
            const size_t field = out.size();
            if (e.rawData) {
                put32(out, *e.rawData);
            } else if (e.value.size() <= 4) {
                // Short values start at the field's first byte and are padded with zeros: a
                // big-endian short of 1 gives 00 01 00 00.
                for (size_t i = 0; i < 4; ++i)
                    out.push_back(i < e.value.size() ? e.value[i] : 0);
            } else {
                put32(out, 0);
                external.emplace_back(field, &e);
            }
            // A raw number stays as the test gave it. Other pointer entries are patched, including
            // ones a test added itself, but only in the IFD where the tag acts as a pointer.
            if (!e.rawData) {
                if (e.tag == 0x8769 && ifd == IFD0)
                    patches.push_back({field, Exif});
                if (e.tag == 0x8825 && ifd == IFD0)
                    patches.push_back({field, GPS});
                if (e.tag == 0xA005 && ifd == Exif)
                    patches.push_back({field, Interop});
            }
        }
        // The link to the next IFD. Only IFD0 can have one, to IFD1; the zero ends the chain
        // elsewhere.
        const size_t next = out.size();
        put32(out, 0);
        if (ifd == IFD0 && !lists[IFD1].empty())
            patches.push_back({next, IFD1});
        // The first value starts right after the link: for an IFD at 8 with one entry that is 8 +
        // 2 + 12 + 4 = 26. The offset is taken before the value is appended.
        for (auto [field, e] : external) {
            std::vector<uint8_t> at;
            put32(at, uint32_t(out.size()));
            std::copy(at.begin(), at.end(), out.begin() + long(field));
            out.insert(out.end(), e->value.begin(), e->value.end());
        }
    }
    for (const Patch& p : patches) {
        std::vector<uint8_t> at;
        put32(at, offsets[p.ifd]);
        std::copy(at.begin(), at.end(), out.begin() + long(p.position));
    }
    return QByteArray(reinterpret_cast<const char*>(out.data()), qsizetype(out.size()));
}

QByteArray testPlainJPEG()
{
    static const QByteArray scan = [] {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG");
        // Drop SOI and any APPn segments the writer put first.
        qsizetype pos = 2;
        // The mask matches the markers E0 to EF. A segment's length counts its own two bytes but
        // not the marker's, hence the 2 added: a length of 16 moves on by 18.
        while (uint8_t(bytes[pos]) == 0xFF && (uint8_t(bytes[pos + 1]) & 0xF0) == 0xE0)
            pos += 2 + ((uint8_t(bytes[pos + 2]) << 8) | uint8_t(bytes[pos + 3]));
        return QByteArray("\xFF\xD8", 2) + bytes.mid(pos);
    }();
    return scan;
}

QByteArray testJPEGWithSegments(const std::vector<std::pair<uint8_t, QByteArray>>& segments)
{
    QByteArray out("\xFF\xD8", 2);
    for (const auto& [marker, payload] : segments) {
        // The length counts its own two bytes and is big-endian: 300 bytes of payload give 302,
        // written as 01 2E. It has 16 bits, so a payload can have at most 65533 bytes.
        const int length = int(payload.size()) + 2;
        out += char(0xFF);
        out += char(marker);
        out += char(length >> 8);
        out += char(length & 0xFF);
        out += payload;
    }
    return out + testPlainJPEG().mid(2);
}

QByteArray testExifPayload(const QByteArray& tiff)
{
    // The size is given because the text contains NULs, at which a plain C string would end.
    return QByteArray("Exif\0\0", 6) + tiff;
}

QByteArray testJFIFPayload(uint8_t major, uint8_t minor, uint8_t unit, uint16_t x, uint16_t y, uint8_t tw, uint8_t th)
{
    QByteArray p("JFIF\0", 5);
    for (int b : {int(major), int(minor), int(unit), x >> 8, x & 0xFF, y >> 8, y & 0xFF, int(tw), int(th)})
        p += char(b);
    return p + QByteArray(3 * tw * th, '\x40');
}

QString testWriteFile(const QString& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir + QLatin1Char('/') + name;
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
    return path;
}
