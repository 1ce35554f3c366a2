/*
 * Presents the document's photo list to a table view without storing rows: calls that need a row
 * read the document's current items, and edits are handed back to the document. Thumbnails take
 * their own path. A cell's request is answered from the pixmap cache, then from the photo's own
 * image, and otherwise with a null pixmap while a pool job makes the image. The finished job posts
 * back to the model's thread, which announces the cell so that the view asks again. Changes to the
 * list itself belong inside resetRows.
 */
#include "CHSMultiFileTableModel.h"

#include "CHSImageFileThumbnail.h"
#include "CHSMultiFileDoc.h"
#include "CHSWriteAccess.h"
#include "GVAddition.h"
#include "GVSymbolImages.h"

#include <QApplication>
#include <QFileInfo>
#include <QPalette>

namespace {
// Thumbnails drawn recently are kept as pixmaps; a photo keeps its thumbnail
// as an image, so a pixmap dropped here is made again without reading the file.
constexpr int pixmapCacheSize = 400;
}

CHSMultiFileTableModel::CHSMultiFileTableModel(CHSMultiFileDoc* document)
    : QAbstractTableModel(document), m_document(document), m_pixmaps(pixmapCacheSize)
{
    m_operationQueue.setMaxThreadCount(8);
}

CHSMultiFileTableModel::~CHSMultiFileTableModel()
{
    // Pool jobs hold a raw pointer to this model, so they must have ended before its members go.
    stopThumbnails();
}

void CHSMultiFileTableModel::stopThumbnails()
{
    // Set first, so that a repaint during the shutdown cannot queue new work. Clearing then
    // discards jobs that have not started, and the wait blocks until the running ones return.
    m_stopped = true;
    m_operationQueue.clear();
    m_pending.clear();
    m_operationQueue.waitForDone();
}

QString CHSMultiFileTableModel::identifier(int column)
{
    // Indexed by column number, so the order here must follow the column constants.
    static const char* const identifiers[] = {"Thumbnail",        "Edit",     "Edited", "FileName", "DateTimeOriginal",
                                              "DateTimeDigitized", "DateTime"};
    return column >= 0 && column < ColumnCount ? QString::fromLatin1(identifiers[column]) : QString();
}

int CHSMultiFileTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_document->itemDocuments().size());
}

int CHSMultiFileTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CHSMultiFileTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Thumbnail: return QString();
    case Edit: return tr("Edit");
    case Edited: return tr("Changed");
    case FileName: return tr("File Name");
    case DateTimeOriginal: return tr("Original");
    case DateTimeDigitized: return tr("Digitized");
    case DateTime: return tr("Edited Date");
    default: return {};
    }
}

QVariant CHSMultiFileTableModel::data(const QModelIndex& index, int role) const
{
    const auto& items = m_document->itemDocuments();
    if (!index.isValid() || index.row() >= int(items.size()))
        return {};
    const CHSFileItemDoc& item = *items[size_t(index.row())];
    const int column = index.column();
    switch (column) {
    case Edit:
        // An item without any date shows an empty box even when its edit flag is on; flags()
        // disables that same box.
        if (role == Qt::CheckStateRole)
            return item.isEdit() && !item.noDateTimes() ? Qt::Checked : Qt::Unchecked;
        break;
    case Edited:
        if (role == Qt::DecorationRole && item.isEdited())
            return checkmarkCircleFillImage();
        if (role == Qt::ToolTipRole && item.isEdited())
            return tr("Unsaved changes");
        break;
    case FileName:
        if (role == Qt::DisplayRole)
            return QFileInfo(item.fileURL()).fileName();
        if (role == Qt::DecorationRole && isReadOnly(index.row()))
            return lockImage();
        if (role == Qt::ToolTipRole)
            return isReadOnly(index.row()) ? tr("%1\nRead-only: its dates cannot be saved.").arg(item.fileURL())
                                           : item.fileURL();
        break;
    case DateTimeOriginal:
    case DateTimeDigitized:
    case DateTime: {
        const QString& current = item.dateString(dateOfColumn(column));
        if (role == Qt::DisplayRole)
            return current.isNull() ? tr("No Date-Time") : current;
        // The raw string goes to the editor, so a missing date opens as empty text and not as the
        // "No Date-Time" placeholder.
        if (role == Qt::EditRole)
            return current;
        if (role == Qt::ForegroundRole && current.isNull())
            return dataMultipleColor();
        break;
    }
    default:
        break;
    }
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags CHSMultiFileTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    const auto& items = m_document->itemDocuments();
    if (!index.isValid() || index.row() >= int(items.size()))
        return flags;
    const CHSFileItemDoc& item = *items[size_t(index.row())];
    if (index.column() == Edit) {
        flags |= Qt::ItemIsUserCheckable;
        if (item.noDateTimes())
            flags &= ~Qt::ItemIsEnabled;
    }
    // Relies on the three date columns coming last. A date the photo lacks cannot be typed in.
    if (index.column() >= DateTimeOriginal && item.hasDate(dateOfColumn(index.column())))
        flags |= Qt::ItemIsEditable;
    return flags;
}

// True means that the value was passed to the document, not that a typed date was accepted.
bool CHSMultiFileTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    if (index.column() == Edit && role == Qt::CheckStateRole) {
        m_document->setEditTarget(index.row(), value.toInt() == Qt::Checked);
        return true;
    }
    if (index.column() >= DateTimeOriginal && role == Qt::EditRole) {
        // Shift is read at the moment the editor commits its text.
        setTypedDate(index, value.toString(), QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier));
        return true;
    }
    return false;
}

