#pragma once

#include "formats/ByteSpan.h"
#include "formats/containers/PngChunkReader.h"
#include "formats/DateField.h"
#include "formats/Error.h"
#include "formats/FileKind.h"
#include "metadata/Tiff.h"
#include "metadata/TiffSummary.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace chronoscribe {

class ByteSource;
struct PhotoTwins;

// One opened photo: where its TIFF structure is, its JFIF header texts and the
// three date strings it had when it was read.
//
// The photo's bytes are not kept, nor its whole TIFF structure: a window of
// a hundred thousand photos must stay small. What the table and the
// write-back need is kept (the summary of the structure, with copies of the
// values the save checks and writes, and the file's size for the save's
// staleness check); the bytes and the structure are read again when they
// are needed.
//
// Photos are shared by their documents and the windows that follow them;
// weak_from_this() turns a photo named by a notification back into an owner.
//
// Threads: a photo is read by the thread that makes it, before it is shared.
// Then the main thread owns it and alone changes it (its dates, the edit
// flag, a reading taken after a save), while workers read it meanwhile: the
// thumbnail makers and the save's reading again. What they read while the
// main thread may replace it (the kind, the summary, the twins, the JFIF
// table and the thumbnail, and the path a rename changes) is held under
// m_lock and handed out as copies or shared pointers; the rest is the main
// thread's, or never changes once the photo is shared.
class ImageFile : public std::enable_shared_from_this<ImageFile> {
public:
    using JFIFTable = std::vector<std::pair<QString, QString>>;

    static std::shared_ptr<ImageFile> fromPath(const QString& path, Error* error = nullptr);
    // The shared owner of a photo named by a plain pointer; null for none or
    // for a photo that no shared pointer owns.
    static std::shared_ptr<ImageFile> sharedImageFile(ImageFile* file)
    {
        return file ? file->weak_from_this().lock() : nullptr;
    }
    bool openPath(const QString& path, Error* error = nullptr);

    // Reads the photo from bytes; *structure, when given, gets the whole
    // structure, which the photo itself does not keep.
    bool searchImageDataAndMakeExifObject(ByteSource& bytes, Error* error = nullptr,
                                          std::shared_ptr<const Tiff>* structure = nullptr);
    void setImageData(const ByteSource& bytes);
    // Reads the file again after it was written, so the saved dates become the originals.
    bool reload(Error* error = nullptr);
    // The same in two steps, for a photo that another thread reads meanwhile:
    // readAgain reads the file into a photo of its own and leaves this one as
    // it is; takeReading then makes this one hold what that reading found (its
    // structure, twins, size and original dates) and drops the pending offset
    // text. The edit flag, the owner and the thumbnail stay.
    std::shared_ptr<ImageFile> readAgain(Error* error = nullptr) const;
    void takeReading(ImageFile& reading);

    // The whole file as it is on disk now; empty when it cannot be read.
    QByteArray imageData() const;
    uint64_t fileSize() const { return m_fileSize; }

    // What the table and the write-back read of the structure; null when
    // the photo has none.
    std::shared_ptr<const TiffSummary> tiffSummary() const;
    // A CR3's Exif IFD, a structure of its own in CMT2 (with the offset
    // tags); null for every other file.
    std::shared_ptr<const TiffSummary> exifIfdSummary() const;
    // Whether the date as read is UTC by its format: the structure lacks
    // it and it comes from a movie's header time, which the movie's own
    // zoned text dates do not show to be its local clock.
    bool isUtcDate(int date) const;
    // The movie's zoned text dates name its header's clock as local time.
    bool headerClockIsLocal() const;
    // The whole structure, read from the file again (null when the photo
    // has none), for the information window. Fails with Error::Changed when
    // the file no longer holds what was read (its size, or an entry of the
    // summary: a date, an offset tag, the camera), so that nothing shows a
    // structure the dates and saves do not match.
    bool readStructure(std::shared_ptr<const Tiff>* structure, Error* error = nullptr) const;
    // The dates outside the Exif IFDs, as read with the structure; never null.
    std::shared_ptr<const PhotoTwins> twins() const;
    // What the file is, told by its content when it was read.
    FileKind::Kind kind() const;
    // The dates that lie outside tiff(): a CR3's Exif box, a movie's time
    // fields. Each date's string above is the first of its fields.
    const std::vector<DateField>& dateFields() const { return m_dateFields; }
    // A PNG's eXIf and XMP iTXt chunks, whose CRCs cover the dates in them.
    const std::vector<PngChunkReader::Chunk>& checksummedChunks() const { return m_checksummedChunks; }
    std::shared_ptr<const JFIFTable> JFIF() const;
    QStringList JFIFKeys() const;

