#pragma once

#include "formats/ByteSpan.h"
#include "formats/twins/DateTwin.h"
#include "formats/twins/IptcDateReader.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace chronoscribe {

class ByteSource;
class ContainerReader;
class Tiff;

// The dates of a photo outside its Exif IFDs: the XMP and IPTC twins in the
// file, the Photoshop digest that must stay true, and the XMP sidecars beside
// it. Only the twins' spans and forms are kept, never the packets: a window
// of thousands of photos keeps a few hundred bytes for each.
struct PhotoTwins {
    // A sidecar is another file the save writes; its size as read is part of
    // the check that nobody changed it meanwhile.
    struct Sidecar {
        QString path;
        uint64_t size = 0;
        std::vector<DateTwin> twins;
    };

    std::vector<DateTwin> twins;
    // The digest as read, kept only when it matched the IPTC data: only then
    // is it written again.
    std::vector<IptcDateReader::Digest> digests;
    std::vector<Sidecar> sidecars;
    // XMP packets that do not parse, by the file that holds them and where:
    // their dates cannot follow a change, and a save names them.
    struct UnreadPacket {
        QString path; // a sidecar's; empty for the photo itself
        uint64_t offset = 0;
        // What it is when no XMP packet: a PNG text chunk's keyword.
        QString pngKeyword;
    };
    std::vector<UnreadPacket> unreadPackets;

    // A sidecar larger than this is no sidecar a photo program writes, and is
    // not read.
    static constexpr uint64_t maxSidecarSize = 4 * 1024 * 1024;

    // The APP1 XMP and APP13 Photoshop segments before the start of scan of
    // the JPEG whose SOI stands at base (a RAF embeds one).
    static PhotoTwins ofJpeg(ByteSource& bytes, uint64_t base = 0);
    // Tags 700 (XMP), 33723 (IPTC) and 34377 (Photoshop resources) of IFD0,
    // whose values the structure holds; offsets are in the file.
    static PhotoTwins ofTiff(const Tiff& tiff);
    // An XMP packet that lies whole at `packet` in a container (a HEIF item,
    // a PNG iTXt chunk, a WebP "XMP " chunk).
    static PhotoTwins ofPacket(const ContainerReader& reader, ByteSpan packet);
    // NAME.xmp and NAME.EXT.xmp beside the photo; a file that is no regular
    // file when opened (a link put in place meanwhile), too large or
    // unreadable is passed over.
    void readSidecars(const QString& photoPath);

    bool isEmpty() const { return twins.empty() && sidecars.empty(); }
    // Some twin in the photo or a sidecar follows that date.
    bool follow(int date) const;
    // Some twin follows one of the three dates: a photo with no Exif dates
    // but such twins (an export that kept only its XMP) still has dates to change.
    bool followSomeDate() const;
    // The first sidecar twin that follows the date and names its time to
    // the minute, with the sidecar's path; null when there is none.
    const DateTwin* sidecarTwinOf(int date, QString* sidecarPath = nullptr) const;

private:
    void addPhotoshopResources(QByteArrayView bytes, uint64_t offset);
    void addSplitPhotoshopResources(QByteArrayView joined, const std::vector<ByteSpan>& pieces);
};

} // namespace chronoscribe
