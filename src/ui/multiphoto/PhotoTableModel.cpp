/*
 * Presents the window's photos as table rows and passes edits back to the window, which holds the
 * items; the model itself keeps only caches and the state of what is pending. Thumbnails come from
 * a pixmap cache, else from the photo's image, else from a background request whose result returns
 * to the model's thread and has the cell drawn again. Pending requests are dropped when their rows
 * are no longer wanted, and stopThumbnails() ends them for good. A pending shift changes how dates
 * are shown without touching the items. Changes to the number of rows go through appendRows() or
 * resetRows(), so that views are told around the change.
 */
#include "ui/multiphoto/PhotoTableModel.h"

#include "changes/TwinPlan.h"
#include "controls/Appearance.h"
#include "controls/SymbolIcons.h"
#include "disk/WriteAccess.h"
#include "engines/MultiFileEngine.h"
#include "formats/twins/PhotoTwins.h"
#include "pictures/ImageFileThumbnail.h"
#include "presentation/ShownDates.h"
#include "ui/multiphoto/MultiPhotoWindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QPalette>

#include <iterator>

namespace chronoscribe {

namespace {
// Thumbnails drawn recently are kept as pixmaps; a photo keeps its thumbnail
// as an image, so a pixmap dropped here is made again without reading the file.
constexpr int pixmapCacheSize = 400;
}

PhotoTableModel::PhotoTableModel(MultiPhotoWindow* document)
    : QAbstractTableModel(document), m_document(document), m_pixmaps(pixmapCacheSize)
{
    m_operationQueue.setMaxThreadCount(8);
}

PhotoTableModel::~PhotoTableModel()
{
    stopThumbnails();
}

// The flag comes first so that no later paint can queue new work. Requests not yet started are
// discarded, and those running are waited for, because they hold a plain pointer to this model.
void PhotoTableModel::stopThumbnails()
{
    m_stopped = true;
    m_operationQueue.clear();
    m_pending.clear();
    m_stale.clear();
    m_operationQueue.waitForDone();
}

void PhotoTableModel::dropThumbnails(const std::vector<std::shared_ptr<PhotoItem>>& items)
{
    for (const auto& item : items) {
        ImageFile* photo = item->imageFile().get();
        // One being made may have read the file as it was: made again once
        // it comes. One still waiting reads the file as it is now.
        const auto request = m_pending.find(photo);
        if (request != m_pending.end() && request.value()->load() == RequestState::Running)
            m_stale.insert(photo);
        forgetThumbnail(photo);
    }
    // Drawing the visible cells again is what asks for their new thumbnails, through
    // thumbnailForRow().
    reloadAll();
}

// Both copies have to go: if the image stayed with the photo, thumbnailForRow() would make the old
// pixmap from it again.
void PhotoTableModel::forgetThumbnail(ImageFile* photo)
{
    m_pixmaps.remove(photo);
    chronoscribe::setThumbnail(*photo, QImage());
}

QString PhotoTableModel::identifier(int column)
{
    static const char* const identifiers[] = {"Thumbnail",         "Edit",     "Edited", "FileName", "DateTimeOriginal",
                                              "DateTimeDigitized", "DateTime", "Camera"};
    // Each column has one: the windows remember their columns by it.
    static_assert(std::size(identifiers) == ColumnCount);
    return column >= 0 && column < ColumnCount ? QString::fromLatin1(identifiers[column]) : QString();
}

int PhotoTableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : int(m_document->itemDocuments().size());
}

int PhotoTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PhotoTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Thumbnail:
        return QString();
    case Edit:
        return tr("Edit");
    case Edited:
        return tr("Changed");
    case FileName:
        return tr("File Name");
    case DateTimeOriginal:
        return tr("Original");
    case DateTimeDigitized:
        return tr("Digitized");
    case DateTime:
        return tr("Edited Date");
    case Camera:
        return tr("Camera");
    default:
        return {};
    }
}

