/*
 * Checks that PhotoSortOrder gives one order by three routes: sort() on the whole list,
 * std::stable_sort with less(), and merged() on two parts. Photos are written to the test
 * directory, loaded as items and then given typed dates and edit marks. A single PhotoSortOrder
 * lives through all the columns, so each clickColumn() acts on the state left by the clicks before
 * it. Every route starts from the same items list, which is never reordered itself.
 */
#include "UITestSupport.h"

#include "ui/multiphoto/PhotoSortOrder.h"
#include "ui/multiphoto/PhotoTableModel.h"

#include <algorithm>

using namespace chronoscribe;

class PhotoSortKeysTest : public UITest {};

// The keyed sort against the items' own comparisons, column by column in
// both directions: dates as plain date-times, with a tail, in other forms or
// absent, names alike but for case or folder, edit marks and edits set.
TEST_F(PhotoSortKeysTest, KeyedSortsOrderAsTheItemsCompare)
{
    struct Photo {
        const char* path;
        const char* original;
        const char* typed; // the current DateTimeOriginal, or none
        bool edit;
    } const photos[] = {
        {"a/IMG_1.jpg", "2020:01:01 10:00:00", nullptr, true},
        {"b/img_1.jpg", "2020:01:01 10:00:00", nullptr, false},
        {"a/IMG_10.jpg", "2019:12:31 23:59:59", "2019:12:31 23:59:59 and more", true},
        {"a/IMG_2.jpg", "2021:06:01 00:00:00", "2021:6:1 0:0:0", false},
        {"a/x.jpg", "", nullptr, true},
        {"a/X2.jpg", "2020:01:01 10:00:00", "2020:01:01 10:00:0\u0661", false},
        {"b/photo.jpg", "2020:01:02 10:00:00", "0000:00:00 00:00:00", true},
        {"b/Photo.jpg", "2020:01:02 10:00:00", nullptr, false},
    };
    MultiPhotoWindow::ItemList items;
    for (const Photo& photo : photos) {
        const QString path = writeTestPhoto(dir(), QString::fromUtf8(photo.path), QString::fromUtf8(photo.original), {},
                                            "2022:01:01 00:00:00");
        auto item = PhotoItem::fromPath(path);
        ASSERT_NE(item, nullptr) << photo.path;
        if (photo.typed)
            item->setDateString(Dates::Original, QString::fromUtf8(photo.typed));
        item->setEdit(photo.edit);
        items.push_back(item);
    }
    const auto paths = [](const MultiPhotoWindow::ItemList& list) {
        QStringList result;
        for (const auto& item : list)
            result << item->filePath();
        return result;
    };
    PhotoSortOrder order;
    // DateTimeOriginal comes twice, so that a column is also tested when it is returned to after
    // others were clicked.
    for (const int column : {PhotoTableModel::FileName, PhotoTableModel::DateTimeOriginal, PhotoTableModel::Edit,
                             PhotoTableModel::Edited, PhotoTableModel::DateTime, PhotoTableModel::Camera,
                             PhotoTableModel::DateTimeDigitized, PhotoTableModel::DateTimeOriginal}) {
        for (int click = 0; click < 2; ++click) {
            order.clickColumn(column);
            MultiPhotoWindow::ItemList keyed = items;
            order.sort(keyed);
            MultiPhotoWindow::ItemList compared = items;
            // A stable sort leaves items that compare equal in list order, so the paths match only
            // if sort() settles ties the same way.
            std::stable_sort(compared.begin(), compared.end(), order.less());
            EXPECT_EQ(paths(keyed), paths(compared)) << "column " << column << ", click " << click;
            // Merging halves gives the same list as sorting the whole.
            MultiPhotoWindow::ItemList half(items.begin(), items.begin() + 3);
            // Only the first three items are sorted here. The other five reach merged() in list
            // order, so it has to order them itself.
            order.sort(half);
            EXPECT_EQ(paths(order.merged(half, {items.begin() + 3, items.end()})), paths(compared));
        }
    }
}