void CHSMultiFileTableModel::setTypedDate(const QModelIndex& index, const QString& text, bool shiftHeld)
{
    if (index.isValid() && index.column() >= DateTimeOriginal)
        m_document->typedDateInCell(index.row(), dateOfColumn(index.column()), text, shiftHeld);
}

// A null pixmap means either no such row or a thumbnail still to come; in the second case
// dataChanged follows when the job ends.
QPixmap CHSMultiFileTableModel::thumbnailForRow(int row) const
{
    const auto& items = m_document->itemDocuments();
    if (row < 0 || row >= int(items.size()))
        return {};
    const std::shared_ptr<CHSImageFile>& photo = items[size_t(row)]->imageFile();
    if (QPixmap* cached = m_pixmaps.object(photo.get()))
        return *cached;
    const QImage image = thumbnail(*photo);
    if (image.isNull()) {
        makeThumbnailInBackground(photo);
        return {};
    }
    auto* pixmap = new QPixmap(QPixmap::fromImage(image));
    // Copied before the insert because the cache then owns the object and may delete it. The copy
    // shares the pixel data, so it is cheap.
    const QPixmap copy = *pixmap;
    // Each entry has the default cost of 1, so the limit counts pixmaps: with 400 held, one more
    // evicts the least recently used.
    m_pixmaps.insert(photo.get(), pixmap);
    return copy;
}

void CHSMultiFileTableModel::makeThumbnailInBackground(const std::shared_ptr<CHSImageFile>& photo) const
{
    if (m_stopped || m_pending.contains(photo.get()))
        return;
    auto* self = const_cast<CHSMultiFileTableModel*>(this);
    auto request = std::make_shared<std::atomic<RequestState>>(RequestState::Waiting);
    m_pending.insert(photo.get(), request);
    // The job shares ownership of the photo, which therefore stays alive even if its row is
    // removed meanwhile.
    m_operationQueue.start(
        [self, photo, request] {
            RequestState waiting = RequestState::Waiting;
            // Fails if the request was dropped while queued. Its pending entry is already erased,
            // so there is nothing to report.
            if (!request->compare_exchange_strong(waiting, RequestState::Running))
                return;
            makeThumbnail(*photo);
            // Queued so that the pending table and the signal are touched on the model's thread,
            // not in the pool.
            QMetaObject::invokeMethod(
                self, [self, raw = photo.get()] { self->pSetThumbnail(raw); }, Qt::QueuedConnection);
        },
        QThread::HighestPriority);
}

// The photo pointer is only compared, never followed, as the photo may be gone by now. Its row is
// looked up afresh because sorting may have moved it.
void CHSMultiFileTableModel::pSetThumbnail(CHSImageFile* photo)
{
    m_pending.remove(photo);
    const auto& items = m_document->itemDocuments();
    for (size_t row = 0; row < items.size(); ++row) {
        if (items[row]->imageFile().get() == photo) {
            const QModelIndex cell = index(int(row), Thumbnail);
            emit dataChanged(cell, cell, {Qt::DecorationRole});
            return;
        }
    }
}

// Drops waiting requests for photos outside the inclusive range, so that visible rows are served
// sooner. The range is clamped: -1 to 5 with three items keeps rows 0 to 2. A dropped photo can be
// requested again later, with a new state of its own.
void CHSMultiFileTableModel::keepThumbnailRequestsForRows(int first, int last)
{
    if (m_pending.isEmpty())
        return;
    QSet<CHSImageFile*> wanted;
    const auto& items = m_document->itemDocuments();
    for (int row = std::max(0, first); row <= last && row < int(items.size()); ++row)
        wanted.insert(items[size_t(row)]->imageFile().get());
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        // A request that already runs finishes; one still waiting is dropped.
        RequestState waiting = RequestState::Waiting;
        // The wanted test comes first, since the exchange would already mark the request as
        // dropped.
        if (!wanted.contains(it.key()) && it.value()->compare_exchange_strong(waiting, RequestState::Dropped)) {
            it = m_pending.erase(it);
        } else {
            ++it;
        }
    }
}

bool CHSMultiFileTableModel::isReadOnly(int row) const
{
    const auto& items = m_document->itemDocuments();
    if (row < 0 || row >= int(items.size()))
        return false;
    const CHSFileItemDoc& item = *items[size_t(row)];
    // The answer is remembered per photo, because painting and tooltips ask repeatedly;
    // refreshReadOnly forgets it.
    auto it = m_readOnly.find(item.imageFile().get());
    if (it == m_readOnly.end())
        it = m_readOnly.insert(item.imageFile().get(), CHSWriteAccess::isReadOnly(item.fileURL()));
    return *it;
}

void CHSMultiFileTableModel::refreshReadOnly()
{
    m_readOnly.clear();
    reloadAll();
}

void CHSMultiFileTableModel::reloadAll()
{
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

void CHSMultiFileTableModel::resetRows(const std::function<void()>& change)
{
    beginResetModel();
    // Must run between the begin and end calls, so that views discard their old indexes. Pixmaps
    // are keyed by photo address, which a new photo could reuse after this change, so they are
    // cleared before the views read again.
    change();
    m_pixmaps.clear();
    endResetModel();
}

void CHSMultiFileTableModel::reloadRow(int row)
{
    if (row >= 0 && row < rowCount())
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}
