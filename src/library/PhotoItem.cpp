/*
 * Pairs an image file with the date strings the user is editing and orders such items for a list's
 * columns. The current strings start as copies of the original ones, and setters change only those
 * copies, so being edited is found by comparing the two rather than kept as a flag. An original
 * string comes from the file, or from its sidecar where the file has none. Sorting picks a
 * comparison by column identifier, and most comparisons settle ties by file name.
 */
#include "library/PhotoItem.h"


#include <QCoreApplication>
#include <QThread>

namespace chronoscribe {

namespace {
QStringView lastPathComponent(const QString& path)
{
    // Without a slash lastIndexOf gives -1, so the view starts at 0 and covers the whole path. The
    // view borrows from `path` and must not outlive it.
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

PhotoItem::PhotoItem(std::shared_ptr<ImageFile> imageFile) : m_imageFile(std::move(imageFile))
{
    // The image file must not be null. It gets a plain pointer back to this item.
    m_imageFile->setOwnerDocument(this);
    m_current = originalStrings();
    m_camera = CameraIdentity::ofPhoto(*m_imageFile);
    m_fileNameKey = caseFoldedKey(lastPathComponent(filePath()));
}

bool PhotoItem::followRename(const QString& path)
{
    // The new path is set before reading again and stays even when that reading fails, which is
    // what false reports. The current date strings are not touched, so edits outlast the rename.
    m_imageFile->setFilePath(path);
    m_fileNameKey = caseFoldedKey(lastPathComponent(path));
    const std::shared_ptr<ImageFile> reading = m_imageFile->readAgain();
    if (!reading)
        return false;
    m_imageFile->takeReading(*reading);
    return true;
}

std::u32string PhotoItem::caseFoldedKey(QStringView text)
{
    // Each UTF-16 unit gives one element. A high surrogate stays as it is, and the low one after
    // it becomes the folded whole code point: D801 DC00 (U+10400) gives D801, 10428.
    std::u32string key;
    key.reserve(size_t(text.size()));
    char32_t last = 0;
    for (const QChar unit : text) {
        const char32_t raw = unit.unicode();
        char32_t codePoint = raw;
        if (QChar::isLowSurrogate(raw) && QChar::isHighSurrogate(last))
            codePoint = QChar::surrogateToUcs4(char16_t(last), char16_t(raw));
        // The raw unit is remembered, not the folded one, since the next step tests it for a high
        // surrogate.
        last = raw;
        key.push_back(QChar::toCaseFolded(codePoint));
    }
    return key;
}

std::shared_ptr<PhotoItem> PhotoItem::fromPath(const QString& path, Error* error)
{
    auto imageFile = ImageFile::fromPath(path, error);
    if (!imageFile)
        return nullptr;
    // The new item belongs to the thread running this, and a QObject can only be moved away from
    // its own thread, so the move has to happen here, before the item is handed out.
    auto item = std::make_shared<PhotoItem>(std::move(imageFile));
    // Items are read on background threads but live with their window.
    if (QCoreApplication* app = QCoreApplication::instance(); app && item->thread() != app->thread())
        item->moveToThread(app->thread());
    return item;
}

void PhotoItem::setDateString(int date, const QString& s)
{
    // Null leaves the date as it is, while empty puts the original back.
    if (s.isNull())
        return;
    QString& stored = m_current[size_t(date)];
    if (s.isEmpty()) {
        stored = originalString(date);
        return;
    }
    // A new value of 19 characters, to the second, keeps what followed the seconds: "2024:05:01
    // 10:00:00.25" set to "2024:05:01 11:00:00" becomes "2024:05:01 11:00:00.25".
    if (stored.size() >= 20 && s.size() == 19)
        stored = s + stored.mid(19);
    else
        stored = s;
}

void PhotoItem::setDateStrings(const DateStrings& strings)
{
    for (int date = 0; date < Dates::Count; ++date)
        setDateString(date, strings[size_t(date)]);
}

DateStrings PhotoItem::restoring(DateStrings strings) const
{
    // setDateString skips a null, so a date the file itself lacks is given noDate() instead. A
    // date held only by the sidecar counts as lacking here.
    for (int date = 0; date < Dates::Count; ++date) {
        if (strings[size_t(date)].isNull() && !hasDate(date))
            strings[size_t(date)] = noDate();
    }
    return strings;
}

DateStrings PhotoItem::originalStrings() const
{
    // The positions must match the Dates values, which index these strings everywhere else.
    return {originalString(Dates::Original), originalString(Dates::Digitized), originalString(Dates::Edited)};
}

// By reference: the list asks this of every row it draws and the menus of
// every photo, and copying the three strings each time is most of the cost.
// A date the file lacks and its sidecar holds (a raw's, a movie's) is the
// photo's date: shown, compared and moved as the others.
const QString& PhotoItem::originalString(int date) const
{
    const QString& own = fileString(date);
    // Only null falls through to the sidecar; an empty string in the file still counts as its own.
    return own.isNull() ? m_imageFile->sidecarDateString(date) : own;
}

const QString& PhotoItem::fileString(int date) const
{
    switch (date) {
    case Dates::Original:
        return m_imageFile->originalDateTimeOriginalString();
    case Dates::Digitized:
        return m_imageFile->originalDateTimeDigitizedString();
    default:
        return m_imageFile->originalDateTimeString();
    }
}

bool PhotoItem::hasDate(int date) const
{
    return !fileString(date).isNull();
}

bool PhotoItem::isEdited() const
{
    // A pending offset text or twin moves make the item edited even when all its dates equal the
    // originals.
    if (!m_imageFile->pendingOffsetText().isNull() || !m_twinMoves.isEmpty())
        return true;
    for (int date = 0; date < Dates::Count; ++date) {
        if (originalString(date) != m_current[size_t(date)])
            return true;
    }
    return false;
}

bool PhotoItem::noDateTimes() const
{
    return std::all_of(m_current.begin(), m_current.end(), [](const QString& s) { return s.isNull(); });
}

std::weak_ordering PhotoItem::compareForEdited(const PhotoItem& other) const
{
    const auto order = firstWhenTrue(isEdited(), other.isEdited());
    return order != 0 ? order : compareForFileName(other);
}

std::weak_ordering PhotoItem::compareForEdit(const PhotoItem& other) const
{
    const auto order = firstWhenTrue(isEdit(), other.isEdit());
    return order != 0 ? order : compareForFileName(other);
}

std::weak_ordering PhotoItem::compareForFileName(const PhotoItem& other) const
{
    // The folded keys are made ahead, so sorting does not fold names again. Equal names in
    // different folders are then ordered by their whole paths.
    const int names = m_fileNameKey.compare(other.m_fileNameKey);
    if (names != 0)
        return orderOf(names);
    return orderOf(QString::compare(filePath(), other.filePath(), Qt::CaseInsensitive));
}

// A date-time string of the form YYYY:MM:DD HH:MM:SS orders by time as text.
std::weak_ordering PhotoItem::compareDates(const PhotoItem& other, int date) const
{
    const QString& mine = dateString(date);
    const QString& theirs = other.dateString(date);
    // Photos without the date come last, and two without it are equivalent. Equal dates are not
    // settled by file name here, unlike in the other columns.
    if (mine.isNull() || theirs.isNull())
        return firstWhenTrue(!mine.isNull(), !theirs.isNull());
    return orderOf(QString::compare(mine, theirs, Qt::CaseSensitive));
}

std::weak_ordering PhotoItem::compareForDateTimeOriginal(const PhotoItem& other) const
{
    return compareDates(other, Dates::Original);
}

std::weak_ordering PhotoItem::compareForDateTimeDigitized(const PhotoItem& other) const
{
    return compareDates(other, Dates::Digitized);
}

std::weak_ordering PhotoItem::compareForDateTime(const PhotoItem& other) const
{
    return compareDates(other, Dates::Edited);
}

// By the name the column shows, then by the whole identity, so that two
// bodies of one model stay apart.
std::weak_ordering PhotoItem::compareForCamera(const PhotoItem& other) const
{
    const int byName = QString::compare(m_camera.displayName(), other.m_camera.displayName(), Qt::CaseInsensitive);
    if (byName != 0)
        return byName < 0 ? std::weak_ordering::less : std::weak_ordering::greater;
    // Reached only when the shown names match but for case; the file name decides between photos
    // of one identical camera.
    const auto byIdentity = m_camera <=> other.m_camera;
    if (byIdentity != 0)
        return byIdentity;
    return compareForFileName(other);
}

PhotoItem::Comparison PhotoItem::comparisonForColumn(const QString& identifier)
{
    // Identifiers must match exactly, case included. An unknown one gives nullptr, which the
    // caller has to check before calling through it.
    static const std::pair<const char*, Comparison> columns[] = {
        {"Edited", &PhotoItem::compareForEdited},
        {"Edit", &PhotoItem::compareForEdit},
        {"FileName", &PhotoItem::compareForFileName},
        {"DateTimeOriginal", &PhotoItem::compareForDateTimeOriginal},
        {"DateTimeDigitized", &PhotoItem::compareForDateTimeDigitized},
        {"DateTime", &PhotoItem::compareForDateTime},
        {"Camera", &PhotoItem::compareForCamera},
    };
    for (const auto& [name, comparison] : columns) {
        if (identifier == QLatin1String(name))
            return comparison;
    }
    return nullptr;
}

} // namespace chronoscribe