QVariant PhotoTableModel::data(const QModelIndex& index, int role) const
{
    const auto& items = m_document->itemDocuments();
    if (!index.isValid() || index.row() >= int(items.size()))
        return {};
    const PhotoItem& item = *items[size_t(index.row())];
    const int column = index.column();
    // The cells drawn without text tell assistive tools what they show.
    switch (column) {
    case Thumbnail:
        if (role == Qt::AccessibleTextRole)
            return tr("Thumbnail of %1").arg(QFileInfo(item.filePath()).fileName());
        break;
    case Edit:
        // A photo without changeable dates shows an empty box even where its edit flag is set;
        // flags() disables the box as well.
        if (role == Qt::CheckStateRole)
            return item.isEdit() && item.hasChangeableDates() ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::AccessibleTextRole)
            return tr("Edit");
        break;
    case Edited:
        if (role == Qt::DecorationRole && item.isEdited())
            return checkmarkCircleFillImage();
        if (role == Qt::ToolTipRole && item.isEdited())
            return tr("Unsaved changes");
        if (role == Qt::AccessibleTextRole)
            return item.isEdited() ? tr("Unsaved changes") : tr("No unsaved changes");
        break;
    case FileName:
        if (role == Qt::DisplayRole)
            return QFileInfo(item.filePath()).fileName();
        if (role == Qt::DecorationRole && isReadOnly(index.row()))
            return lockImage();
        if (role == Qt::AccessibleDescriptionRole && isReadOnly(index.row()))
            return tr("Read-only: its dates cannot be saved.");
        if (role == Qt::ToolTipRole)
            return isReadOnly(index.row()) ? tr("%1\nRead-only: its dates cannot be saved.").arg(item.filePath())
                                           : item.filePath();
        break;
    case DateTimeOriginal:
    case DateTimeDigitized:
    case DateTime: {
        const int date = dateOfColumn(column);
        const ImageFile& photo = *item.imageFile();
        const QString& current = item.dateString(date);
        // A date that is absent now gets no saved value through these two roles; its tooltip still
        // names it.
        if ((role == SavedDateRole || role == Qt::AccessibleDescriptionRole) && !current.isNull())
            return savedDate(item, date, role);
        // Only the shown text takes the pending shift. The edit role below keeps to the item's
        // current date, so an editor opens with the real value and not the preview.
        if (role == Qt::DisplayRole && m_pendingInterval)
            if (const QString pending = pendingDateString(item, date); !pending.isNull())
                return ShownDates::shown(photo, date, pending);
        if (role == Qt::DisplayRole)
            return current.isNull() ? tr("No Date-Time") : ShownDates::shown(photo, date, current);
        if (role == Qt::EditRole)
            return ShownDates::shown(photo, date, current);
        if (role == Qt::ForegroundRole && current.isNull())
            return dataMultipleColor();
        if (role == Qt::ToolTipRole)
            return dateToolTip(item, date);
        break;
    }
    case Camera:
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            return item.camera().displayName();
        break;
    default:
        break;
    }
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

// The mask says which of the dates the shift applies to; the interval is asked for each photo
// anew, so it can differ from row to row.
void PhotoTableModel::showPendingIntervals(PendingInterval interval, int targetMask)
{
    m_pendingInterval = std::move(interval);
    m_pendingMask = targetMask;
    reloadDates();
}

void PhotoTableModel::clearPendingIntervals()
{
    // An empty function stands for nothing pending, so a repeated call costs no redraw.
    if (!m_pendingInterval)
        return;
    m_pendingInterval = {};
    reloadDates();
}

// What a shift makes of the date, as the engine would apply it; null where
// nothing is pending for it or it would not move.
QString PhotoTableModel::pendingDateString(const PhotoItem& item, int date) const
{
    const QString& current = item.dateString(date);
    if (!Dates::inMask(m_pendingMask, date) || !MultiFileEngine::isShiftable(current))
        return {};
    // The photo's own interval may be missing or zero; both give a null string, so the cell falls
    // back to its current date.
    const std::optional<DateValues> interval = m_pendingInterval(item);
    return interval && !interval->isZero() ? shiftedDateTimeString(current, *interval) : QString();
}

QVariant PhotoTableModel::savedDate(const PhotoItem& item, int date, int role) const
{
    const QString& saved = item.originalString(date);
    QString shown = item.dateString(date);
    if (m_pendingInterval)
        if (const QString pending = pendingDateString(item, date); !pending.isNull())
            shown = pending;
    // Compared with what the cell shows, pending shift included. With 10:00 saved, 11:00 current
    // and a pending shift of one hour back, the cell shows 10:00 and no saved value appears beside
    // it.
    if (saved == shown)
        return {};
    // In the form the date itself is shown in, local time for a movie's UTC.
    const QString savedShown = saved.isNull() ? tr("No Date-Time") : ShownDates::shown(*item.imageFile(), date, saved);
    if (role == SavedDateRole)
        return savedShown;
    return tr("Saved: %1").arg(savedShown);
}

// A changed date shows what is saved beside it, before the save; a date in
// UTC names the zone it is shown in.
QVariant PhotoTableModel::dateToolTip(const PhotoItem& item, int date) const
{
    const ImageFile& photo = *item.imageFile();
    const QString& current = item.dateString(date);
    const QString& saved = item.originalString(date);
    // Up to three parts, in this order: the zone, the saved value and the dates that follow this
    // one. With none of them the result is an invalid variant, so no empty tooltip pops up.
    QStringList lines;
    if (const QString zone = ShownDates::zoneNote(photo, date, current); !zone.isNull())
        lines << zone;
    if (saved != current)
        lines << tr("Saved: %1").arg(saved.isNull() ? tr("No Date-Time") : ShownDates::shown(photo, date, saved));
    if (const QString twins = current.isNull() ? QString() : twinsToolTip(item, date).toString(); !twins.isEmpty())
        lines << twins;
    return lines.isEmpty() ? QVariant() : QVariant(lines.join(QLatin1Char('\n')));
}

