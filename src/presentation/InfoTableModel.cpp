/*
 * Lists the shown photo as one flat run of rows and renders each cell when a view asks for it.
 * makeIfdModels() fills m_IFDDataSources with headers, JFIF keys, IFD entries and twins, and
 * objectValueForTableColumn() later picks the rendering by what the row's variant holds. Rows keep
 * no finished text except for twins, so JFIF values, original dates and coordinates are looked up
 * again in m_imageFile and m_gpsTiff, which must belong to the same photo as the rows. A view
 * learns of new rows only through reloadTable(), which wraps the rebuild in a model reset.
 */
#include "presentation/InfoTableModel.h"

#include "changes/TwinPlan.h"
#include "datetime/NumberFormatter.h"
#include "formats/containers/Cr3Directories.h"
#include "formats/ImageFile.h"
#include "formats/twins/PhotoTwins.h"
#include "metadata/SpecialEntries.h"
#include "metadata/TagDictionary.h"
#include "presentation/EntryRendering.h"
#include "presentation/TextDecoding.h"
#include "presentation/Translations.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace chronoscribe {

namespace {
const QString tagNameIdentifier = QStringLiteral("TagName");
const QString valueIdentifier = QStringLiteral("Value");

// This table does three jobs: it gives the order of the JFIF rows, the keys sought in the photo's
// JFIF table, and the test by which isHeaderRow() tells a key from a group header. A group header
// spelled like one of these keys would lose its header look and be sought as a JFIF value.
const char* const jfifKeys[] = {
    QT_TRANSLATE_NOOP("IFD", "JFIF Version"),    QT_TRANSLATE_NOOP("IFD", "Density Unit"),
    QT_TRANSLATE_NOOP("IFD", "X Density"),       QT_TRANSLATE_NOOP("IFD", "Y Density"),
    QT_TRANSLATE_NOOP("IFD", "Thumbnail Width"), QT_TRANSLATE_NOOP("IFD", "Thumbnail Height"),
};
// The density unit words of the photo's JFIF table, shown translated.
[[maybe_unused]] const char* const jfifUnitWords[] = {
    QT_TRANSLATE_NOOP("IFD", "dpi"),
    QT_TRANSLATE_NOOP("IFD", "dpc"),
    QT_TRANSLATE_NOOP("IFD", "No Units"),
};

// Dresses a fixed word up as an ASCII entry of the TIFF IFD, so that the byte-order row takes the
// same path through entryValue() as the entries read from a photo.
IfdEntryRef byteOrderEntry(int8_t endian, const char* text)
{
    auto entry = std::make_shared<IfdEntry>();
    entry->setEndian(endian);
    entry->setIFDID(Ifd::TIFF);
    entry->setIFDTag(0);
    entry->setType(FieldType::ASCII);
    // The closing zero byte counts as part of the value: "Big Endian" has 10 characters and gets a
    // count of 11.
    const auto length = uint32_t(std::strlen(text) + 1);
    entry->setDataCount(length);
    entry->setValue(reinterpret_cast<const uint8_t*>(text), length);
    return entry;
}

// A value that holds nothing becomes an invalid QVariant, which stays distinct from the empty text
// of an entry that is not rendered.
QVariant variantOf(const EntryValue& object)
{
    if (const auto* text = std::get_if<QString>(&object))
        return *text;
    if (const auto* number = std::get_if<uint32_t>(&object))
        return QVariant::fromValue(*number);
    if (const auto* stamp = std::get_if<IfdTimeStamp>(&object))
        return stamp->stringValue();
    return {};
}

// Texts come from the file, written by anyone: a cell never gets a control
// character, which would break its line or, copied out, drive a terminal.
QVariant escaped(const QVariant& value)
{
    // Only texts are escaped; a number keeps its type and an invalid value stays invalid.
    return value.typeId() == QMetaType::QString ? QVariant(escapeControlCharacters(value.toString())) : value;
}

// A part the stamp lacks is written as 0, so the text has its three parts whatever was stored.
QString timeStampText(const IfdTimeStamp& stamp)
{
    return QStringLiteral("%1:%2:%3")
        .arg(twoDigitsFormatter().stringFromNumber(double(stamp.hour().value_or(0))),
             twoDigitsFormatter().stringFromNumber(double(stamp.minute().value_or(0))),
             secondsWithHundredthsFormatter().stringFromNumber(stamp.second().value_or(0)));
}

// The dates show what the photo had when read, never an unsaved edit.
std::optional<QString> originalDateString(const ImageFile& file, const IfdEntry& entry)
{
    // The result has two levels: nullopt means the entry is not one of the three dates, while a
    // null string inside means it is one but the photo has no original text for it. entryValue()
    // treats the two differently.
    const uint16_t tag = entry.ifdTag();
    if (entry.ifdID() == Ifd::TIFF && tag == Ifd::TagDateTime)
        return file.originalDateTimeString();
    if (entry.ifdID() == Ifd::Exif && tag == Ifd::TagDateTimeOriginal)
        return file.originalDateTimeOriginalString();
    if (entry.ifdID() == Ifd::Exif && tag == Ifd::TagDateTimeDigitized)
        return file.originalDateTimeDigitizedString();
    return std::nullopt;
}
}

