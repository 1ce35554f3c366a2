/*
 * Records where a movie's date fields and date texts lie, and converts between stored seconds and
 * Date. read() finds moov and hands a Location to MovieWalk, whose methods add to it as they
 * descend from movie() into tracks, user data and metadata. A false return travels up to read(),
 * which then drops the whole Location, while unreadable texts and keys are merely left out.
 * encodeDate() later joins secondsOfDate() and encodeSeconds() to make the bytes for a recorded
 * field at its own width.
 */
#include "formats/containers/MovieTimes.h"

#include "formats/ContainerReader.h"
#include "formats/containers/Cr3Locator.h"
#include "formats/containers/IsoBoxWalker.h"
#include "formats/FieldCursor.h"

#include <algorithm>
#include <cmath>

namespace chronoscribe {

namespace {
constexpr uint32_t dayType = 0xA9646179u;                                            // "©day"
// The upper limit in both directions, 255485145599 seconds after the start of 1904.
constexpr uint64_t lastSecond = 253402300799ull + MovieTimes::secondsFrom1904To1970; // 9999-12-31 23:59:59

// Serves a single read() and holds only references, so the reader and the Location must outlive
// it. After a false return the Location may be partly filled.
class MovieWalk {
public:
    MovieWalk(const ContainerReader& reader, MovieTimes::Location& location) : m_reader(reader), m_location(location) {}

    bool movie(const IsoBox& moov);

private:
    bool header(const IsoBox& box, MovieTimes::Header header);
    bool track(const IsoBox& trak);
    bool userData(const IsoBox& udta);
    bool metadata(const IsoBox& meta);
    bool itemList(const IsoBox& ilst, const std::optional<uint32_t>& creationKey);
    std::optional<uint32_t> creationDateKey(const IsoBox& keys);
    void addText(MovieTimes::TextSource source, ByteSpan span);