// One range for every row: the view only draws again the rows it shows.
void PhotoTableModel::reloadDates()
{
    // An empty table has no last row to build an index from. The range relies on the date columns
    // standing side by side, from DateTimeOriginal to DateTime.
    if (rowCount() > 0)
        emit dataChanged(index(0, DateTimeOriginal), index(rowCount() - 1, DateTime), {Qt::DisplayRole});
}

// The dates in XMP, IPTC and sidecars that the save makes follow this one,
// each with the value it will have; nothing when there are none.
QVariant PhotoTableModel::twinsToolTip(const PhotoItem& item, int date) const
{
    const auto twins = item.imageFile()->twins();
    const auto following = TwinPlan::following(*twins, date, item.originalStrings(), item.dateStrings(),
                                               item.twinMoves());
    if (following.empty())
        return {};
    QStringList lines{tr("Saved with this date:")};
    // Three cases: a date that stays because it cannot hold the new value, one that changes, shown
    // as old and new, and one whose text comes out the same, shown once.
    for (const TwinPlan::Following& twin : following) {
        if (twin.left)
            lines << tr("%1: %2 (left as it is: it cannot hold the new date)").arg(twin.source, twin.oldText);
        else if (twin.newText != twin.oldText)
            lines << tr("%1: %2 \u2192 %3").arg(twin.source, twin.oldText, twin.newText);
        else
            lines << tr("%1: %2").arg(twin.source, twin.oldText);
    }
    return lines.join(QLatin1Char('\n'));
}

Qt::ItemFlags PhotoTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    const auto& items = m_document->itemDocuments();
    if (!index.isValid() || index.row() >= int(items.size()))
        return flags;
    const PhotoItem& item = *items[size_t(index.row())];
    // While the window is still loading, cells can be selected but neither checked nor edited.
    if (m_document->isLoading())
        return flags;
    if (index.column() == Edit) {
        flags |= Qt::ItemIsUserCheckable;
        if (!item.hasChangeableDates())
            flags &= ~Qt::ItemIsEnabled;
    }
    // A date the photo lacks takes a typed date too: the save adds it.
    if (index.column() >= DateTimeOriginal && index.column() <= DateTime)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool PhotoTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    if (index.column() == Edit && role == Qt::CheckStateRole) {
        m_document->setEditTarget(index.row(), value.toInt() == Qt::Checked);
        return true;
    }
    if (index.column() >= DateTimeOriginal && role == Qt::EditRole) {
        // Shift is read at this moment. A caller that noted it earlier, when the editing was
        // ended, can pass its own value to setTypedDate().
        setTypedDate(index, value.toString(), QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier));
        return true;
    }
    return false;
}

void PhotoTableModel::setTypedDate(const QModelIndex& index, const QString& text, bool shiftHeld)
{
    if (index.isValid() && index.column() >= DateTimeOriginal)
        m_document->typedDateInCell(index.row(), dateOfColumn(index.column()), text, shiftHeld);
}

// Returns a null pixmap while the thumbnail is being made. The cell is not waited for:
// setThumbnail() later reports it changed, and the view's next paint comes here again and finds
// the image.
QPixmap PhotoTableModel::thumbnailForRow(int row) const
{
    const auto& items = m_document->itemDocuments();
    if (row < 0 || row >= int(items.size()))
        return {};
    const std::shared_ptr<ImageFile>& photo = items[size_t(row)]->imageFile();
    if (QPixmap* cached = m_pixmaps.object(photo.get()))
        return *cached;
    const QImage image = thumbnail(*photo);
    if (image.isNull()) {
        makeThumbnailInBackground(photo, row);
        return {};
    }
    auto* pixmap = new QPixmap(QPixmap::fromImage(image));
    // Copied before the insert, as the cache takes ownership and may delete the pixmap to keep
    // within its limit. The copy shares the pixel data, so it costs little.
    const QPixmap copy = *pixmap;
    m_pixmaps.insert(photo.get(), pixmap);
    return copy;
}

