#include "formats/ImageFile.h"

#include "datetime/Date.h"
#include "formats/ByteSource.h"
#include "formats/ByteSourceReader.h"
#include "formats/ContainerDateReader.h"
#include "formats/twins/DateTwinForm.h"
#include "formats/ContainerProbe.h"
#include "formats/FileNames.h"
#include "formats/TiffProbe.h"
#include "formats/additions/DateAdditions.h"
#include "formats/twins/PhotoTwins.h"
#include "metadata/ByteReader.h"
#include "metadata/DateTarget.h"
#include "metadata/EntryText.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <cstdio>
#include <cstring>

namespace chronoscribe {

namespace {
// Every caller tells the user why a photo could not be read; this is for who
// debugs a reading (QT_LOGGING_RULES="chronoscribe.photo=true").
Q_LOGGING_CATEGORY(photoReading, "chronoscribe.photo", QtCriticalMsg)

constexpr uint8_t markerPrefix = 0xFF;
constexpr uint8_t markerSOI = 0xD8;
constexpr uint8_t markerEOI = 0xD9;
constexpr uint8_t markerSOS = 0xDA;
constexpr uint8_t markerAPP0 = 0xE0;
constexpr uint8_t markerAPP1 = 0xE1;
constexpr uint8_t markerTEM = 0x01;

// SOF0 to SOF15, less DHT (C4), JPG (C8) and DAC (CC), which share the range.
bool isStartOfFrame(uint8_t marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool isStandalone(uint8_t marker)
{
    return marker == markerTEM || marker == markerSOI || (marker >= 0xD0 && marker <= 0xD7);
}

std::optional<uint16_t> readBig16(ByteSource& bytes, uint64_t position)
{
    if (!bytes.ensure(position + 2))
        return std::nullopt;
    return uint16_t((bytes.data()[position] << 8) | bytes.data()[position + 1]);
}

// Bytes other than a marker where one should stand (pad bytes after a
// segment, a segment length a few bytes short) are skipped as decoders skip
// them, but only this far: beyond it the file is taken as broken rather than
// searched to its end.
constexpr uint64_t maxStrayBytes = 64 * 1024;

// A marker is 0xFF and a code; any number of 0xFF fill bytes may stand before
// the code. FF 00 is not a marker: it stands for a data byte FF. Gives the
// code and moves the cursor past it.
std::optional<uint8_t> readMarker(ByteSource& bytes, uint64_t& cursor)
{
    const uint64_t limit = cursor + maxStrayBytes;
    while (cursor <= limit && bytes.ensure(cursor + 2)) {
        if (bytes.data()[cursor] != markerPrefix) {
            ++cursor;
            continue;
        }
        uint64_t code = cursor + 1;
        while (bytes.ensure(code + 1) && bytes.data()[code] == markerPrefix)
            ++code;
        if (!bytes.ensure(code + 1))
            return std::nullopt;
        cursor = code + 1;
        if (bytes.data()[code] != 0x00)
            return bytes.data()[code];
    }
    return std::nullopt;
}

ByteReader readerOf(ByteSource& bytes)
{
    return ByteReader(bytes.size(),
                      [&bytes](uint64_t position, uint64_t length) { return bytes.span(position, length); });
}
}

std::shared_ptr<ImageFile> ImageFile::fromPath(const QString& path, Error* error)
{
    auto file = std::make_shared<ImageFile>();
    if (!file->openPath(path, error))
        return nullptr;
    return file;
}

bool ImageFile::openPath(const QString& path, Error* error)
{
    m_path = path;
    Error readError;
    auto bytes = ByteSource::fromFile(path, &readError);
    if (!bytes) {
        if (!readError.reason().isEmpty())
            qCWarning(photoReading, "ImageFile: read error %s, %s", qUtf8Printable(readError.reason()),
                      qUtf8Printable(path));
        if (error)
            *error = readError;
        return false;
    }
    if (!searchImageDataAndMakeExifObject(*bytes, error))
        return false;
    setImageData(*bytes);
    takeSidecarDates();
    m_edit = !noDateTimes() || twins()->followSomeDate();
    return true;
}

bool ImageFile::searchImageDataAndMakeExifObject(ByteSource& bytes, Error* error,
                                                 std::shared_ptr<const Tiff>* structure)
{
    auto fail = [&](Error::Code code) {
        if (error)
            *error = Error(code);
        return false;
    };
    const auto signature = readBig16(bytes, 0);
    if (!signature)
        return fail(bytes.size() == 0 ? Error::Unreadable : Error::NotAPhoto);
    const ContainerProbe::Result probe = ContainerProbe::probe(bytes);
    if (probe.lies)
        return fail(Error::NotAPhoto);
    const bool jpegFile = *signature == 0xFFD8;
    const bool tiffFile = !jpegFile && (*signature == 0x4949 || *signature == 0x4D4D);
    std::shared_ptr<const Tiff> tiff;
    std::shared_ptr<const TiffSummary> exifIfd;
    std::vector<DateField> fields;
    if (jpegFile || probe.kind == FileKind::Raf) {
        // A RAF's dates are those of the JPEG it embeds, walked where it lies.
        const uint64_t base = jpegFile ? 0 : probe.jpeg->offset;
        uint64_t location = 0;
        uint64_t exifEnd = 0;
        const bool found = searchJpeg(bytes, base, &location, &exifEnd);
        if (!hasJpegFrame(bytes, base))
            return fail(Error::NotAPhoto);
        // Offsets are bounded by the Exif segment, not the file: a value that
        // claims to lie beyond it would point into the picture itself, and the
        // write-back must never write there.
        if (found)
            tiff = Tiff::fromBytes(bytes.data(), location, exifEnd);
    } else if (tiffFile) {
        // A TIFF is not read whole: its directories and values are read
        // where they lie, so a scan of gigabytes costs kilobytes.
        tiff = Tiff::fromReader(readerOf(bytes), 0);
        if (!TiffProbe::canDecode(bytes) && !isRawTiff(bytes, probe.kind, tiff.get()))
            return fail(Error::NotAPhoto);
        if (probe.kind == FileKind::Rw2 && tiff)
            fields = rw2PreviewFields(bytes, *tiff);
    } else if (ContainerDateReader::holdsDates(probe.kind)) {
        auto dates = ContainerDateReader::read(bytes, probe);
        tiff = std::move(dates.tiff);
        fields = std::move(dates.fields);
        if (dates.exifIfd)
            exifIfd = std::make_shared<const TiffSummary>(*dates.exifIfd);
    } else {
        return fail(Error::NotAPhoto);
    }
    if (tiff) {
        const auto copies = ContainerDateReader::tiffEpFields(*tiff);
        fields.insert(fields.end(), copies.begin(), copies.end());
        const auto thumbnail = ContainerDateReader::thumbnailFields(*tiff);
        fields.insert(fields.end(), thumbnail.begin(), thumbnail.end());
    }
    // Sidecars serve every kind; XMP and IPTC inside the file are read from
    // a JPEG's segments, a TIFF's tags and a container's XMP item or chunk.
    const std::optional<uint64_t> jpeg = jpegFile ? std::optional<uint64_t>(0)
        : probe.jpeg                              ? std::optional(probe.jpeg->offset)
                                                  : std::nullopt;
    findTwins(bytes, tiff.get(), jpeg, tiffFile, probe.xmp, probe.unreadTexts);
    auto summary = tiff ? std::make_shared<const TiffSummary>(*tiff) : nullptr;
    if (structure)
        *structure = std::move(tiff);
    std::lock_guard guard(m_lock);
    m_kind = probe.kind;
    m_tiff = std::move(summary);
    m_exifIfd = std::move(exifIfd);
    m_dateFields = std::move(fields);
    m_checksummedChunks.clear();
    for (const auto& chunk : {probe.exifChunk, probe.xmpChunk}) {
        if (chunk)
            m_checksummedChunks.push_back(*chunk);
    }
    return true;
}

void ImageFile::findTwins(ByteSource& bytes, const Tiff* tiff, std::optional<uint64_t> jpeg, bool tiffFile,
                          const std::optional<ByteSpan>& containerXmp,
                          const std::vector<PngChunkReader::Location::TextChunk>& unreadTexts)
{
    auto twins = std::make_shared<PhotoTwins>();
    if (tiffFile && tiff)
        *twins = PhotoTwins::ofTiff(*tiff);
    else if (jpeg)
        *twins = PhotoTwins::ofJpeg(bytes, *jpeg);
    else if (containerXmp)
        *twins = PhotoTwins::ofPacket(ByteSourceReader(bytes), *containerXmp);
    for (const auto& text : unreadTexts)
        twins->unreadPackets.push_back({QString(), text.data.offset, QString::fromLatin1(text.keyword)});
    if (!m_path.isEmpty())
        twins->readSidecars(m_path);
    // Most photos have none: they share the one empty set that twins() gives.
    if (twins->isEmpty() && twins->digests.empty() && twins->unreadPackets.empty())
        twins.reset();
    std::lock_guard guard(m_lock);
    m_twins = std::move(twins);
}

// A raw's first directory often describes no picture that libtiff takes (a
// CR2's is a JPEG preview, an ORF's magic is not TIFF's), so a raw is taken
// by its directories: a file named as a raw whose walk found one
// with entries.
bool ImageFile::isRawTiff(const ByteSource& bytes, FileKind::Kind kind, const Tiff* tiff)
{
    if (!tiff || !tiff->entries() || tiff->entries()->empty())
        return false;
    if (kind == FileKind::Orf || kind == FileKind::Rw2)
        return true;
    return kind == FileKind::Tiff && FileKind::hasRawTiffExtension(bytes.path());
}

// A Panasonic raw keeps a full-size JPEG of its picture in IFD0 (JpgFromRaw,
// tag 0x002E, undefined bytes) with an Exif of its own, which readers show
// as the raw's: its dates are fields of the raw, and the DateTime that the
// raw's own IFD0 lacks is read from it.
std::vector<DateField> ImageFile::rw2PreviewFields(ByteSource& bytes, const Tiff& raw)
{
    constexpr uint16_t tagJpgFromRaw = 0x002E;
    const auto entry = raw.entryWithIFDTag(tagJpgFromRaw, Ifd::TIFF);
    if (!entry || entry->byteCount() <= 4)
        return {};
    const ByteSpan jpeg{raw.tiffHeaderLocation() + entry->data(), entry->byteCount()};
    if (!jpeg.liesWithin(bytes.size()) || readBig16(bytes, jpeg.offset) != 0xFFD8)
        return {};
    uint64_t location = 0;
    uint64_t exifEnd = 0;
    if (!searchJpeg(bytes, jpeg.offset, &location, &exifEnd) || exifEnd > jpeg.end())
        return {};
    const auto exif = ContainerDateReader::tiffIn(bytes, {location, exifEnd - location});
    return exif ? ContainerDateReader::jpegExifFields(*exif) : std::vector<DateField>();
}

// Segments before the start of scan, each a marker and a big-endian length
// that counts itself but not the marker. An APP0 right after SOI is the JFIF
// header. Every APP1 is examined until one holds "Exif": an XMP packet often
// comes first. The walk ends at start of scan or end of image.
bool ImageFile::searchJpeg(ByteSource& bytes, uint64_t base, uint64_t* location, uint64_t* exifEnd)
{
    uint64_t cursor = base + 2;
    auto marker = readMarker(bytes, cursor);
    if (marker == markerAPP0) {
        std::shared_ptr<JFIFTable> table;
        if (!searchJfif(bytes, &cursor, &table))
            return false;
        {
            std::lock_guard guard(m_lock);
            m_JFIF = std::move(table);
        }
        marker = readMarker(bytes, cursor);
    }
    while (marker && *marker != markerSOS && *marker != markerEOI) {
        if (isStandalone(*marker)) {
            marker = readMarker(bytes, cursor);
            continue;
        }
        const uint64_t lengthField = cursor;
        const auto length = readBig16(bytes, lengthField);
        if (!length || *length < 2)
            return false;
        const uint64_t segmentEnd = lengthField + *length;
        if (*marker == markerAPP1 && *length >= 8 && bytes.ensure(lengthField + 8)
            && std::memcmp(bytes.data() + lengthField + 2, "Exif", 4) == 0) {
            *location = lengthField + 8;
            *exifEnd = std::min(segmentEnd, bytes.size());
            return bytes.ensure(*exifEnd);
        }
        cursor = segmentEnd;
        if (cursor >= bytes.size())
            return false;
        marker = readMarker(bytes, cursor);
    }
    return false;
}

// APP0: length, "JFIF", NUL, version major and minor, density unit,
// X and Y density (16-bit big-endian), thumbnail width and height, pixels.
bool ImageFile::searchJfif(ByteSource& bytes, uint64_t* location, std::shared_ptr<JFIFTable>* table)
{
    const uint64_t start = *location - 2;
    m_jfifLocation = start;
    const auto length = readBig16(bytes, *location);
    if (!length || *length < 2)
        return false;
    m_jfifLength = 2 + uint64_t(*length);
    const uint64_t end = start + 2 + *length;
    const uint64_t fields = *location + 2;
    if (bytes.ensure(fields + 14) && std::memcmp(bytes.data() + fields, "JFIF", 4) == 0) {
        const uint8_t* p = bytes.data() + fields + 5;
        auto jfif = std::make_shared<JFIFTable>();
        // C's "%.d" prints nothing for a zero minor version: 1.00 reads "1.".
        char version[16];
        std::snprintf(version, sizeof version, "%d.%.d", int(int8_t(p[0])), int(int8_t(p[1])));
        jfif->emplace_back(QStringLiteral("JFIF Version"), QString::fromLatin1(version));
        const QString unit = p[2] == 1 ? QStringLiteral("dpi")
            : p[2] == 2                ? QStringLiteral("dpc")
                                       : QStringLiteral("No Units");
        jfif->emplace_back(QStringLiteral("Density Unit"), unit);
        jfif->emplace_back(QStringLiteral("X Density"), QString::number((p[3] << 8) | p[4]));
        jfif->emplace_back(QStringLiteral("Y Density"), QString::number((p[5] << 8) | p[6]));
        if (int8_t(p[7]) > 0)
            jfif->emplace_back(QStringLiteral("Thumbnail Width"), QString::number(p[7]));
        if (int8_t(p[8]) > 0)
            jfif->emplace_back(QStringLiteral("Thumbnail Height"), QString::number(p[8]));
        *table = std::move(jfif);
    }
    *location = end;
    return end < bytes.size();
}

// Frame header: length, precision, height, width (16-bit big-endian each but
// precision), component count.
bool ImageFile::hasJpegFrame(ByteSource& bytes, uint64_t base)
{
    uint64_t cursor = base + 2;
    auto marker = readMarker(bytes, cursor);
    while (marker && *marker != markerSOS && *marker != markerEOI) {
        if (isStandalone(*marker)) {
            marker = readMarker(bytes, cursor);
            continue;
        }
        const auto length = readBig16(bytes, cursor);
        if (!length || *length < 2)
            return false;
        if (isStartOfFrame(*marker)) {
            if (*length < 8 || !bytes.ensure(cursor + 8))
                return false;
            const uint8_t* frame = bytes.data() + cursor;
            const int height = (frame[3] << 8) | frame[4];
            const int width = (frame[5] << 8) | frame[6];
            return height > 0 && width > 0 && frame[7] > 0;
        }
        cursor += *length;
        marker = readMarker(bytes, cursor);
    }
    return false;
}

void ImageFile::setImageData(const ByteSource& bytes)
{
    m_fileSize = bytes.size();
    const auto structure = tiffSummary();
    QString* originals[] = {&m_originalDateTimeOriginalString, &m_originalDateTimeDigitizedString,
                            &m_originalDateTimeString};
    for (int date = 0; date < Dates::Count; ++date) {
        const DateTarget& target = Dates::targets[size_t(date)];
        if (!structure || !takeOriginalString(*structure, target.tag, target.ifdID, *originals[date]))
            takeOriginalField(date, *originals[date]);
    }
}

// A date the structure lacks comes from the first field that holds it.
void ImageFile::takeOriginalField(int date, QString& original) const
{
    for (const DateField& field : m_dateFields) {
        const QString text = field.date == date ? ContainerDateReader::textOf(field) : QString();
        if (Date::fromTiffText(text) && !Date::isUnsetDateTimeString(text)) {
            original = text;
            return;
        }
    }
}

bool ImageFile::takeOriginalString(const TiffSummary& tiff, uint16_t tag, uint32_t ifdID, QString& original)
{
    const auto entry = tiff.entryWithIFDTag(tag, ifdID);
    if (!entry)
        return false;
    const auto text = textOfASCIIOrUTF8Entry(*entry);
    if (!text || text->size() < 19)
        return false;
    const QString first = ContainerDateReader::tiffFormOfIsoText(text->left(19));
    if (!Date::fromText(first) || Date::isUnsetDateTimeString(first))
        return false;
    original = first;
    return true;
}

bool ImageFile::reload(Error* error)
{
    const auto reading = readAgain(error);
    if (!reading)
        return false;
    takeReading(*reading);
    return true;
}

QString ImageFile::filePathCopy() const
{
    std::lock_guard guard(m_lock);
    return m_path;
}

void ImageFile::setFilePath(const QString& path)
{
    std::lock_guard guard(m_lock);
    m_path = path;
}

std::shared_ptr<ImageFile> ImageFile::readAgain(Error* error) const
{
    const QString path = filePathCopy();
    auto bytes = ByteSource::fromFile(path, error);
    if (!bytes)
        return nullptr;
    auto reading = std::make_shared<ImageFile>();
    reading->m_path = path;
    if (!reading->searchImageDataAndMakeExifObject(*bytes, error))
        return nullptr;
    reading->setImageData(*bytes);
    reading->takeSidecarDates();
    return reading;
}

// A photo rewritten to gain its dates holds them itself: its sidecar's are
// twins that follow them, never dates of their own.
void ImageFile::takeSidecarDates()
{
    m_sidecarDates = {};
    const FileKind::Kind kind = this->kind();
    const bool sidecarOnly = !DateAdditions::rewrites(kind, QFileInfo(m_path).fileName())
        || kind == FileKind::Heif || kind == FileKind::Avif;
    if (!sidecarOnly)
        return;
    const auto twins = this->twins();
    const QString* own[] = {&m_originalDateTimeOriginalString, &m_originalDateTimeDigitizedString,
                            &m_originalDateTimeString};
    for (int date = 0; date < Dates::Count; ++date) {
        if (own[date]->isNull())
            if (const DateTwin* twin = twins->sidecarTwinOf(date))
                m_sidecarDates[size_t(date)] = twin->dateTimeString();
    }
}

void ImageFile::takeReading(ImageFile& reading)
{
    {
        std::scoped_lock guard(m_lock, reading.m_lock);
        m_JFIF = std::move(reading.m_JFIF);
        m_tiff = std::move(reading.m_tiff);
        m_exifIfd = std::move(reading.m_exifIfd);
        m_twins = std::move(reading.m_twins);
        m_kind = reading.m_kind;
        m_dateFields = std::move(reading.m_dateFields);
        m_checksummedChunks = std::move(reading.m_checksummedChunks);
    }
    m_fileSize = reading.m_fileSize;
    m_jfifLocation = reading.m_jfifLocation;
    m_jfifLength = reading.m_jfifLength;
    m_originalDateTimeOriginalString = std::move(reading.m_originalDateTimeOriginalString);
    m_originalDateTimeDigitizedString = std::move(reading.m_originalDateTimeDigitizedString);
    m_originalDateTimeString = std::move(reading.m_originalDateTimeString);
    m_sidecarDates = std::move(reading.m_sidecarDates);
    m_pendingOffsetText.clear();
    m_pendingSubSeconds = {};
}

QByteArray ImageFile::imageData() const
{
    QFile file;
    if (!FileNames::openForReading(filePathCopy(), file))
        return {};
    return file.readAll();
}

bool ImageFile::noDateTimes() const
{
    return m_originalDateTimeOriginalString.isNull() && m_originalDateTimeDigitizedString.isNull()
        && m_originalDateTimeString.isNull();
}

FileKind::Kind ImageFile::kind() const
{
    std::lock_guard guard(m_lock);
    return m_kind;
}

std::shared_ptr<const TiffSummary> ImageFile::tiffSummary() const
{
    std::lock_guard guard(m_lock);
    return m_tiff;
}

std::shared_ptr<const TiffSummary> ImageFile::exifIfdSummary() const
{
    std::lock_guard guard(m_lock);
    return m_exifIfd;
}

bool ImageFile::isUtcDate(int date) const
{
    const DateTarget& target = Dates::targets[size_t(date)];
    if (const auto tiff = tiffSummary(); tiff && tiff->entryWithIFDTag(target.tag, target.ifdID))
        return false;
    const QString* originals[] = {&m_originalDateTimeOriginalString, &m_originalDateTimeDigitizedString,
                                  &m_originalDateTimeString};
    for (const DateField& field : m_dateFields) {
        if (field.date == date && ContainerDateReader::textOf(field) == *originals[date])
            return field.isUtc() && !headerClockIsLocal();
    }
    return false;
}

// A movie's own text dates that name their zone (Apple's creation date key,
// ©day) tell how its camera wrote the header: a header that reads the
// text's clock, and not its moment, holds the local clock. Any text that
// agrees with UTC, or none that tells, leaves the format's UTC.
bool ImageFile::headerClockIsLocal() const
{
    const auto header = Date::fromTiffText(m_originalDateTimeOriginalString);
    bool local = false;
    for (const DateField& field : m_dateFields) {
        const auto form = field.form == DateField::Form::IsoText ? DateTwinForm::fromText(field.asRead.trimmed())
                                                                 : std::nullopt;
        const auto clock = form ? ContainerDateReader::isoClock(field.asRead) : std::nullopt;
        if (!header || !clock || !form->zoneSeconds() || *form->zoneSeconds() == 0)
            continue;
        if (header->millis() == clock->millis() - *form->zoneSeconds() * 1000.0)
            return false;
        local |= header->millis() == clock->millis();
    }
    return local;
}

// Read as a photo of its own, without sidecars: only the structure is wanted.
bool ImageFile::readStructure(std::shared_ptr<const Tiff>* structure, Error* error) const
{
    auto bytes = ByteSource::fromFile(filePathCopy(), error);
    if (!bytes)
        return false;
    ImageFile again;
    std::shared_ptr<const Tiff> tiff;
    if (!again.searchImageDataAndMakeExifObject(*bytes, error, &tiff))
        return false;
    const auto kept = tiffSummary();
    const auto now = again.tiffSummary();
    if (bytes->size() != m_fileSize || bool(kept) != bool(now) || (kept && !(*kept == *now))) {
        if (error)
            *error = Error(Error::Changed);
        return false;
    }
    *structure = std::move(tiff);
    return true;
}

std::shared_ptr<const PhotoTwins> ImageFile::twins() const
{
    static const auto none = std::make_shared<const PhotoTwins>();
    std::lock_guard guard(m_lock);
    return m_twins ? m_twins : none;
}

std::shared_ptr<const ImageFile::JFIFTable> ImageFile::JFIF() const
{
    std::lock_guard guard(m_lock);
    return m_JFIF;
}

QStringList ImageFile::JFIFKeys() const
{
    QStringList keys;
    if (const auto table = JFIF()) {
        for (const auto& [key, text] : *table)
            keys << key;
    }
    return keys;
}

QByteArray ImageFile::thumbnailBytes() const
{
    std::lock_guard guard(m_lock);
    return m_thumbnailBytes;
}

void ImageFile::setThumbnailBytes(const QByteArray& bytes)
{
    // A buffer that the encoder grew keeps up to half its size spare; a
    // hundred thousand thumbnails make that hundreds of megabytes.
    QByteArray exact = bytes;
    exact.squeeze();
    std::lock_guard guard(m_lock);
    m_thumbnailBytes = std::move(exact);
}

} // namespace chronoscribe
