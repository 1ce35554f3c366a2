#pragma once

#include "changes/TwinMoves.h"
#include "clock/CameraIdentity.h"
#include "formats/Error.h"
#include "formats/ImageFile.h"
#include "metadata/DateTarget.h"

#include <QObject>
#include <QString>

#include <compare>
#include <memory>
#include <string>

namespace chronoscribe {

// One photo of a multi-photo window: its photo file and the three current
// date strings that the change engine edits. The item never has a window.
//
// Invariant: a date the photo has (its original string is present) always
// holds a current string. A date the photo lacks holds one only once a date
// is set for it (Set Time, a typed cell, a paste), which the save then adds;
// a shift never gives it one.
class PhotoItem : public QObject {
    Q_OBJECT
public:
    explicit PhotoItem(std::shared_ptr<ImageFile> imageFile);

    // Reads the photo; nullptr with the photo's error when it cannot be read.
    // May run on any thread: the item is handed to the application's thread.
    static std::shared_ptr<PhotoItem> fromPath(const QString& path, Error* error = nullptr);

    const std::shared_ptr<ImageFile>& imageFile() const { return m_imageFile; }
    const QString& filePath() const { return m_imageFile->filePath(); }
    // The photo was renamed to `path`: read again there, so that its
    // sidecars are found under their new names too. False when it cannot be.
    bool followRename(const QString& path);
    QByteArray imageData() const { return m_imageFile->imageData(); }
    bool isEdit() const { return m_imageFile->isEdit(); }
    // Read once: a save rewrites dates and offset tags, never the camera.
    const CameraIdentity& camera() const { return m_camera; }
    void setEdit(bool edit) { m_imageFile->setEdit(edit); }

    const QString& dateTimeOriginalString() const { return m_current[Dates::Original]; }
    const QString& dateTimeDigitizedString() const { return m_current[Dates::Digitized]; }
    const QString& dateTimeString() const { return m_current[Dates::Edited]; }
    void setDateTimeOriginalString(const QString& s) { setDateString(Dates::Original, s); }
    void setDateTimeDigitizedString(const QString& s) { setDateString(Dates::Digitized, s); }
    void setDateTimeString(const QString& s) { setDateString(Dates::Edited, s); }

    // The same by the index of the date (Dates::Original ...).
    const QString& dateString(int date) const { return m_current[size_t(date)]; }
    // A stored string longer than a date-time keeps its tail when a 19-character
    // one replaces it. A null string changes nothing, so a date the photo
    // has never becomes absent; noDate() takes a date back to what the photo
    // holds, so a date it lacks to lacking it.
    void setDateString(int date, const QString& s);
    // The string that, set for a date the photo lacks, leaves it without one.
    static QString noDate() { return QStringLiteral(""); }
    // The strings with noDate() for each null one of a date the photo lacks:
    // what an undo step sets again to take back a date given to it.
    DateStrings restoring(DateStrings strings) const;
    const DateStrings& dateStrings() const { return m_current; }
    void setDateStrings(const DateStrings& strings);
    // The photo's original strings, renewed by every save: the file's, and
    // for a date the file lacks, the one its XMP sidecar holds (a raw's or
    // a movie's, ImageFile::sidecarDateString).
    DateStrings originalStrings() const;
    const QString& originalString(int date) const;
    // The file itself holds the date (an Exif tag, a movie's time field): a
    // change writes it there. A date the file lacks is changed through the
    // twins that follow it, and a date set for it is added by the save.
    bool hasDate(int date) const;

    // How the twins of the dates the photo lacks move at the next save.
    const TwinMoves& twinMoves() const { return m_twinMoves; }
    void setTwinMoves(const TwinMoves& moves) { m_twinMoves = moves; }

    // Some date the photo has differs from its original, its offset tags
    // wait for a new text, or twins of a date it lacks wait to move.
    bool isEdited() const;
    bool isDocumentEdited() const { return isEdited(); }
    bool noDateTimes() const;
    // What the Edit mark may target: every photo, as a date it lacks is
    // added by the save (to the file, or to the XMP sidecar of a raw or a
    // movie).
    bool hasChangeableDates() const { return true; }

    // The sort orders of the table's columns; each answers how this item
    // stands before the other (less: this one comes first).
    std::weak_ordering compareForEdited(const PhotoItem& other) const;
    std::weak_ordering compareForEdit(const PhotoItem& other) const;
    std::weak_ordering compareForFileName(const PhotoItem& other) const;
    std::weak_ordering compareForDateTimeOriginal(const PhotoItem& other) const;
    std::weak_ordering compareForDateTimeDigitized(const PhotoItem& other) const;
    std::weak_ordering compareForDateTime(const PhotoItem& other) const;
    std::weak_ordering compareForCamera(const PhotoItem& other) const;

    // The file name as the file name order compares it: each UTF-16 unit
    // case-folded as QString's case-insensitive comparison folds it (a low
    // surrogate standing for its whole folded code point), so that comparing
    // two keys orders as that comparison does without folding both names
    // again for every pair. Made once, on the thread that reads the photo.
    const std::u32string& fileNameKey() const { return m_fileNameKey; }
    static std::u32string caseFoldedKey(QStringView text);

    using Comparison = std::weak_ordering (PhotoItem::*)(const PhotoItem&) const;
    // The comparison of a column identifier ("Edited", "Edit", "FileName",
    // "DateTimeOriginal", "DateTimeDigitized", "DateTime", "Camera"), or nullptr.
    static Comparison comparisonForColumn(const QString& identifier);

private:
    std::weak_ordering compareDates(const PhotoItem& other, int date) const;
    const QString& fileString(int date) const;

    std::shared_ptr<ImageFile> m_imageFile;
    DateStrings m_current;
    TwinMoves m_twinMoves;
    CameraIdentity m_camera;
    std::u32string m_fileNameKey;
};

} // namespace chronoscribe
