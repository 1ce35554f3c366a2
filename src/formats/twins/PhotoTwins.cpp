#include "formats/twins/PhotoTwins.h"

#include "formats/ByteSource.h"
#include "formats/ContainerReader.h"
#include "formats/FileNames.h"
#include "formats/twins/ExtendedXmpReader.h"
#include "formats/twins/XmpDateReader.h"
#include "formats/twins/XmpSidecars.h"
#include "metadata/DateTarget.h"
#include "metadata/IfdTypes.h"
#include "metadata/Tiff.h"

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
void walkSegments(ByteSource& bytes, uint64_t base, Visit visit)
{
    uint64_t cursor = base + 2;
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

// The runs of the file that bytes [start, start + length) of the joined
// pieces lie in, in order.
std::vector<ByteSpan> runsOf(const std::vector<ByteSpan>& pieces, uint64_t start, uint64_t length)
{
    std::vector<ByteSpan> runs;
    uint64_t pieceStart = 0;
    for (const ByteSpan& piece : pieces) {
        const uint64_t from = std::max(start, pieceStart);
        const uint64_t to = std::min(start + length, pieceStart + piece.length);
        if (from < to)
            runs.push_back({piece.offset + (from - pieceStart), to - from});
        pieceStart += piece.length;
    }
    return runs;
}

// Where bytes of the joined pieces lie in the file, when they lie in one piece.
std::optional<uint64_t> fileOffsetOf(const std::vector<ByteSpan>& pieces, uint64_t start, uint64_t length)
{
    const std::vector<ByteSpan> runs = runsOf(pieces, start, length);
    if (runs.size() != 1 || runs.front().length != length)
        return std::nullopt;
    return runs.front().offset;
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

// The twins of a resource block continued over several APP13 segments, read
// from their joined data: each span is carried back to the file. A value cut
// by a segment's end has no span of its own in the file and is left, as is
// every IPTC twin when the digest itself is cut, so that it never goes stale.
void PhotoTwins::addSplitPhotoshopResources(QByteArrayView joined, const std::vector<ByteSpan>& pieces)
{
    IptcDateReader::Resources resources = IptcDateReader::readPhotoshopResources(joined, 0);
    std::optional<uint64_t> digestAt;
    if (resources.digest)
        digestAt = fileOffsetOf(pieces, resources.digest->digestOffset, uint64_t(resources.digest->digest.size()));
    const bool digestCut = resources.digest && !digestAt;
    for (DateTwin& twin : resources.twins) {
        for (DateTwin::Span& span : twin.spans) {
            const auto at = fileOffsetOf(pieces, span.offset, uint64_t(span.oldBytes.size()));
            if (!at || digestCut) {
                twin.problem = DateTwin::Problem::Unlocatable;
                twin.spans.clear();
                break;
            }
            span.offset = *at;
        }
    }
    append(twins, std::move(resources.twins));
    if (resources.digest && resources.digest->matched && !digestCut) {
        IptcDateReader::Digest digest = std::move(*resources.digest);
        digest.pieces = runsOf(pieces, digest.dataOffset, uint64_t(digest.data.size()));
        digest.dataOffset = digest.pieces.empty() ? 0 : digest.pieces.front().offset;
        digest.digestOffset = *digestAt;
        digests.push_back(std::move(digest));
    }
}

PhotoTwins PhotoTwins::ofJpeg(ByteSource& bytes, uint64_t base)
{
    PhotoTwins found;
    bool xmpRead = false;
    QByteArray mainPacket;
    uint64_t mainOffset = 0;
    ExtendedXmpReader extended;
    // Photoshop continues a resource block too long for one segment in the
    // next, each piece after its own signature.
    QByteArray photoshop;
    std::vector<ByteSpan> pieces;
    walkSegments(bytes, base, [&](uint8_t marker, QByteArrayView payload, uint64_t offset) {
        // The first XMP segment counts, as for every reader of them, with
        // the extension it names.
        const QByteArrayView signature = IptcDateReader::photoshopSignature();
        if (marker == markerAPP1 && !xmpRead && payload.startsWith(XmpDateReader::jpegSignature())) {
            xmpRead = true;
            mainPacket = payload.sliced(XmpDateReader::jpegSignature().size()).toByteArray();
            mainOffset = offset + uint64_t(XmpDateReader::jpegSignature().size());
            bool unreadable = false;
            append(found.twins, XmpDateReader::readJPEGSegment(payload, offset, &unreadable));
            if (unreadable)
                found.unreadPackets.push_back({QString(), mainOffset});
        } else if (marker == markerAPP1 && payload.startsWith(ExtendedXmpReader::signature())) {
            extended.addSegment(payload, offset);
        } else if (marker == markerAPP13 && payload.startsWith(signature)) {
            photoshop += payload.sliced(signature.size());
            pieces.push_back({offset + uint64_t(signature.size()), uint64_t(payload.size() - signature.size())});
        }
    });
    if (!mainPacket.isEmpty()) {
        ExtendedXmpReader::Extension extension = extended.read(mainPacket, mainOffset);
        append(found.twins, std::move(extension.twins));
        if (extension.guid && extension.guid->matched)
            found.digests.push_back(std::move(*extension.guid));
    }
    if (pieces.size() == 1)
        found.addPhotoshopResources(photoshop, pieces.front().offset);
    else if (pieces.size() > 1)
        found.addSplitPhotoshopResources(photoshop, pieces);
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
    if (const QByteArrayView xmp = valueOf(tagXmp, &offset); !xmp.isEmpty()) {
        bool unreadable = false;
        append(found.twins, XmpDateReader::read(xmp, offset, DateTwin::Source::Xmp, &unreadable));
        if (unreadable)
            found.unreadPackets.push_back({QString(), offset});
    }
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
    if (const auto bytes = reader.bytesAt(packet, maxSidecarSize)) {
        bool unreadable = false;
        found.twins = XmpDateReader::read(*bytes, packet.offset, DateTwin::Source::Xmp, &unreadable);
        if (unreadable)
            found.unreadPackets.push_back({QString(), packet.offset});
    }
    return found;
}

void PhotoTwins::readSidecars(const QString& photoPath)
{
    for (const QString& path : XmpSidecars::sidecarsOf(photoPath)) {
        const std::optional<QByteArray> packet = readSmallRegularFile(path, maxSidecarSize);
        if (!packet)
            continue;
        bool unreadable = false;
        Sidecar sidecar{path, uint64_t(packet->size()),
                        XmpDateReader::read(*packet, 0, DateTwin::Source::Sidecar, &unreadable)};
        if (unreadable)
            unreadPackets.push_back({path, 0});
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

const DateTwin* PhotoTwins::sidecarTwinOf(int date, QString* sidecarPath) const
{
    for (const Sidecar& sidecar : sidecars) {
        for (const DateTwin& twin : sidecar.twins) {
            if (twin.followedDate != date || twin.dateTimeString().isNull())
                continue;
            if (sidecarPath)
                *sidecarPath = sidecar.path;
            return &twin;
        }
    }
    return nullptr;
}

bool PhotoTwins::followSomeDate() const
{
    return follow(Dates::Original) || follow(Dates::Digitized) || follow(Dates::Edited);
}

} // namespace chronoscribe