InfoTableModel::InfoTableModel(QObject* parent) : QAbstractTableModel(parent)
{
    // The results are dropped on purpose: the calls build the two shared entries now, before any
    // row needs them.
    littleEndianEntry();
    bigEndianEntry();
}

// An unknown column gives a null string, which matches neither identifier and so ends in an empty
// cell.
QString InfoTableModel::columnIdentifier(int column)
{
    switch (column) {
    case TagNameColumn:
        return tagNameIdentifier;
    case ValueColumn:
        return valueIdentifier;
    default:
        return {};
    }
}

std::shared_ptr<ImageFile> InfoTableModel::imageFile() const
{
    return m_imageFile;
}

// Swaps the photo and nothing else. The rows, the pending change and the structures still belong
// to the previous photo until makeIfdModels() runs, and no view is told.
void InfoTableModel::setImageFile(std::shared_ptr<ImageFile> file)
{
    m_imageFile = std::move(file);
}

void InfoTableModel::imageFileDidChange(std::shared_ptr<ImageFile> file,
                                        const std::optional<PhotoSelection::Pending>& pending)
{
    // Photos are compared by pointer, so the same file read into a new ImageFile counts as another
    // photo. For the same object only the pending change can differ, and that may need no reset at
    // all.
    if (file == imageFile()) {
        pendingDidChange(pending);
        return;
    }
    setImageFile(std::move(file));
    // This has to be set before the reload, since addTwinRows() works out the new values from it.
    m_pending = pending;
    reloadTable();
}

void InfoTableModel::pendingDidChange(const std::optional<PhotoSelection::Pending>& pending)
{
    // A needless reset would cost the views their selection, so an equal change stops here.
    if (pending == m_pending)
        return;
    m_pending = pending;
    // Only the twin rows show a pending change.
    const auto file = imageFile();
    // A photo without twins keeps its rows, but the change is stored above all the same, ready for
    // the next rebuild.
    if (file && !file->twins()->isEmpty())
        reloadTable();
}

void InfoTableModel::imageFileDidSave(const ImageFile* file)
{
    // Without the null test, a null file would equal the null pointer of an empty window and
    // reload it.
    if (file && file == imageFile().get())
        reloadTable();
}

void InfoTableModel::reloadTable()
{
    // Between these calls the old row numbers mean nothing; endResetModel() makes the views ask
    // for everything again.
    beginResetModel();
    makeIfdModels();
    endResetModel();
}

