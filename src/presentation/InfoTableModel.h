#pragma once

#include "IfdEntry.h"

#include <QAbstractTableModel>
#include <QString>

#include <memory>
#include <mutex>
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
// Rows are rebuilt only when the shown photo changes or is saved; cells are
// rendered when asked for. A photo's unsaved edits never show here: its date
// rows read the strings the photo had when it was read or last saved.
class InfoTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // A date of the photo outside its IFDs (XMP, IPTC, a sidecar), as read.
    struct TwinRow {
        QString title; // "XMP exif:DateTimeOriginal", "IPTC 2:55+2:60", "NAME.xmp xmp:CreateDate"
        QString value;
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
    void imageFileDidChange(std::shared_ptr<ImageFile> file);
    // A photo was saved: the rows are rebuilt when it is the one shown, since
    // saving replaced its structure and original strings.
    void imageFileDidSave(const ImageFile* file);

    void makeIfdModels();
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

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void reloadTable();
    void addTwinRows(const ImageFile& file);
    bool isHeaderRow(int row) const;
    QVariant entryValue(const QString& identifier, const IfdEntry& entry, int row) const;
    QVariant jfifValue(const QString& identifier, const QString& key) const;
    QVariant coordinateValue(const IfdEntry& entry, uint16_t referenceTag) const;

    mutable std::mutex m_imageFileLock;
    std::shared_ptr<ImageFile> m_imageFile;
    std::vector<Row> m_IFDDataSources;
    // The structure whose GPS IFD is listed, where a coordinate's reference
    // letter is looked up (a CR3's CMT4).
    std::shared_ptr<const Tiff> m_gpsTiff;
};

} // namespace chronoscribe
