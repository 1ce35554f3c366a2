#pragma once

#include "changes/DateValues.h"
#include "library/PhotoItem.h"
#include "pictures/RecentThumbnails.h"

#include <QAbstractTableModel>
#include <QCache>
#include <QHash>
#include <QPixmap>
#include <QSet>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace chronoscribe {

class MultiPhotoWindow;

// The rows of a multi-photo window: one item a row, in the window's order.
// Thumbnails are made lazily, when a row is drawn, on the window's own pool of
// at most eight threads; requests for rows scrolled away are dropped before
// they start.
class PhotoTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        Thumbnail,
        Edit,
        Edited,
        FileName,
        DateTimeOriginal,
        DateTimeDigitized,
        DateTime,
        Camera,
        ColumnCount
    };
    // A date cell's saved value, where it differs from what the cell shows:
    // what is on disk beside what a save would write. Read from the photo's
    // original strings, so a row keeps nothing more for it.
    static constexpr int SavedDateRole = Qt::UserRole + 1;
    static QString identifier(int column);
    static int dateOfColumn(int column) { return column - DateTimeOriginal; }

    explicit PhotoTableModel(MultiPhotoWindow* document);
    ~PhotoTableModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // While photos are read no cell can be edited nor checked.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    // A date typed into a cell; with Shift it goes to every date the photo has.
    void setTypedDate(const QModelIndex& index, const QString& text, bool shiftHeld);

    // The thumbnail of the row's photo when it is made; asks for it otherwise.
    QPixmap thumbnailForRow(int row) const;
    // Drops the thumbnail requests of photos that are not in the given rows.
    void keepThumbnailRequestsForRows(int first, int last);
    // Every cell drawn again; the rows stay.
    void reloadAll();
    // The rows change as a whole (the list was replaced).
    void resetRows(const std::function<void()>& change);
    // Rows added at the end of the list.
    void appendRows(int count, const std::function<void()>& change);
    void reloadRow(int row);
    void stopThumbnails();
    // The thumbnails of photos read again are made again when next drawn:
    // another program may have changed the picture too.
    void dropThumbnails(const std::vector<std::shared_ptr<PhotoItem>>& items);
    // Whether the row's photo cannot be written. The system is asked once a
    // photo until the next refresh, as the list is drawn far more often.
    bool isReadOnly(int row) const;
    void refreshReadOnly();
    bool hasPendingThumbnails() const { return !m_pending.isEmpty(); }
    // How many photos keep the thumbnails made for them (RecentThumbnails).
    void setThumbnailLimit(size_t photos) { m_madeThumbnails = RecentThumbnails(photos); }
    QThreadPool* operationQueue() { return &m_operationQueue; }

    // Shifts shown before they are applied (a timeline lane being dragged):
    // the date cells of a photo the function gives an interval show the
    // targeted dates moved by it; the photos and the engine keep theirs.
    // The function is asked only for the rows drawn.
    using PendingInterval = std::function<std::optional<DateValues>(const PhotoItem&)>;
    void showPendingIntervals(PendingInterval interval, int targetMask);
    void clearPendingIntervals();

private:
    QString pendingDateString(const PhotoItem& item, int date) const;
    QVariant savedDate(const PhotoItem& item, int date, int role) const;
    void reloadDates();
    QVariant twinsToolTip(const PhotoItem& item, int date) const;
    QVariant dateToolTip(const PhotoItem& item, int date) const;
    void makeThumbnailInBackground(const std::shared_ptr<ImageFile>& photo, int row) const;
    void setThumbnail(ImageFile* photo, int askedRow);
    void forgetThumbnail(ImageFile* photo);

    MultiPhotoWindow* m_document;
    mutable QThreadPool m_operationQueue;
    // A request waits for a thread, runs, or was dropped before it ran; the
    // pool's thread and the scrolling settle which of the last two it is.
    enum class RequestState {
        Waiting,
        Running,
        Dropped
    };
    using Request = std::shared_ptr<std::atomic<RequestState>>;
    // The requests not yet answered. A running one stays until its answer
    // comes, so that its row, scrolled back meanwhile, does not ask again.
    mutable QHash<ImageFile*, Request> m_pending;
    mutable QCache<ImageFile*, QPixmap> m_pixmaps;
    RecentThumbnails m_madeThumbnails;
    // Requests answered from the file as it was before it was read again.
    QSet<ImageFile*> m_stale;
    bool m_stopped = false;
    mutable QHash<const ImageFile*, bool> m_readOnly;
    PendingInterval m_pendingInterval;
    int m_pendingMask = 0;
};

} // namespace chronoscribe