void InfoTableModel::makeIfdModels()
{
    // All results of the previous photo go first, so each early return below leaves a consistent
    // state: no photo gives no rows and no error, and a failed read gives no rows and the reason
    // in m_readError.
    m_IFDDataSources.clear();
    m_tiff.reset();
    m_readError = Error();
    m_gpsTiff.reset();
    const auto file = imageFile();
    if (!file)
        return;
    // The photo keeps only what its dates and saves need; the rest is read
    // for as long as the photo is shown here.
    if (!file->readStructure(&m_tiff, &m_readError))
        return;
    if (const auto jfif = file->JFIF()) {
        m_IFDDataSources.emplace_back(QStringLiteral("JFIF"));
        for (const char* key : jfifKeys) {
            const QString k = QString::fromLatin1(key);
            // Only the key is stored as the row, and only when the photo has it; jfifValue() finds
            // the text when the cell is shown.
            if (std::any_of(jfif->begin(), jfif->end(), [&k](const auto& pair) { return pair.first == k; }))
                m_IFDDataSources.emplace_back(k);
        }
    }
    // JFIF rows added above stay when the photo has no TIFF structure.
    const auto tiff = m_tiff;
    if (!tiff)
        return;
    // A CR3 keeps its Exif and GPS IFDs in boxes of their own.
    const Cr3Directories canon = file->kind() == FileKind::Cr3 ? Cr3Directories::read(file->filePath())
                                                               : Cr3Directories();
    // Each directory falls back to the main structure by itself, so a CR3 with only one of the two
    // still gets the other group from there. For other kinds both are empty and all groups read
    // the same structure.
    const auto exif = canon.exif ? canon.exif : tiff;
    m_gpsTiff = canon.gps ? canon.gps : tiff;
    auto addGroup = [&](const char* header, const std::vector<uint16_t>& tags, uint32_t ifdID, const Tiff& in) {
        // A group without entries adds no header either, so a header is followed by at least one
        // row.
        const auto entries = in.entriesWithIFDTags(tags, ifdID);
        if (entries.empty())
            return;
        m_IFDDataSources.emplace_back(QString::fromLatin1(header));
        // The byte order comes from the structure being listed, and its row stands directly under
        // the TIFF header.
        if (ifdID == Ifd::TIFF)
            m_IFDDataSources.emplace_back(in.isLittleEndian() ? littleEndianEntry() : bigEndianEntry());
        for (const auto& entry : entries)
            m_IFDDataSources.emplace_back(entry);
    };
    // The order of these calls is the order of the groups in the table.
    addGroup("TIFF", displayTiffTags(), Ifd::TIFF, *tiff);
    addGroup("Exif", displayExifTags(), Ifd::Exif, *exif);
    addGroup("Interoperability", displayInteroperabilityTags(), Ifd::Interoperability, *exif);
    addGroup("GPS", displayGpsTags(), Ifd::GPS, *m_gpsTiff);
    addTwinRows(*file);
}

// The twins as the file holds them, each with the value the pending change
// gives it.
void InfoTableModel::addTwinRows(const ImageFile& file)
{
    const auto twins = file.twins();
    if (twins->isEmpty())
        return;
    // These are the original strings, not edited ones, so that the pending change is measured from
    // what the file holds.
    const DateStrings before{file.originalDateTimeOriginalString(), file.originalDateTimeDigitizedString(),
                             file.originalDateTimeString()};
    auto add = [&](const DateTwin& twin, const QString& title) {
        QString newValue;
        if (m_pending) {
            const TwinPlan::Following following = TwinPlan::followingOf(twin, title, before, m_pending->dates,
                                                                        m_pending->moves);
            // newValue stays null when nothing is pending or the text would not change;
            // twinValue() takes that as the sign to show the value alone.
            if (following.newText != following.oldText)
                newValue = following.newText;
        }
        m_IFDDataSources.emplace_back(TwinRow{title, twin.value, newValue});
    };
    m_IFDDataSources.emplace_back(QStringLiteral("XMP / IPTC"));
    // Twins inside the photo come first, titled with their source; those of each sidecar follow,
    // titled with its file name.
    for (const DateTwin& twin : twins->twins)
        add(twin, twin.titleWith(DateTwin::sourceName(twin.source)));
    for (const PhotoTwins::Sidecar& sidecar : twins->sidecars) {
        for (const DateTwin& twin : sidecar.twins)
            add(twin, twin.titleWith(QFileInfo(sidecar.path).fileName()));
    }
}

QString InfoTableModel::twinValue(const TwinRow& twin)
{
    // The test is for null, not empty: a new value that is an empty but non-null text would still
    // be shown after the arrow.
    if (twin.newValue.isNull())
        return twin.value;
    return QCoreApplication::translate("chronoscribe::InfoTableModel", "%1 \u2192 %2 when saved")
        .arg(twin.value, twin.newValue);
}

// Finds the cell by the kind of its row. A row out of range gives an empty text, so a stale row
// number does no harm.
QVariant InfoTableModel::objectValueForTableColumn(const QString& identifier, int row) const
{
    if (row < 0 || size_t(row) >= m_IFDDataSources.size())
        return QString("");
    const Row& item = m_IFDDataSources[size_t(row)];
    if (const auto* entry = std::get_if<IfdEntryRef>(&item))
        return entryValue(identifier, **entry, row);
    if (const auto* twin = std::get_if<TwinRow>(&item))
        return identifier == tagNameIdentifier ? twin->title
            : identifier == valueIdentifier    ? twinValue(*twin)
                                               : QString();
    // Entries and twins have returned above, so the variant can only hold a text here and std::get
    // cannot throw.
    const QString& text = std::get<QString>(item);
    if (!isHeaderRow(row))
        return jfifValue(identifier, text);
    return identifier == tagNameIdentifier ? text : QString("");
}

