#include "UITestSupport.h"

#include "settings/AppSettings.h"
#include "settings/RecentlyUsedFile.h"

#include <QFile>

using namespace chronoscribe;

namespace {

class RecentDocumentsTest : public UITest {};

// Open Recent lives in the desktop's list: what a window opened is there for
// other programs too, and Clear Menu takes off only this application's.
TEST_F(RecentDocumentsTest, OpenedFilesGoToTheDesktopsListAndClearTakesOnlyOurs)
{
    controller().clearRecentDocuments();
    const QString a = writeTestPhoto(dir(), "a.jpg", "2020:01:01 10:00:00");
    const QString b = writeTestPhoto(dir(), "b.jpg", "2020:01:01 10:00:00");
    controller().openFiles({a}, false);
    ASSERT_TRUE(waitUntil([&] { return controller().recentDocumentPaths().size() == 1; }));
    controller().openFiles({b}, false);
    ASSERT_TRUE(waitUntil([&] { return controller().recentDocumentPaths().size() == 2; }));
    EXPECT_EQ(controller().recentDocumentPaths(), QStringList({b, a}));
    EXPECT_EQ(RecentlyUsedFile().paths(10), QStringList({b, a}));
    EXPECT_EQ(RecentlyUsedFile::defaultPath(), qEnvironmentVariable("XDG_DATA_HOME") + "/recently-used.xbel");
    EXPECT_FALSE(AppSettings().value(RecentDocumentsKey).isValid()) << "the settings no longer keep them";

    controller().clearRecentDocuments();
    EXPECT_TRUE(controller().recentDocumentPaths().isEmpty());
    QFile list(RecentlyUsedFile::defaultPath());
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    EXPECT_FALSE(list.readAll().contains("a.jpg"));
}

// The list an older version kept in the settings moves to the desktop's
// once, newest first as it was; the setting goes.
TEST_F(RecentDocumentsTest, TheListKeptInTheSettingsMovesOnce)
{
    controller().clearRecentDocuments();
    const QString a = writeTestPhoto(dir(), "a.jpg", "2020:01:01 10:00:00");
    const QString b = writeTestPhoto(dir(), "b.jpg", "2020:01:01 10:00:00");
    AppSettings().setRecentDocuments({b, a, dir() + "/gone.jpg"});
    EXPECT_EQ(controller().recentDocumentPaths(), QStringList({b, a}));
    EXPECT_FALSE(AppSettings().value(RecentDocumentsKey).isValid());
    EXPECT_EQ(RecentlyUsedFile().paths(10), QStringList({b, a, dir() + "/gone.jpg"}));
    EXPECT_EQ(controller().recentDocumentPaths(), QStringList({b, a})) << "read once, not added again";
}

} // namespace
