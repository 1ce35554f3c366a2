/*
 * Pairs a photo's current date strings with those its image file reports, and orders items for the
 * table's columns. Changes go through setDateString, which leaves alone a date the file does not
 * have. Whether an item is edited is not stored but found by comparing the two sets, so the answer
 * follows a change on either side.
 */
#include "CHSFileItemDoc.h"

#include <QCoreApplication>
#include <QThread>

namespace {
// Sorting a thousand rows compares names ten thousand times; a view of the
// text after the last slash costs nothing to make.
QStringView lastPathComponent(const QString& path)
{
    // Without a slash lastIndexOf gives -1, so the view starts at 0 and covers the whole path. It
    // points into path and must not outlive it.
    return QStringView(path).mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

std::weak_ordering orderOf(int comparison)
{
    return comparison < 0 ? std::weak_ordering::less
        : comparison > 0  ? std::weak_ordering::greater
                          : std::weak_ordering::equivalent;
}

// Items that have the property come first.
std::weak_ordering firstWhenTrue(bool mine, bool theirs)
{
    if (mine == theirs)
        return std::weak_ordering::equivalent;
    return mine ? std::weak_ordering::less : std::weak_ordering::greater;
}
}

// The image file is used at once, so it must not be null.
CHSFileItemDoc::CHSFileItemDoc(std::shared_ptr<CHSImageFile> imageFile) : m_imageFile(std::move(imageFile))
{
    m_imageFile->setOwnerDocument(this);
    m_current = originalStrings();
}

std::shared_ptr<CHSFileItemDoc> CHSFileItemDoc::initWithURL(const QString& path, CHSError* error)
{
    auto imageFile = CHSImageFile::imageFileWithURL(path, error);
    if (!imageFile)
        return nullptr;
    auto item = std::make_shared<CHSFileItemDoc>(std::move(imageFile));
    // Items are read on background threads but live with their window.
    if (QCoreApplication* app = QCoreApplication::instance(); app && item->thread() != app->thread())
        item->moveToThread(app->thread());
    return item;
}

void CHSFileItemDoc::setDateString(int date, const QString& s)
{
    // Null means "keep the value", so a caller can pass three strings and change only some.
    // hasDate indexes an array with date, which must therefore lie from 0 to CHSDate::Count - 1.
    if (s.isNull() || !hasDate(date))
        return;
    QString& stored = m_current[size_t(date)];
    // A 19-character date replaces only the first 19 characters of a longer text: with "2020:01:02
    // 10:00:00.50" stored, setting "2021:01:02 10:00:00" gives "2021:01:02 10:00:00.50". A longer
    // new text replaces everything, so undo can bring back a full old one.
    if (stored.size() >= 20 && s.size() == 19)
        stored = s + stored.mid(19);
    else
        stored = s;
}

void CHSFileItemDoc::setDateStrings(const CHSDateStrings& strings)
{
    for (int date = 0; date < CHSDate::Count; ++date)
        setDateString(date, strings[size_t(date)]);
}

CHSDateStrings CHSFileItemDoc::originalStrings() const
{
    // The position in the array is the date's index, so this order has to match CHSDate.
    return {m_imageFile->originalDateTimeOriginalString(), m_imageFile->originalDateTimeDigitizedString(),
            m_imageFile->originalDateTimeString()};
}

bool CHSFileItemDoc::hasDate(int date) const
{
    return !originalStrings()[size_t(date)].isNull();
}

bool CHSFileItemDoc::isEdited() const
{
    const CHSDateStrings originals = originalStrings();
    for (int date = 0; date < CHSDate::Count; ++date) {
        const QString& original = originals[size_t(date)];
        // The whole text counts, tail included, and setting the original text again makes the item
        // unedited.
        if (!original.isNull() && original != m_current[size_t(date)])
            return true;
    }
    return false;
}

bool CHSFileItemDoc::noDateTimes() const
{
    return std::all_of(m_current.begin(), m_current.end(), [](const QString& s) { return s.isNull(); });
}

std::weak_ordering CHSFileItemDoc::compareForEdited(const CHSFileItemDoc& other) const
{
    const auto order = firstWhenTrue(isEdited(), other.isEdited());
    // Items that are alike here fall back to the order of their file names.
    return order != 0 ? order : compareForFileName(other);
}

std::weak_ordering CHSFileItemDoc::compareForEdit(const CHSFileItemDoc& other) const
{
    const auto order = firstWhenTrue(isEdit(), other.isEdit());
    return order != 0 ? order : compareForFileName(other);
}

std::weak_ordering CHSFileItemDoc::compareForFileName(const CHSFileItemDoc& other) const
{
    const int names = lastPathComponent(fileURL()).compare(lastPathComponent(other.fileURL()), Qt::CaseInsensitive);
    if (names != 0)
        return orderOf(names);
    // Equal names in different folders, such as a/x.jpg and b/X.jpg, are told apart by the whole
    // path.
    return orderOf(QString::compare(fileURL(), other.fileURL(), Qt::CaseInsensitive));
}

// A date-time string of the form YYYY:MM:DD HH:MM:SS orders by time as text.
std::weak_ordering CHSFileItemDoc::pCompareDates(const CHSFileItemDoc& other, int date) const
{
    const QString& mine = dateString(date);
    const QString& theirs = other.dateString(date);
    // A photo without the date comes after those that have it, and two without it are equivalent.
    // There is no fallback to the file name, so ties are left to the sort.
    if (mine.isNull() || theirs.isNull())
        return firstWhenTrue(!mine.isNull(), !theirs.isNull());
    return orderOf(QString::compare(mine, theirs, Qt::CaseSensitive));
}

std::weak_ordering CHSFileItemDoc::compareForDateTimeOriginal(const CHSFileItemDoc& other) const
{
    return pCompareDates(other, CHSDate::Original);
}

std::weak_ordering CHSFileItemDoc::compareForDateTimeDigitized(const CHSFileItemDoc& other) const
{
    return pCompareDates(other, CHSDate::Digitized);
}

std::weak_ordering CHSFileItemDoc::compareForDateTime(const CHSFileItemDoc& other) const
{
    return pCompareDates(other, CHSDate::Edited);
}

CHSFileItemDoc::Comparison CHSFileItemDoc::comparisonForColumn(const QString& identifier)
{
    static const std::pair<const char*, Comparison> columns[] = {
        {"Edited", &CHSFileItemDoc::compareForEdited},
        {"Edit", &CHSFileItemDoc::compareForEdit},
        {"FileName", &CHSFileItemDoc::compareForFileName},
        {"DateTimeOriginal", &CHSFileItemDoc::compareForDateTimeOriginal},
        {"DateTimeDigitized", &CHSFileItemDoc::compareForDateTimeDigitized},
        {"DateTime", &CHSFileItemDoc::compareForDateTime},
    };
    for (const auto& [name, comparison] : columns) {
        if (identifier == QLatin1String(name))
            return comparison;
    }
    // An unknown identifier gives null, which a caller must test for before calling through the
    // result.
    return nullptr;
}