// The order of the tests matters: GPS entries have their own rendering, the three dates show the
// photo's original strings, and only what is left is rendered from the entry itself.
QVariant InfoTableModel::entryValue(const QString& identifier, const IfdEntry& entry, int row) const
{
    if (identifier == tagNameIdentifier)
        return Translations::localizedIFDString(title(entry));
    if (identifier != valueIdentifier)
        return QString("");
    if (entry.ifdID() == Ifd::GPS)
        return gpsObjectValueForTableColumn(identifier, entry, row);
    if (const auto file = imageFile()) {
        // A date without an original string gives an invalid value instead of falling back to the
        // entry's bytes.
        if (const auto original = originalDateString(*file, entry))
            return original->isNull() ? QVariant() : QVariant(*original);
    }
    return variantOf(localizedDataObject(entry));
}

QVariant InfoTableModel::jfifValue(const QString& identifier, const QString& key) const
{
    if (identifier == tagNameIdentifier)
        return Translations::localizedIFDString(key);
    if (identifier != valueIdentifier)
        return QString("");
    const auto file = imageFile();
    // The photo may be gone or hold no JFIF table by the time a cell is asked for; the cell is
    // then empty.
    const auto jfif = file ? file->JFIF() : nullptr;
    if (jfif) {
        for (const auto& [k, text] : *jfif) {
            if (k == key)
                return Translations::localizedIFDString(text);
        }
    }
    return QString("");
}

QVariant InfoTableModel::gpsObjectValueForTableColumn(const QString& identifier, const IfdEntry& entry, int) const
{
    if (identifier != valueIdentifier)
        return QString("");
    switch (entry.ifdTag()) {
    case GpsTag::Latitude:
        return coordinateValue(entry, GpsTag::LatitudeRef);
    case GpsTag::Longitude:
        return coordinateValue(entry, GpsTag::LongitudeRef);
    case GpsTag::TimeStamp: {
        // The value needs a name of its own, because get_if returns a pointer into it that is used
        // on the next lines.
        const EntryValue object = dataObject(entry);
        const auto* stamp = std::get_if<IfdTimeStamp>(&object);
        return stamp ? timeStampText(*stamp) : QString("");
    }
    default: {
        // Unlike localizedDataObject, the ASCII values of the GPS IFD are
        // looked up too.
        const EntryValue object = dataObject(entry);
        const QString* text = textOf(object);
        return text ? Translations::localizedIFDString(*text) : QString("");
    }
    }
}

// The coordinate with its reference letter: the reference tag beside it
// holds "N" or "S" (latitude), "E" or "W" (longitude).
QVariant InfoTableModel::coordinateValue(const IfdEntry& entry, uint16_t referenceTag) const
{
    const EntryValue coordinate = dataObject(entry);
    const QString* value = textOf(coordinate);
    // Without a coordinate text there is nothing to put a letter to, so the value is passed on as
    // it is.
    if (!value || value->isEmpty())
        return variantOf(coordinate);
    // The letter must come from the structure whose GPS entries are listed; without one the
    // coordinate is shown alone.
    const auto referenceEntry = m_gpsTiff ? m_gpsTiff->entryWithIFDTag(referenceTag, Ifd::GPS) : nullptr;
    if (!referenceEntry)
        return *value;
    const EntryValue referenceObject = dataObject(*referenceEntry);
    const QString* reference = textOf(referenceObject);
    if (!reference || reference->isEmpty())
        return *value;
    const bool latitude = referenceTag == GpsTag::LatitudeRef;
    // Only the letters that fit the axis are translated. Anything else, such as "E" beside a
    // latitude, is shown as the file has it.
    QString shown = *reference;
    if (*reference == (latitude ? u"N" : u"E"))
        shown = Translations::localizedIFDString(latitude ? QStringLiteral(QT_TRANSLATE_NOOP("IFD", "GPS N"))
                                                          : QStringLiteral(QT_TRANSLATE_NOOP("IFD", "GPS E")));
    else if (*reference == (latitude ? u"S" : u"W"))
        shown = Translations::localizedIFDString(latitude ? QStringLiteral(QT_TRANSLATE_NOOP("IFD", "GPS S"))
                                                          : QStringLiteral(QT_TRANSLATE_NOOP("IFD", "GPS W")));
    // The translated format places the coordinate as %1 and the reference as %2, so a language can
    // put the letter first.
    const QString format = Translations::localizedIFDString(
        latitude ? QStringLiteral(QT_TRANSLATE_NOOP("IFD", "GPS Latitude format"))
                 : QStringLiteral(QT_TRANSLATE_NOOP("IFD", "GPS Longitude format")));
    // One pass over the format: a reference text holding "%1" stays as it is.
    return format.arg(*value, shown);
}

