#include "UITestSupport.h"

#include "pictures/ImageFileThumbnail.h"
#include "ui/multiphoto/PhotoTableModel.h"
#include "ui/multiphoto/PhotoTableView.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSemaphore>
#include <QSet>
#include <QThreadPool>

#include <sys/stat.h>

using namespace chronoscribe;

namespace {
// Enough photos that the list scrolls through many pages.
constexpr int photoCount = 240;

class ThumbnailRequestTest : public UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        for (int i = 0; i < photoCount; ++i)
            writeTestPhoto(dir(), QStringLiteral("p%1.jpg").arg(i, 3, 10, QLatin1Char('0')), "2020:01:01 10:00:00");
        m_document = openAndWait({dir()});
        ASSERT_NE(m_document, nullptr);
        ASSERT_EQ(int(m_document->itemDocuments().size()), photoCount);
        m_view = m_document->tableView();
        m_model = qobject_cast<PhotoTableModel*>(m_view->model());
        ASSERT_NE(m_model, nullptr);
        // The rows shown while the photos were read asked for their thumbnails
        // then; those made count as made.
        ASSERT_TRUE(waitUntil([this] {
            return !m_model->hasPendingThumbnails() && m_model->operationQueue()->activeThreadCount() == 0;
        }));
        for (const auto& item : m_document->itemDocuments()) {
            if (!thumbnail(*item->imageFile()).isNull())
                m_made.insert(item->imageFile().get());
        }
        // A thumbnail is made when the model says that row's picture changed.
        QObject::connect(m_model, &QAbstractItemModel::dataChanged, m_model,
                         [this](const QModelIndex& first, const QModelIndex& last, const QList<int>& roles) {
                             if (first.column() == PhotoTableModel::Thumbnail && first == last
                                 && roles.contains(Qt::DecorationRole)) {
                                 m_made.insert(photoAt(first.row()));
                                 ++m_times[photoAt(first.row())];
                                 ++m_madeCount;
                             }
                         });
        m_document->window()->resize(700, 420);
        ASSERT_TRUE(waitForThumbnails());
        ASSERT_LT(m_view->visibleRows().second, photoCount / 10) << "the list must scroll";
    }

    const ImageFile* photoAt(int row) const { return m_document->itemDocuments()[size_t(row)]->imageFile().get(); }

    // Scrolls so that the row stands at the top, lets the list draw, and notes the rows shown.
    void scrollToRow(int row)
    {
        m_view->scrollTo(m_model->index(row, PhotoTableModel::FileName), QAbstractItemView::PositionAtTop);
        QCoreApplication::processEvents();
        const auto [first, last] = m_view->visibleRows();
        for (int r = first; r <= last; ++r)
            m_shown.insert(photoAt(r));
    }

    QSet<const ImageFile*> photosInView() const
    {
        QSet<const ImageFile*> photos;
        const auto [first, last] = m_view->visibleRows();
        for (int r = first; r <= last; ++r)
            photos.insert(photoAt(r));
        return photos;
    }

    // Until every row in view has its thumbnail and no request is left.
    bool waitForThumbnails()
    {
        return waitUntil([this] {
            QCoreApplication::processEvents();
            return photosInView().subtract(m_made).isEmpty() && !m_model->hasPendingThumbnails()
                && m_model->operationQueue()->activeThreadCount() == 0;
        });
    }

    MultiPhotoWindow* m_document = nullptr;
    PhotoTableView* m_view = nullptr;
    PhotoTableModel* m_model = nullptr;
    QSet<const ImageFile*> m_made;
    QHash<const ImageFile*, int> m_times;
    int m_madeCount = 0;
    QSet<const ImageFile*> m_shown;
};

TEST_F(ThumbnailRequestTest, RowsScrolledAwayBeforeTheirTurnGetNone)
{
    EXPECT_TRUE(photosInView().subtract(m_made).isEmpty()) << "the rows shown first get their thumbnails";
    const QSet<const ImageFile*> madeFirst = m_made;

    // Every thread of the window's pool busy (running, not only handed a
    // task): the requests of the rows shown meanwhile wait their turn.
    QSemaphore running;
    QSemaphore release;
    QThreadPool* pool = m_model->operationQueue();
    for (int i = 0; i < pool->maxThreadCount(); ++i) {
        pool->start([&running, &release] {
            running.release();
            release.acquire();
        });
    }
    running.acquire(pool->maxThreadCount());
    const int stops[] = {40, 80, 120, 160, 200};
    QSet<const ImageFile*> passed;
    for (int row : stops) {
        scrollToRow(row);
        passed.unite(photosInView());
    }
    const QSet<const ImageFile*> last = photosInView();
    passed.subtract(last);
    ASSERT_FALSE(passed.isEmpty());
    release.release(pool->maxThreadCount());
    ASSERT_TRUE(waitForThumbnails());

    EXPECT_TRUE(QSet<const ImageFile*>(last).subtract(m_made).isEmpty()) << "the rows in view get theirs";
    EXPECT_FALSE(m_made.intersects(passed)) << "requests of rows scrolled away were dropped";
    EXPECT_EQ(m_made, QSet<const ImageFile*>(madeFirst).unite(last)) << "and no other thumbnail was made";

    // Rows scrolled back into view ask again.
    scrollToRow(stops[1]);
    ASSERT_TRUE(waitForThumbnails());
    EXPECT_TRUE(photosInView().subtract(m_made).isEmpty());
}