void PhotoTableModel::makeThumbnailInBackground(const std::shared_ptr<ImageFile>& photo, int row) const
{
    // Each paint of an empty cell comes here, so a photo with a request under way must not get a
    // second one.
    if (m_stopped || m_pending.contains(photo.get()))
        return;
    auto* self = const_cast<PhotoTableModel*>(this);
    // The state is shared by the map and the worker, so it outlives whichever lets go first: the
    // map may erase its entry while the worker has yet to start.
    auto request = std::make_shared<std::atomic<RequestState>>(RequestState::Waiting);
    m_pending.insert(photo.get(), request);
    m_operationQueue.start(
        [self, photo, request, row] {
            RequestState waiting = RequestState::Waiting;
            // Claims the request in one atomic step. If keepThumbnailRequestsForRows() has set it
            // to Dropped before, the exchange fails and the file is not read.
            if (!request->compare_exchange_strong(waiting, RequestState::Running))
                return;
            makeThumbnail(*photo);
            // Queued to the model's thread, because the maps, the cache and the signals are used
            // there without locks.
            QMetaObject::invokeMethod(
                self, [self, raw = photo.get(), row] { self->setThumbnail(raw, row); }, Qt::QueuedConnection);
        },
        QThread::HighestPriority);
}

// The photo is looked for at the row that asked for it, where it nearly
// always still is: a scan of every row for each thumbnail made would cost a
// window of a hundred thousand photos more than the thumbnails themselves.
// Only rows sorted or removed meanwhile send it looking through the list.
void PhotoTableModel::setThumbnail(ImageFile* photo, int askedRow)
{
    // The entry goes first, so that the photo can be requested again. For a photo marked stale the
    // image just made is thrown away, and the change reported below makes the view ask for a fresh
    // one.
    m_pending.remove(photo);
    if (m_stale.remove(photo))
        forgetThumbnail(photo);
    const auto& items = m_document->itemDocuments();
    const auto holds = [&](size_t row) { return items[row]->imageFile().get() == photo; };
    std::optional<size_t> found;
    if (askedRow >= 0 && size_t(askedRow) < items.size() && holds(size_t(askedRow)))
        found = size_t(askedRow);
    for (size_t row = 0; !found && row < items.size(); ++row) {
        if (holds(row))
            found = row;
    }
    // The photo has left the list meanwhile, so there is no cell to draw.
    if (!found)
        return;
    m_madeThumbnails.made(items[*found]->imageFile());
    const QModelIndex cell = index(int(*found), Thumbnail);
    emit dataChanged(cell, cell, {Qt::DecorationRole});
}

// Takes both ends as included and tolerates a range that reaches beyond the list. Requests for
// photos outside it give up their place in the queue to the rows in view.
void PhotoTableModel::keepThumbnailRequestsForRows(int first, int last)
{
    if (m_pending.isEmpty())
        return;
    QSet<ImageFile*> wanted;
    const auto& items = m_document->itemDocuments();
    for (int row = std::max(0, first); row <= last && row < int(items.size()); ++row)
        wanted.insert(items[size_t(row)]->imageFile().get());
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        // A request that already runs finishes; one still waiting is dropped.
        RequestState waiting = RequestState::Waiting;
        // Either this exchange or the worker's succeeds, never both. A failed exchange writes the
        // state it found into waiting, which is why that is set anew in each round. Erasing the
        // entry lets the photo be requested again when its row comes back into view.
        if (!wanted.contains(it.key()) && it.value()->compare_exchange_strong(waiting, RequestState::Dropped)) {
            it = m_pending.erase(it);
        } else {
            ++it;
        }
    }
}

bool PhotoTableModel::isReadOnly(int row) const
{
    const auto& items = m_document->itemDocuments();
    if (row < 0 || row >= int(items.size()))
        return false;
    const PhotoItem& item = *items[size_t(row)];
    // The answer is kept per photo, as data() asks for it again and again for the same rows. It
    // stays until refreshReadOnly() clears it, even if the file's permissions change in between.
    auto it = m_readOnly.find(item.imageFile().get());
    if (it == m_readOnly.end())
        it = m_readOnly.insert(item.imageFile().get(), WriteAccess::isReadOnly(item.filePath()));
    return *it;
}

void PhotoTableModel::refreshReadOnly()
{
    m_readOnly.clear();
    reloadAll();
}

void PhotoTableModel::reloadAll()
{
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

void PhotoTableModel::appendRows(int count, const std::function<void()>& change)
{
    const int first = rowCount();
    // The last row is included: 3 rows added to 5 are announced as 5 to 7. So count must be at
    // least 1, and change has to append exactly that many items at the end, or the views and the
    // list disagree.
    beginInsertRows({}, first, first + count - 1);
    change();
    endInsertRows();
}

void PhotoTableModel::resetRows(const std::function<void()>& change)
{
    beginResetModel();
    change();
    // Pixmaps are filed under the photo's address, which says nothing once change() has replaced
    // the photos; those still in the list get theirs again from their images.
    m_pixmaps.clear();
    endResetModel();
}

void PhotoTableModel::reloadRow(int row)
{
    if (row >= 0 && row < rowCount())
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

} // namespace chronoscribe
