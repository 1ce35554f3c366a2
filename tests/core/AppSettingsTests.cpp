/*
 * Checks the typed settings at three levels: values and defaults through the accessors, the raw
 * bytes and keys in the store, and the permissions of the user's own file and folder. Most tests
 * write through one object and read through another, or read the file itself, so a value merely
 * remembered by the writer would not pass. The permission test uses the default store and deletes
 * its folder, so it depends on XDG_CONFIG_HOME pointing to a temporary place.
 */
#include "settings/AppSettings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace chronoscribe;

namespace {

// Every test works on an INI file of its own in a temporary folder, never on
// the user's settings.
class AppSettingsTest : public ::testing::Test {
protected:
    QString path() const { return m_dir.filePath("settings.ini"); }
    // Googletest makes a new fixture for each test, so each gets an empty folder, removed with the
    // fixture.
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
    // With the stored 3 removed, reading falls back to the default 2.
    EXPECT_EQ(settings.listSize(), 2);
    EXPECT_TRUE(settings.showInformation());
}

TEST_F(AppSettingsTest, UserValuesPersistUnderTheirKeysAndDefaultsAreNeverWritten)
{
    {
        // The inner scope ends this object before the file is read, so the bytes checked below are
        // what was really written.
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
    // The row height was not set, so its key must be absent; a default written out would look like
    // the user's choice later.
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
    // There is no sync() in between: QSettings objects over one file in the same process share
    // their values.
    first.setUseSingleWindow(true);
    EXPECT_TRUE(second.useSingleWindow());
    second.remove(UseSingleWindowKey);
    EXPECT_FALSE(first.useSingleWindow());
}

TEST_F(AppSettingsTest, WorksOverASettingsStoreOfTheCallers)
{
    QSettings settings(path(), QSettings::IniFormat);
    // The keys are spelled out here, so the test also ties the accessors to the stored names.
    settings.setValue("UseSingleWindow", true);
    settings.setValue("Tabbing Preference", "1");
    AppSettings typed(&settings);
    EXPECT_TRUE(typed.useSingleWindow());
    EXPECT_EQ(typed.tabbingPreference().toString(), "1");
    typed.setListSize(1);
    EXPECT_EQ(settings.value("TableViewRowHeight").toInt(), 1);
}

mode_t modeOf(const QString& path)
{
    struct stat st {};
    // The mask drops the file type and keeps the permission bits. A path that cannot be read gives
    // 0, which fails the comparisons with 0600 and 0700.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// The user's own settings file, under the temporary XDG_CONFIG_HOME that the
// test program sets: only its owner reads it, whether the first write makes
// it or an older version left it, and its folder, open to others, readable
// by the owner alone.
TEST(UserSettingsFile, IsKeptReadableByItsOwnerOnly)
{
    const QString file = QSettings("Chronoscribe", "Chronoscribe").fileName();
    // An assertion that stops the test, because the loop below deletes this folder with all its
    // contents.
    ASSERT_TRUE(file.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME") + "/")) << qPrintable(file);
    const QString folder = QFileInfo(file).path();
    struct Case {
        const char* name;
        mode_t folderBefore; // 0: no folder yet
        mode_t fileBefore;   // 0: no file yet
    };
    for (const Case& c : {Case{"made by the first write", 0, 0}, Case{"left open by an older version", 0755, 0644},
                          Case{"writable by the group", 0775, 0664}, Case{"already private", 0700, 0600}}) {
        SCOPED_TRACE(c.name);
        QDir(folder).removeRecursively();
        if (c.folderBefore) {
            // The mode is set by chmod afterwards, since the umask would cut down the one given at
            // creation.
            ASSERT_TRUE(QDir().mkpath(folder));
            ::chmod(QFile::encodeName(folder).constData(), c.folderBefore);
        }
        if (c.fileBefore) {
            QFile old(file);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            // The INI form of QSettings: keys without a group stand under General, and a space in
            // a key is written as %20.
            old.write("[General]\nCHS%20Build%20Number=12\n");
            old.close();
            ::chmod(QFile::encodeName(file).constData(), c.fileBefore);
        }
        {
            AppSettings settings;
            EXPECT_EQ(settings.buildNumber(), c.fileBefore ? 12 : 0) << "the stored settings are kept";
            settings.setRecentDocuments({"/private/a.jpg"});
            settings.sync();
        }
        EXPECT_EQ(modeOf(file), mode_t(0600));
        EXPECT_EQ(modeOf(folder), mode_t(0700));
        EXPECT_EQ(AppSettings().recentDocuments(), QStringList{"/private/a.jpg"});
        EXPECT_EQ(modeOf(file), mode_t(0600)) << "a later write keeps it private";
    }
}

TEST(AppSettingsKeys, KeepTheNamesStoredSettingsUse)
{
    // Stored files hold this very spelling; with another one, a saved value would no longer be
    // found and the default would come back.
    EXPECT_STREQ(ShowInformationKey, "ShowInfomation");
    EXPECT_STREQ(TableRowHeightKey, "TableViewRowHeight");
    EXPECT_STREQ(BuildNumberKey, "CHS Build Number");
    EXPECT_STREQ(TabbingPreferenceKey, "Tabbing Preference");
    EXPECT_STREQ(RecentDocumentsKey, "RecentDocuments");
}

} // namespace