bool InfoTableModel::isHeaderRow(int row) const
{
    if (row < 0 || size_t(row) >= m_IFDDataSources.size())
        return false;
    const auto* text = std::get_if<QString>(&m_IFDDataSources[size_t(row)]);
    if (!text)
        return false;
    // A text is a header unless it equals a JFIF key: "JFIF" is one, "JFIF Version" is not.
    return std::none_of(std::begin(jfifKeys), std::end(jfifKeys),
                        [text](const char* key) { return *text == QLatin1String(key); });
}

const std::vector<uint16_t>& InfoTableModel::displayTiffTags()
{
    static const std::vector<uint16_t> tags = {
        0x0000, 0x010D, 0x010E, 0x011D, 0x013B, 0x8298, 0x0102, 0x0103, 0x0106, 0x0132, 0x010F, 0x0110, 0x0112, 0x013F,
        0x0128, 0x011A, 0x011B, 0x0100, 0x0101, 0x012D, 0x0131, 0x013C, 0x013E, 0x0211, 0x0212, 0x0213, 0x0214,
    };
    return tags;
}

const std::vector<uint16_t>& InfoTableModel::displayExifTags()
{
    static const std::vector<uint16_t> tags = {
        0x9202, 0x9203, 0xA001, 0x9102, 0xA408, 0xA401, 0x9003, 0x9004, 0x9010, 0x9011, 0x9012, 0xA404, 0x9000,
        0x9204, 0xA402, 0x8822, 0x829A, 0x9209, 0xA000, 0x829D, 0x920A, 0xA405, 0xA420, 0xA407, 0xA500, 0xA210,
        0xA20E, 0xA20F, 0x8827, 0x9208, 0x9205, 0x9207, 0xA002, 0xA003, 0x9206, 0xA409, 0xA300, 0xA301, 0xA406,
        0xA217, 0xA302, 0xA40A, 0x9201, 0xA40C, 0x9290, 0x9291, 0x9292, 0x9286, 0xA403, 0x9101,
    };
    return tags;
}

const std::vector<uint16_t>& InfoTableModel::displayInteroperabilityTags()
{
    static const std::vector<uint16_t> tags = {0x0001, 0x0002, 0x1000, 0x1001, 0x1002};
    return tags;
}

// The reference tags 0x0001 and 0x0003 are left out, since coordinateValue() adds their letters to
// the rows of 0x0002 and 0x0004.
const std::vector<uint16_t>& InfoTableModel::displayGpsTags()
{
    static const std::vector<uint16_t> tags = {0x0000, 0x0002, 0x0004, 0x0005, 0x0006, 0x0008, 0x001D, 0x0007};
    return tags;
}

IfdEntryRef InfoTableModel::littleEndianEntry()
{
    // Only the English word is stored; localizedDataObject() translates it when the cell is
    // rendered.
    static const IfdEntryRef entry = byteOrderEntry(Endian::Little, QT_TRANSLATE_NOOP("IFD", "Little Endian"));
    return entry;
}

IfdEntryRef InfoTableModel::bigEndianEntry()
{
    static const IfdEntryRef entry = byteOrderEntry(Endian::Big, QT_TRANSLATE_NOOP("IFD", "Big Endian"));
    return entry;
}

int InfoTableModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : int(m_IFDDataSources.size());
}

int InfoTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant InfoTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return escaped(objectValueForTableColumn(columnIdentifier(index.column()), index.row()));
    case Qt::ToolTipRole:
        // Long titles and values are elided in their column; the tip shows them whole.
        return escaped(objectValueForTableColumn(columnIdentifier(index.column()), index.row()));
    case TextRole:
        return objectValueForTableColumn(columnIdentifier(index.column()), index.row());
    case HeaderRole:
        return isHeaderRow(index.row());
    default:
        return {};
    }
}

QString InfoTableModel::textOfRows(QList<int> rows) const
{
    std::sort(rows.begin(), rows.end());
    QStringList lines;
    for (int row : rows) {
        if (row < 0 || row >= rowCount())
            continue;
        const QString title = data(index(row, TagNameColumn)).toString();
        // A group header has no value; its line is its title alone.
        lines << (isHeaderRow(row) ? title : title + QLatin1Char('\t') + data(index(row, ValueColumn)).toString());
    }
    // Each line ends with a newline, the last one too; with no usable row the text is null rather
    // than a lone newline.
    return lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QVariant InfoTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case TagNameColumn:
        return tr("Name");
    case ValueColumn:
        return tr("Value");
    default:
        return {};
    }
}

} // namespace chronoscribe
