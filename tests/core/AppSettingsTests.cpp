#include "settings/AppSettings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace chronoscribe;

namespace {

// Every test works on an INI file of its own in a temporary folder, never on
// the user's settings.
class AppSettingsTest : public ::testing::Test {
protected:
    QString path() const { return m_dir.filePath("settings.ini"); }
    QTemporaryDir m_dir;
};

TEST_F(AppSettingsTest, DefaultsAreReadUntilTheUserStoresAValue)
{
    AppSettings settings(path());
    EXPECT_EQ(settings.listSize(), 2);
    EXPECT_TRUE(settings.showInformation());
    EXPECT_FALSE(settings.useSingleWindow());
    EXPECT_FALSE(settings.showPreview());
    EXPECT_EQ(settings.buildNumber(), 0);
    EXPECT_FALSE(settings.tabbingPreference().isValid());
    EXPECT_FALSE(settings.increaseContrast());
    EXPECT_TRUE(settings.modificationTime().isEmpty());
    EXPECT_TRUE(settings.recentDocuments().isEmpty());

    settings.setListSize(3);
    settings.setShowInformation(false);
    EXPECT_EQ(settings.listSize(), 3);
    EXPECT_FALSE(settings.showInformation()) << "a stored false is the user's value";

    settings.remove(TableRowHeightKey);
    settings.remove(ShowInformationKey);
    EXPECT_EQ(settings.listSize(), 2);
    EXPECT_TRUE(settings.showInformation());
}

TEST_F(AppSettingsTest, UserValuesPersistUnderTheirKeysAndDefaultsAreNeverWritten)
{
    {
        AppSettings settings(path());
        settings.setShowInformation(false);
        settings.setBuildNumber(1234);
        settings.setRecentDocuments({"/a.jpg", "/b.tif"});
        settings.setModificationTime("keep");
        settings.sync();
    }
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    EXPECT_FALSE(stored.contains("TableViewRowHeight"));
    EXPECT_TRUE(stored.contains("RecentDocuments")) << stored.constData();
    EXPECT_TRUE(stored.contains("ModificationTimeAfterSaving")) << stored.constData();

    AppSettings reopened(path());
    EXPECT_FALSE(reopened.showInformation());
    EXPECT_EQ(reopened.buildNumber(), 1234);
    EXPECT_EQ(reopened.recentDocuments(), QStringList({"/a.jpg", "/b.tif"}));
    EXPECT_EQ(reopened.modificationTime(), "keep");
    EXPECT_EQ(reopened.listSize(), 2);
}

// Every object over one store sees what another wrote, at once: the windows
// make one where they need it.
TEST_F(AppSettingsTest, ObjectsOverOneStoreSeeEachOthersChanges)
{
    AppSettings first(path());
    AppSettings second(path());
    first.setUseSingleWindow(true);
    EXPECT_TRUE(second.useSingleWindow());
    second.remove(UseSingleWindowKey);
    EXPECT_FALSE(first.useSingleWindow());
}

TEST_F(AppSettingsTest, WorksOverASettingsStoreOfTheCallers)
{
    QSettings settings(path(), QSettings::IniFormat);
    settings.setValue("UseSingleWindow", true);
    settings.setValue("Tabbing Preference", "1");
    AppSettings typed(&settings);
    EXPECT_TRUE(typed.useSingleWindow());
    EXPECT_EQ(typed.tabbingPreference().toString(), "1");
    typed.setListSize(1);
    EXPECT_EQ(settings.value("TableViewRowHeight").toInt(), 1);
}

TEST(AppSettingsKeys, KeepTheNamesStoredSettingsUse)
{
    EXPECT_STREQ(ShowInformationKey, "ShowInfomation");
    EXPECT_STREQ(TableRowHeightKey, "TableViewRowHeight");
    EXPECT_STREQ(BuildNumberKey, "CHS Build Number");
    EXPECT_STREQ(TabbingPreferenceKey, "Tabbing Preference");
    EXPECT_STREQ(RecentDocumentsKey, "RecentDocuments");
}

} // namespace
