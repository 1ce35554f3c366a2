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

TEST_F(AppSettingsTest, RegisteredValuesAreReadUntilTheUserStoresOne)
{
    AppSettings defaults(path());
    AppSettings::registerApplicationDefaults(defaults);
    EXPECT_EQ(defaults.integerForKey(TableRowHeightKey), 2);
    EXPECT_TRUE(defaults.boolForKey(ShowInformationKey));
    EXPECT_FALSE(defaults.boolForKey(UseSingleWindowKey));
    EXPECT_FALSE(defaults.boolForKey(ShowPreviewKey));
    EXPECT_EQ(defaults.integerForKey(BuildNumberKey), 0);
    EXPECT_FALSE(defaults.objectForKey(TabbingPreferenceKey).isValid());

    defaults.setInteger(3, TableRowHeightKey);
    defaults.setBool(false, ShowInformationKey);
    EXPECT_EQ(defaults.integerForKey(TableRowHeightKey), 3);
    EXPECT_FALSE(defaults.boolForKey(ShowInformationKey)) << "a stored false is the user's value";

    defaults.removeObjectForKey(TableRowHeightKey);
    defaults.removeObjectForKey(ShowInformationKey);
    EXPECT_EQ(defaults.integerForKey(TableRowHeightKey), 2);
    EXPECT_TRUE(defaults.boolForKey(ShowInformationKey));
}

TEST_F(AppSettingsTest, UserValuesPersistAndRegisteredOnesAreNeverWritten)
{
    {
        AppSettings defaults(path());
        AppSettings::registerApplicationDefaults(defaults);
        defaults.setBool(false, ShowInformationKey);
        defaults.setInteger(1234, BuildNumberKey);
        defaults.setObject(QStringList({"/a.jpg", "/b.tif"}), "Recent");
        defaults.synchronize();
    }
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("TableViewRowHeight"));

    AppSettings reopened(path());
    AppSettings::registerApplicationDefaults(reopened);
    EXPECT_FALSE(reopened.boolForKey(ShowInformationKey));
    EXPECT_EQ(reopened.integerForKey(BuildNumberKey), 1234);
    EXPECT_EQ(reopened.objectForKey("Recent").toStringList(), QStringList({"/a.jpg", "/b.tif"}));
    EXPECT_EQ(reopened.integerForKey(TableRowHeightKey), 2);
}

TEST_F(AppSettingsTest, WorksOverASettingsStoreOfTheCallers)
{
    QSettings settings(path(), QSettings::IniFormat);
    settings.setValue("UseSingleWindow", true);
    AppSettings defaults(&settings);
    EXPECT_TRUE(defaults.boolForKey(UseSingleWindowKey));
    defaults.registerDefaults({{"UseSingleWindow", false}, {"Other", 7}});
    EXPECT_TRUE(defaults.boolForKey(UseSingleWindowKey));
    EXPECT_EQ(defaults.integerForKey("Other"), 7);
}

TEST(AppSettingsKeys, KeepTheNamesStoredSettingsUse)
{
    EXPECT_STREQ(ShowInformationKey, "ShowInfomation");
    EXPECT_STREQ(TableRowHeightKey, "TableViewRowHeight");
    EXPECT_STREQ(BuildNumberKey, "CHS Build Number");
    EXPECT_STREQ(TabbingPreferenceKey, "Tabbing Preference");
}

} // namespace