    const QString& originalDateTimeOriginalString() const { return m_originalDateTimeOriginalString; }
    const QString& originalDateTimeDigitizedString() const { return m_originalDateTimeDigitizedString; }
    const QString& originalDateTimeString() const { return m_originalDateTimeString; }
    void setOriginalDateTimeOriginalString(const QString& s) { m_originalDateTimeOriginalString = s; }
    void setOriginalDateTimeDigitizedString(const QString& s) { m_originalDateTimeDigitizedString = s; }
    void setOriginalDateTimeString(const QString& s) { m_originalDateTimeString = s; }
    bool noDateTimes() const;
    // A date this file lacks that its XMP sidecar holds, for a photo whose
    // added dates go there (a raw, a movie; a HEIF whose rewrite was
    // refused): the photo's date as the windows and `dates` show it, which
    // a change moves in the sidecar. Null where the file holds the date.
    const QString& sidecarDateString(int date) const { return m_sidecarDates[size_t(date) % 3]; }

    void setEdit(bool edit) { m_edit = edit; }
    bool isEdit() const { return m_edit; }

    // The text every offset tag gets at the next save ("+09:00"); null for
    // none. A reload drops it, as the file then holds what was written.
    void setPendingOffsetText(const QString& text) { m_pendingOffsetText = text; }
    const QString& pendingOffsetText() const { return m_pendingOffsetText; }
    // The digits each date's sub-second tag gets at the next save, in the
    // tag's own length (SubSecondTags); null for a date whose tag stays.
    // A reload drops them too.
    void setPendingSubSeconds(const std::array<QString, 3>& digits) { m_pendingSubSeconds = digits; }
    const std::array<QString, 3>& pendingSubSeconds() const { return m_pendingSubSeconds; }

    void setOwnerDocument(QObject* document) { m_ownerDocument = document; }
    QObject* ownerDocument() const { return m_ownerDocument; }
    // The path, for the main thread, which alone changes it (a rename after
    // dates); a worker takes filePathCopy.
    const QString& filePath() const { return m_path; }
    QString filePathCopy() const;
    void setFilePath(const QString& path);

    // The thumbnail, compressed; empty while none is made. Read and written
    // from any thread; the picture itself is made, stored and read by
    // ImageFileThumbnail.
    QByteArray thumbnailBytes() const;
    void setThumbnailBytes(const QByteArray& bytes);

private:
    bool searchJpeg(ByteSource& bytes, uint64_t base, uint64_t* location, uint64_t* exifEnd);
    static bool isRawTiff(const ByteSource& bytes, FileKind::Kind kind, const Tiff* tiff);
    std::vector<DateField> rw2PreviewFields(ByteSource& bytes, const Tiff& raw);
    void takeOriginalField(int date, QString& original) const;
    bool searchJfif(ByteSource& bytes, uint64_t* location, std::shared_ptr<JFIFTable>* table);
    static bool hasJpegFrame(ByteSource& bytes, uint64_t base);
    void findTwins(ByteSource& bytes, const Tiff* tiff, std::optional<uint64_t> jpeg, bool tiffFile,
                   const std::optional<ByteSpan>& containerXmp,
                   const std::vector<PngChunkReader::Location::TextChunk>& unreadTexts = {});
    bool takeOriginalString(const TiffSummary& tiff, uint16_t tag, uint32_t ifdID, QString& original);
    void takeSidecarDates();

    QString m_path;
    uint64_t m_fileSize = 0;
    uint64_t m_jfifLocation = 0;
    uint64_t m_jfifLength = 0;
    mutable std::mutex m_lock; // guards the kind, the structure, the JFIF table, the thumbnail and the path
    std::shared_ptr<const JFIFTable> m_JFIF;
    std::shared_ptr<const TiffSummary> m_tiff;
    std::shared_ptr<const TiffSummary> m_exifIfd;
    std::shared_ptr<const PhotoTwins> m_twins;
    FileKind::Kind m_kind = FileKind::Unknown;
    std::vector<DateField> m_dateFields;
    std::vector<PngChunkReader::Chunk> m_checksummedChunks;
    QString m_originalDateTimeOriginalString;
    QString m_originalDateTimeDigitizedString;
    QString m_originalDateTimeString;
    std::array<QString, 3> m_sidecarDates;
    QPointer<QObject> m_ownerDocument;
    bool m_edit = false;
    QString m_pendingOffsetText;
    std::array<QString, 3> m_pendingSubSeconds;
    // The thumbnail compressed (JPEG, or PNG when it has transparency): ten
    // thousand photos keep theirs in tens of megabytes instead of hundreds.
    QByteArray m_thumbnailBytes;
};

} // namespace chronoscribe