    const ContainerReader& m_reader;
    MovieTimes::Location& m_location;
};

// mvhd, tkhd, mdhd: version(1) flags(3) creation_time modification_time,
// each 4 bytes in version 0 and 8 in version 1.
bool MovieWalk::header(const IsoBox& box, MovieTimes::Header header)
{
    uint8_t version = 0;
    const auto payload = IsoBoxWalker::fullBoxPayload(m_reader, box, &version);
    if (!payload || version > 1)
        return false;
    // Versions above 1 were refused because the width of their times would be unknown here.
    const unsigned width = version == 1 ? 8 : 4;
    FieldCursor c(m_reader, *payload);
    for (bool creation : {true, false}) {
        // Taken before the read, so that it points at the value itself: in a version 0 box at 1000
        // with an 8-byte header, creation lies at 1012 and modification at 1016.
        const uint64_t at = c.position();
        const uint64_t seconds = c.read(width);
        if (c.failed())
            return false;
        m_location.times.push_back({header, creation, at, width, seconds});
    }
    return true;
}

bool MovieWalk::track(const IsoBox& trak)
{
    IsoBoxWalker walker(m_reader, trak.payload());
    while (const auto box = walker.next()) {
        if (box->type == IsoBox::fourCC("tkhd")) {
            if (!header(*box, MovieTimes::Header::Track))
                return false;
        } else if (box->type == IsoBox::fourCC("mdia")) {
            bool failed = false;
            const auto mdhd = IsoBoxWalker::find(m_reader, box->payload(), IsoBox::fourCC("mdhd"), &failed);
            // A track without mdhd is accepted; a broken mdia or mdhd rejects the movie.
            if (failed || (mdhd && !header(*mdhd, MovieTimes::Header::Media)))
                return false;
        }
    }
    return !walker.failed();
}

void MovieWalk::addText(MovieTimes::TextSource source, ByteSpan span)
{
    // Only the copied text is cut: 300 bytes in the file give a text of 256 bytes beside a span of
    // 300.
    const auto text = m_reader.bytesAt({span.offset, std::min<uint64_t>(span.length, MovieTimes::maxTextLength)});
    if (text)
        m_location.texts.push_back({source, span, *text});
}

bool MovieWalk::userData(const IsoBox& udta)
{
    IsoBoxWalker walker(m_reader, udta.payload());
    while (const auto box = walker.next()) {
        // The search for a data box passes no failure flag, since plain QuickTime text is not made
        // of boxes. A failed walk there must lead on to the text reading below, not reject the
        // file.
        if (box->type == dayType) {
            // QuickTime text: length(2) language(2) text; an item-list style
            // ©day (a data box inside) is read as such
            if (const auto data = IsoBoxWalker::find(m_reader, box->payload(), IsoBox::fourCC("data"));
                data && data->payloadSize() >= 8) {
                addText(MovieTimes::TextSource::UserDataDay, {data->payloadOffset() + 8, data->payloadSize() - 8});
                continue;
            }
            FieldCursor c(m_reader, box->payload());
            const uint64_t length = c.read(2);
            c.read(2);
            // A length that runs past the box drops this text but not the movie.
            if (!c.failed() && length <= c.remaining())
                addText(MovieTimes::TextSource::UserDataDay, {c.position(), length});
        } else if (box->type == IsoBox::fourCC("date")) {
            addText(MovieTimes::TextSource::UserDataDate, box->payload());
        } else if (box->type == IsoBox::fourCC("XMP_")) {
            // The first XMP_ box wins, and read() then does not look for a top-level one.
            if (!m_location.xmp)
                m_location.xmp = box->payload();
        } else if (box->type == IsoBox::fourCC("meta")) {
            if (!metadata(*box))
                return false;
        }
    }
    return !walker.failed();
}

// QuickTime's meta box has no version and flags, ISO's (in udta) has: the
// first child, a hdlr, shows which.
bool MovieWalk::metadata(const IsoBox& meta)
{
    ByteSpan children = meta.payload();
    // Without version and flags this is the type of the first child. With them it is that child's
    // size, so the comparison fails and the 4 bytes are skipped.
    const auto type = m_reader.be32At(children.offset + 4);
    if ((!type || *type != IsoBox::fourCC("hdlr")) && children.length >= 4)
        children = {children.offset + 4, children.length - 4};
    // Kept until the walk is over, because itemList() needs the key index even when keys comes
    // after ilst.
    std::optional<IsoBox> ilst;
    std::optional<uint32_t> creationKey;
    IsoBoxWalker walker(m_reader, children);
    while (const auto box = walker.next()) {
        if (box->type == IsoBox::fourCC("keys") && !creationKey)
            creationKey = creationDateKey(*box);
        else if (box->type == IsoBox::fourCC("ilst") && !ilst)
            ilst = box;
    }
    if (walker.failed())
        return false;
    return !ilst || itemList(*ilst, creationKey);
}

// keys: version(1) flags(3) entry_count(4), then per key:
// key_size(4, including these 8 bytes) namespace(4, "mdta") name(key_size - 8)
std::optional<uint32_t> MovieWalk::creationDateKey(const IsoBox& keys)
{
    // nullopt here means only that no creation date key is known; ©day items are still read.
    const auto payload = IsoBoxWalker::fullBoxPayload(m_reader, keys);
    if (!payload)
        return std::nullopt;
    static const QByteArray wanted = "com.apple.quicktime.creationdate";
    FieldCursor c(m_reader, *payload);
    const uint64_t count = c.read(4);
    // Counting starts at 1 because ilst uses this index as the box type: the third key's value
    // lies in a box of type 3. A count larger than the box holds ends with the cursor's failure.
    for (uint64_t index = 1; index <= count && !c.failed(); ++index) {
        const uint64_t size = c.read(4);
        c.read(4);
        if (c.failed() || size < 8 || size - 8 > c.remaining())
            return std::nullopt;
        const uint64_t nameLength = size - 8;
        // Comparing lengths first avoids reading other names; the wanted one has 32 bytes, so its
        // key_size is 40.
        if (nameLength == uint64_t(wanted.size()) && m_reader.bytesAt({c.position(), nameLength}) == wanted)
            return uint32_t(index);
        c.skip(nameLength);
    }
    return std::nullopt;
}

// ilst: one box per item, typed by its key index or by its four-character
// name (©day), holding data: type(4) locale(4) value.
bool MovieWalk::itemList(const IsoBox& ilst, const std::optional<uint32_t>& creationKey)
{
    IsoBoxWalker walker(m_reader, ilst.payload());
    while (const auto item = walker.next()) {
        const bool day = item->type == dayType;
        // Without a creation key only ©day items are read.
        if (!day && !(creationKey && item->type == *creationKey))
            continue;
        bool failed = false;
        const auto data = IsoBoxWalker::find(m_reader, item->payload(), IsoBox::fourCC("data"), &failed);
        if (failed)
            return false;
        // The 8 bytes skipped are the value's type and locale; shorter data is ignored.
        if (data && data->payloadSize() >= 8)
            addText(day ? MovieTimes::TextSource::ItemListDay : MovieTimes::TextSource::CreationDateKey,
                    {data->payloadOffset() + 8, data->payloadSize() - 8});
    }
    return !walker.failed();
}

bool MovieWalk::movie(const IsoBox& moov)
{
    IsoBoxWalker walker(m_reader, moov.payload());
    while (const auto box = walker.next()) {
        bool ok = true;
        if (box->type == IsoBox::fourCC("mvhd"))
            ok = header(*box, MovieTimes::Header::Movie);
        else if (box->type == IsoBox::fourCC("trak"))
            ok = track(*box);
        else if (box->type == IsoBox::fourCC("udta"))
            ok = userData(*box);
        else if (box->type == IsoBox::fourCC("meta"))
            ok = metadata(*box);
        if (!ok)
            return false;
    }
    if (walker.failed())
        return false;
    // A second walk over the same moov, for Canon's boxes; its spans stay empty when it finds
    // none.
    Cr3Locator::Location canon;
    if (!Cr3Locator::locateInMovie(m_reader, moov, &canon))
        return false;
    m_location.ifd0Tiff = canon.ifd0Tiff;
    m_location.exifTiff = canon.exifTiff;
    return true;
}
}

// The first matching field wins if mvhd occurs twice. The pointer leads into times and is invalid
// once that vector is reallocated or destroyed.
const MovieTimes::TimeField* MovieTimes::Location::movieTime(bool creation) const
{
    for (const TimeField& field : times)
        if (field.header == Header::Movie && field.creation == creation)
            return &field;
    return nullptr;
}

std::optional<MovieTimes::Location> MovieTimes::read(const ContainerReader& reader)
{
    bool failed = false;
    const auto moov = IsoBoxWalker::find(reader, {0, reader.size()}, IsoBox::fourCC("moov"), &failed);
    if (!moov)
        return std::nullopt;
    Location location;
    if (!MovieWalk(reader, location).movie(*moov))
        return std::nullopt;
    // XMP inside the movie takes precedence, so the top level is searched only without it. The
    // flag is still false here, as find() leaves it alone on a hit.
    if (!location.xmp) {
        location.xmp = Cr3Locator::topLevelXmp(reader, &failed);
        if (failed)
            return std::nullopt;
    }
    return location;
}

std::optional<Date> MovieTimes::dateOfSeconds(uint64_t seconds)
{
    if (seconds > lastSecond)
        return std::nullopt;
    // Times before 1970 become negative: 0 gives -2082844800000 milliseconds. All values up to
    // lastSecond stay whole numbers that a double holds exactly.
    return Date((double(int64_t(seconds)) - double(secondsFrom1904To1970)) * 1000.0);
}

std::optional<uint64_t> MovieTimes::secondsOfDate(const Date& date)
{
    // Rounds down also before 1970: -1500 milliseconds become -2 seconds, stored as 2082844798.
    const double seconds = std::floor(date.millis() / 1000.0) + double(secondsFrom1904To1970);
    // The negated comparison also turns down NaN, which a plain test for less than 0 would let
    // through.
    if (!(seconds >= 0) || seconds > double(lastSecond))
        return std::nullopt;
    return uint64_t(seconds);
}

std::optional<QByteArray> MovieTimes::encodeSeconds(uint64_t seconds, unsigned width)
{
    if ((width != 4 && width != 8) || (width == 4 && seconds > 0xFFFFFFFFull))
        return std::nullopt;
    QByteArray bytes(qsizetype(width), Qt::Uninitialized);
    // Fills from the last byte back: 0x01020304 at width 4 is stored as 01 02 03 04.
    for (unsigned i = 0; i < width; ++i)
        bytes[qsizetype(width - 1 - i)] = char(uint8_t(seconds >> (8 * i)));
    return bytes;
}

std::optional<QByteArray> MovieTimes::encodeDate(const TimeField& field, const Date& date)
{
    const auto seconds = secondsOfDate(date);
    // Using the field's own width gives exactly as many bytes as the field occupies, so nothing
    // behind it moves.
    return seconds ? encodeSeconds(*seconds, field.width) : std::nullopt;
}

QString MovieTimes::TextField::sourceName() const
{
    switch (source) {
    case TextSource::UserDataDay:
    case TextSource::UserDataDate:
        return QStringLiteral("Movie user data");
    case TextSource::ItemListDay:
        return QStringLiteral("Movie item list");
    case TextSource::CreationDateKey:
        return QStringLiteral("Movie keys");
    }
    // Reached only by a value outside the enumeration.
    return {};
}

QString MovieTimes::TextField::name() const
{
    switch (source) {
    case TextSource::UserDataDate:
        return QStringLiteral("date");
    case TextSource::CreationDateKey:
        return QStringLiteral("com.apple.quicktime.creationdate");
    // User data and item list share this name; sourceName() tells them apart.
    default:
        return QStringLiteral("\u00A9day");
    }
}

} // namespace chronoscribe
