/*
 * Checks a settings store with two layers: values registered as fallbacks, and values the user
 * stored, which win over them. The fixture tests open a store on settings.ini in the fixture's
 * folder, register fallbacks and read through the typed getters. Reopening the same path shows
 * what reached the file. The last test needs no store and compares key strings.
 */
#include "CHSUserDefaults.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// Every test works on an INI file of its own in a temporary folder, never on
// the user's settings.
class CHSUserDefaultsTest : public ::testing::Test {
protected:
    QString path() const { return m_dir.filePath("settings.ini"); }
    QTemporaryDir m_dir;
};

TEST_F(CHSUserDefaultsTest, RegisteredValuesAreReadUntilTheUserStoresOne)
{
    CHSUserDefaults defaults(path());
    CHSUserDefaults::registerApplicationDefaults(defaults);
    EXPECT_EQ(defaults.integerForKey(CHSTableViewRowHeightKey), 2);
    EXPECT_TRUE(defaults.boolForKey(CHSShowInfomationKey));
    EXPECT_FALSE(defaults.boolForKey(CHSUseSingleWindowKey));
    EXPECT_FALSE(defaults.boolForKey(CHSShowImageViewKey));
    EXPECT_EQ(defaults.integerForKey(CHSBuildNumberKey), 0);
    EXPECT_FALSE(defaults.objectForKey(CHSTabbingPreferenceKey).isValid());

    defaults.setInteger(3, CHSTableViewRowHeightKey);
    defaults.setBool(false, CHSShowInfomationKey);
    EXPECT_EQ(defaults.integerForKey(CHSTableViewRowHeightKey), 3);
    EXPECT_FALSE(defaults.boolForKey(CHSShowInfomationKey)) << "a stored false is the user's value";

    // Removing the user's value uncovers the registered one again: the row height goes 2, 3, 2 and
    // the flag true, false, true.
    defaults.removeObjectForKey(CHSTableViewRowHeightKey);
    defaults.removeObjectForKey(CHSShowInfomationKey);
    EXPECT_EQ(defaults.integerForKey(CHSTableViewRowHeightKey), 2);
    EXPECT_TRUE(defaults.boolForKey(CHSShowInfomationKey));
}

TEST_F(CHSUserDefaultsTest, UserValuesPersistAndRegisteredOnesAreNeverWritten)
{
    {
        CHSUserDefaults defaults(path());
        CHSUserDefaults::registerApplicationDefaults(defaults);
        defaults.setBool(false, CHSShowInfomationKey);
        defaults.setInteger(1234, CHSBuildNumberKey);
        defaults.setObject(QStringList({"/a.jpg", "/b.tif"}), "Recent");
        defaults.synchronize();
    }
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The row height was registered but not set, so its key must be absent. A fallback written to
    // the file would read as the user's choice and hide a later change of the default.
    EXPECT_FALSE(file.readAll().contains("TableViewRowHeight"));

    CHSUserDefaults reopened(path());
    CHSUserDefaults::registerApplicationDefaults(reopened);
    EXPECT_FALSE(reopened.boolForKey(CHSShowInfomationKey));
    EXPECT_EQ(reopened.integerForKey(CHSBuildNumberKey), 1234);
    EXPECT_EQ(reopened.objectForKey("Recent").toStringList(), QStringList({"/a.jpg", "/b.tif"}));
    EXPECT_EQ(reopened.integerForKey(CHSTableViewRowHeightKey), 2);
}

TEST_F(CHSUserDefaultsTest, WorksOverASettingsStoreOfTheCallers)
{
    // Declared before the defaults object, which gets its address, so that it is destroyed after
    // it.
    QSettings settings(path(), QSettings::IniFormat);
    settings.setValue("UseSingleWindow", true);
    CHSUserDefaults defaults(&settings);
    EXPECT_TRUE(defaults.boolForKey(CHSUseSingleWindowKey));
    // Registered after a stored value exists: the stored true still beats the registered false,
    // while Other, with nothing stored, yields 7.
    defaults.registerDefaults({{"UseSingleWindow", false}, {"Other", 7}});
    EXPECT_TRUE(defaults.boolForKey(CHSUseSingleWindowKey));
    EXPECT_EQ(defaults.integerForKey("Other"), 7);
}

TEST(CHSUserDefaultsKeys, KeepTheNamesStoredSettingsUse)
{
    EXPECT_STREQ(CHSShowInfomationKey, "ShowInfomation");
    EXPECT_STREQ(CHSTableViewRowHeightKey, "TableViewRowHeight");
    EXPECT_STREQ(CHSBuildNumberKey, "CHS Build Number");
    EXPECT_STREQ(CHSTabbingPreferenceKey, "Tabbing Preference");
}

} // namespace