// Only the thumbnails made last are kept: a window scrolled through all its
// photos holds no more of them than its limit, and rows scrolled back into
// view still show theirs.
TEST_F(ThumbnailRequestTest, OnlyTheThumbnailsMadeLastAreKept)
{
    constexpr size_t limit = 30;
    m_model->setThumbnailLimit(limit);
    const auto kept = [this] {
        size_t count = 0;
        for (const auto& item : m_document->itemDocuments())
            count += !item->imageFile()->thumbnailBytes().isEmpty();
        return count;
    };
    const size_t before = kept();
    for (int row = 20; row < photoCount; row += 20) {
        scrollToRow(row);
        ASSERT_TRUE(waitForThumbnails());
    }
    ASSERT_GT(m_madeCount, int(limit)) << "more were made than are kept";
    EXPECT_LE(kept(), before + limit);
    scrollToRow(0);
    ASSERT_TRUE(waitForThumbnails());
    const auto [first, last] = m_view->visibleRows();
    for (int row = first; row <= last; ++row)
        EXPECT_FALSE(m_model->thumbnailForRow(row).isNull()) << row;
}

TEST_F(ThumbnailRequestTest, ScrollingFastThroughTheListMakesThumbnailsOnlyForRowsShown)
{
    // What the window showed when it opened, at its first size, and now.
    m_shown = m_made;
    m_shown.unite(photosInView());
    const auto [top, bottom] = m_view->visibleRows();
    const int page = bottom - top + 1;
    // Three pages a step, as a flick or a dragged scroll bar jumps.
    for (int row = 0; row < photoCount; row += 3 * page)
        scrollToRow(row);
    scrollToRow(photoCount - 1);
    ASSERT_TRUE(waitForThumbnails());
    EXPECT_TRUE(photosInView().subtract(m_made).isEmpty()) << "the rows in view at the end have theirs";
    EXPECT_TRUE(QSet<const ImageFile*>(m_made).subtract(m_shown).isEmpty()) << "rows never shown got none";
    EXPECT_LT(m_shown.size(), photoCount / 2) << "the steps skip most rows";

    // The first rows were shown when the window opened: they keep theirs.
    const int made = m_madeCount;
    scrollToRow(0);
    ASSERT_TRUE(waitForThumbnails());
    EXPECT_TRUE(photosInView().subtract(m_made).isEmpty());
    EXPECT_EQ(m_madeCount, made) << "a photo keeps its thumbnail; showing it again makes none";
}

// A request that already runs when its row is scrolled away cannot be
// dropped; when the row comes back meanwhile, no second one reads the file.
TEST_F(ThumbnailRequestTest, ARowBackInViewWhileItsThumbnailIsBeingMadeDoesNotAskTwice)
{
    constexpr int row = 60;
    const ImageFile* photo = photoAt(row);
    // The photo's file becomes a pipe: reading it waits until the test writes.
    const QString path = m_document->itemDocuments()[row]->filePath();
    QFile original(path);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    original.close();
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QThreadPool* pool = m_model->operationQueue();
    auto onlyThePipeWaits = [pool] {
        return waitUntil([pool] {
            QCoreApplication::processEvents();
            return pool->activeThreadCount() == 1;
        });
    };

    scrollToRow(row);
    ASSERT_TRUE(onlyThePipeWaits()) << "the other rows' thumbnails are made, the pipe's waits";
    scrollToRow(row + 90);
    ASSERT_TRUE(onlyThePipeWaits());
    scrollToRow(row);
    QCoreApplication::processEvents();
    EXPECT_EQ(pool->activeThreadCount(), 1) << "no second request reads the same file";

    QFile pipe(path);
    ASSERT_TRUE(pipe.open(QIODevice::WriteOnly));
    pipe.write(bytes);
    pipe.close();
    ASSERT_TRUE(waitForThumbnails());
    EXPECT_EQ(m_times.value(photo), 1);
    EXPECT_TRUE(photosInView().subtract(m_made).isEmpty());
}

// A thumbnail made after its row moved (the list sorted meanwhile) is told
// for the row its photo stands at now, never for the row that asked.
TEST_F(ThumbnailRequestTest, AThumbnailMadeAfterASortIsToldAtItsPhotosNewRow)
{
    constexpr int row = 60;
    const ImageFile* photo = photoAt(row);
    // Its file a pipe: its thumbnail is being made until the test writes.
    const QString path = m_document->itemDocuments()[row]->filePath();
    QFile original(path);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    original.close();
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QThreadPool* pool = m_model->operationQueue();
    scrollToRow(row);
    ASSERT_TRUE(waitUntil([pool] {
        QCoreApplication::processEvents();
        return pool->activeThreadCount() == 1;
    }));
    // By name, descending: the photo moves to another row.
    for (int click = 0; click < 2 && photoAt(row) == photo; ++click)
        m_document->sortByColumn(PhotoTableModel::FileName);
    const bool moved = photoAt(row) != photo;
    QList<int> told;
    QObject::connect(m_model, &QAbstractItemModel::dataChanged, m_model,
                     [&](const QModelIndex& first, const QModelIndex&, const QList<int>& roles) {
                         if (roles.contains(Qt::DecorationRole) && photoAt(first.row()) == photo)
                             told.push_back(first.row());
                     });
    QFile pipe(path);
    ASSERT_TRUE(pipe.open(QIODevice::WriteOnly));
    pipe.write(bytes);
    pipe.close();
    ASSERT_TRUE(waitUntil([&] {
        QCoreApplication::processEvents();
        return !m_model->hasPendingThumbnails() && pool->activeThreadCount() == 0;
    }));
    ASSERT_TRUE(moved);
    ASSERT_FALSE(thumbnail(*photo).isNull());
    EXPECT_EQ(told.size(), 1) << "the photo's new row is told of its thumbnail, once";
}
}
