#pragma once

#include "formats/Error.h"
#include "library/PhotoSelection.h"
#include "metadata/IfdEntry.h"

#include <QAbstractTableModel>
#include <QString>

#include <memory>
#include <variant>
#include <vector>

namespace chronoscribe {

class ImageFile;
class Tiff;

// The rows and cells of the information window: the JFIF header, then the
// TIFF entries with the file's byte order, the Exif, Interoperability and GPS
// entries (a CR3's from its CMT2 and CMT4), each group under a header row, and last the dates the photo
// holds in XMP, IPTC and its sidecars. Column 0 ("TagName") is the
// translated title, column 1 ("Value") the readable value.
//
// Rows are rebuilt only when the shown photo changes, is edited or is saved;
// cells are rendered when asked for. The Exif date rows read the strings the
// photo had when it was read or last saved. A twin row shows the twin as the
// file holds it, and while a change waits for the save, the value it will
// get after it ("old → new"), as the date cells' tool tips list them.
//
// A model of the main thread, as every item model: it is built, changed and
// read there only, so nothing of it is locked.
class InfoTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // A date of the photo outside its IFDs (XMP, IPTC, a sidecar), as read.
    struct TwinRow {
        QString title; // "XMP exif:DateTimeOriginal", "IPTC 2:55+2:60", "NAME.xmp xmp:CreateDate"
        QString value;
        QString newValue; // after the pending change; null when it stays
    };
    // A group header or JFIF key, an entry, or a twin.
    using Row = std::variant<QString, IfdEntryRef, TwinRow>;

    enum Column {
        TagNameColumn = 0,
        ValueColumn = 1
    };
    // True for the group header rows, which the window draws with a background
    // (ShadedInfoTableModel).
    static constexpr int HeaderRole = Qt::UserRole + 1;
    // The cell's text as the file holds it. The display and tool-tip roles
    // give it with its control characters escaped; a reader with its own
    // escapes (the command line) takes this one.
    static constexpr int TextRole = Qt::UserRole + 2;

    explicit InfoTableModel(QObject* parent = nullptr);

    static QString columnIdentifier(int column);

    std::shared_ptr<ImageFile> imageFile() const;
    void setImageFile(std::shared_ptr<ImageFile> file);

    // The selection now shows another photo (or none): the rows are rebuilt
    // when it is not the one shown.
    void imageFileDidChange(std::shared_ptr<ImageFile> file,
                            const std::optional<PhotoSelection::Pending>& pending = std::nullopt);
    // What the shown photo waits to get at the save changed: the twin rows
    // are rebuilt.
    void pendingDidChange(const std::optional<PhotoSelection::Pending>& pending);
    // A photo was saved: the rows are rebuilt when it is the one shown, since
    // saving replaced its structure and original strings.
    void imageFileDidSave(const ImageFile* file);

    void makeIfdModels();
    // Why the shown photo lists no rows: it could not be read again, or it
    // no longer holds what was read (Error::Changed). No error otherwise.
    const Error& readError() const { return m_readError; }
    const std::vector<Row>& rows() const { return m_IFDDataSources; }

    // The cell's value: a text, a number, or nothing (an invalid QVariant).
    QVariant objectValueForTableColumn(const QString& identifier, int row) const;
    QVariant gpsObjectValueForTableColumn(const QString& identifier, const IfdEntry& entry, int row) const;

    // The tags listed, in display order.
    static const std::vector<uint16_t>& displayTiffTags();
    static const std::vector<uint16_t>& displayExifTags();
    static const std::vector<uint16_t>& displayInteroperabilityTags();
    static const std::vector<uint16_t>& displayGpsTags();

    // The synthetic "Byte Order" rows: TIFF tag 0, ASCII "Little Endian" or
    // "Big Endian". Shared for the life of the program.
    static IfdEntryRef littleEndianEntry();
    static IfdEntryRef bigEndianEntry();

    // The rows as lines of "Title<TAB>Value" in table order, as they show
    // (control characters escaped, so that every row stays one line).
    QString textOfRows(QList<int> rows) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void reloadTable();
    void addTwinRows(const ImageFile& file);
    static QString twinValue(const TwinRow& twin);
    bool isHeaderRow(int row) const;
    QVariant entryValue(const QString& identifier, const IfdEntry& entry, int row) const;
    QVariant jfifValue(const QString& identifier, const QString& key) const;
    QVariant coordinateValue(const IfdEntry& entry, uint16_t referenceTag) const;

    std::shared_ptr<ImageFile> m_imageFile;
    std::optional<PhotoSelection::Pending> m_pending;
    std::vector<Row> m_IFDDataSources;
    std::shared_ptr<const Tiff> m_tiff;
    Error m_readError;
    // The structure whose GPS IFD is listed, where a coordinate's reference
    // letter is looked up (a CR3's CMT4).
    std::shared_ptr<const Tiff> m_gpsTiff;
};

} // namespace chronoscribe
