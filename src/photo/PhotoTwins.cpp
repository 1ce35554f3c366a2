#include "PhotoTwins.h"

#include "ByteSource.h"
#include "ContainerReader.h"
#include "FileNames.h"
#include "IfdTypes.h"
#include "Tiff.h"
#include "XmpDateReader.h"
#include "XmpSidecars.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace chronoscribe {

namespace {
constexpr uint8_t markerAPP1 = 0xE1;
constexpr uint8_t markerAPP13 = 0xED;
constexpr uint8_t markerSOS = 0xDA;
constexpr uint8_t markerEOI = 0xD9;

constexpr uint16_t tagXmp = 700;
constexpr uint16_t tagIptc = 33723;
constexpr uint16_t tagPhotoshop = 34377;

// Metadata segments stand in a row after SOI, each FF, a code and a
// big-endian length that counts itself. Twins are looked for only there: a
// walk that meets anything else (fill bytes, a standalone marker, a broken
// length) stops rather than guess, so no span is ever found inside the scan.
template <typename Visit>
void walkSegments(ByteSource& bytes, Visit visit)
{
    uint64_t cursor = 2;
    while (bytes.ensure(cursor + 4) && bytes.data()[cursor] == 0xFF) {
        const uint8_t marker = bytes.data()[cursor + 1];
        if (marker == markerSOS || marker == markerEOI)
            return;
        const uint64_t length = (uint64_t(bytes.data()[cursor + 2]) << 8) | bytes.data()[cursor + 3];
        if (length < 2 || !bytes.ensure(cursor + 2 + length))
            return;
        const uint64_t payload = cursor + 4;
        visit(marker, QByteArrayView(bytes.data() + payload, qsizetype(length - 2)), payload);
        cursor += 2 + length;
    }
}

void append(std::vector<DateTwin>& into, std::vector<DateTwin> twins)
{
    into.insert(into.end(), std::make_move_iterator(twins.begin()), std::make_move_iterator(twins.end()));
}

std::optional<QByteArray> readSmallRegularFile(const QString& path, uint64_t maxSize)
{
    const int fd = ::open(FileNames::encode(path).constData(),
                          O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    std::optional<QByteArray> contents;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && uint64_t(st.st_size) <= maxSize) {
        QByteArray bytes(qsizetype(st.st_size), Qt::Uninitialized);
        qsizetype got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::pread(fd, bytes.data() + got, size_t(bytes.size() - got), off_t(got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += n;
        }
        if (got == bytes.size())
            contents = std::move(bytes);
    }
    ::close(fd);
    return contents;
}
}

void PhotoTwins::addPhotoshopResources(QByteArrayView bytes, uint64_t offset)
{
    IptcDateReader::Resources resources = IptcDateReader::readPhotoshopResources(bytes, offset);
    append(twins, std::move(resources.twins));
    if (resources.digest && resources.digest->matched)
        digests.push_back(std::move(*resources.digest));
}

PhotoTwins PhotoTwins::ofJpeg(ByteSource& bytes)
{
    PhotoTwins found;
    bool xmpRead = false;
    bool iptcRead = false;
    walkSegments(bytes, [&](uint8_t marker, QByteArrayView payload, uint64_t offset) {
        // The first segment of each kind counts, as for every reader of
        // them; an extended XMP packet in later segments holds no dates of
        // its own (they stay in the main packet).
        if (marker == markerAPP1 && !xmpRead && payload.startsWith(XmpDateReader::jpegSignature())) {
            xmpRead = true;
            append(found.twins, XmpDateReader::readJPEGSegment(payload, offset));
        } else if (marker == markerAPP13 && !iptcRead && payload.startsWith(IptcDateReader::photoshopSignature())) {
            iptcRead = true;
            found.addPhotoshopResources(payload, offset);
        }
    });
    return found;
}

PhotoTwins PhotoTwins::ofTiff(const Tiff& tiff)
{
    PhotoTwins found;
    // A value of four bytes or less stands inside its entry record; no
    // packet is that short, and the record is never written.
    auto valueOf = [&](uint16_t tag, uint64_t* offset) -> QByteArrayView {
        const auto entry = tiff.entryWithIFDTag(tag, Ifd::TIFF);
        if (!entry || entry->byteCount() <= 4 || entry->valueLength() < entry->byteCount())
            return {};
        *offset = tiff.tiffHeaderLocation() + entry->data();
        return QByteArrayView(entry->value(), qsizetype(entry->valueLength()));
    };
    uint64_t offset = 0;
    if (const QByteArrayView xmp = valueOf(tagXmp, &offset); !xmp.isEmpty())
        append(found.twins, XmpDateReader::read(xmp, offset));
    if (const QByteArrayView resources = valueOf(tagPhotoshop, &offset); !resources.isEmpty())
        found.addPhotoshopResources(resources, offset);
    // Tag 33723 and resource 0x0404 usually hold the same datasets; a
    // writer that updates one updates both, so both follow.
    if (const QByteArrayView iim = valueOf(tagIptc, &offset); !iim.isEmpty())
        append(found.twins, IptcDateReader::readIIM(iim, offset));
    return found;
}

PhotoTwins PhotoTwins::ofPacket(const ContainerReader& reader, ByteSpan packet)
{
    PhotoTwins found;
    // A packet larger than a sidecar may be is no packet of dates.
    if (const auto bytes = reader.bytesAt(packet, maxSidecarSize))
        found.twins = XmpDateReader::read(*bytes, packet.offset);
    return found;
}

void PhotoTwins::readSidecars(const QString& photoPath)
{
    for (const QString& path : XmpSidecars::sidecarsOf(photoPath)) {
        const std::optional<QByteArray> packet = readSmallRegularFile(path, maxSidecarSize);
        if (!packet)
            continue;
        Sidecar sidecar{path, uint64_t(packet->size()), XmpDateReader::read(*packet, 0, DateTwin::Source::Sidecar)};
        if (!sidecar.twins.empty())
            sidecars.push_back(std::move(sidecar));
    }
}

bool PhotoTwins::follow(int date) const
{
    const auto follows = [date](const DateTwin& twin) { return twin.followedDate == date; };
    return std::any_of(twins.begin(), twins.end(), follows)
        || std::any_of(sidecars.begin(), sidecars.end(), [&](const Sidecar& sidecar) {
               return std::any_of(sidecar.twins.begin(), sidecar.twins.end(), follows);
           });
}

} // namespace chronoscribe
