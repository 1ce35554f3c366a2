/*
 * Checks that a photo used as a reference is found again only while its date is still the one
 * remembered. remember() stores date and path in AppSettings, and find() asks a callback for each
 * photo's present date, so no photo files are needed here.
 */
#include "settings/AppSettings.h"
#include "timeline/ReferencePhotoMemory.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QTemporaryDir>

using namespace chronoscribe;

namespace {

class ReferencePhotoMemoryTest : public ::testing::Test {
protected:
    // The photos at hand, each with its DateTimeOriginal now.
    QString find(const QHash<QString, QString>& photos)
    {
        // value() gives a null string for an unknown path, so a photo that is gone looks the same
        // as one without a date.
        return ReferencePhotoMemory::find(settings, [&](const QString& path) { return photos.value(path); });
    }
    QTemporaryDir m_dir;
    // Declared after m_dir because its path comes from there; members are initialised in this
    // order.
    AppSettings settings{m_dir.filePath("settings.ini")};
};

TEST_F(ReferencePhotoMemoryTest, TheNewestReferenceThatKeepsItsSyncedDateIsFound)
{
    ReferencePhotoMemory::remember(settings, "/p/a b.jpg", "2024:05:01 10:00:00");
    // Remembered with a fraction and an offset, yet found below by 12:00:00 alone: the comparison
    // goes by whole seconds, and 12:00:01 no longer matches.
    ReferencePhotoMemory::remember(settings, "/q/c.jpg", "2024:06:01 12:00:00.25+02:00");
    struct Case {
        const char* what;
        QHash<QString, QString> photos;
        QString found;
    } cases[] = {
        {"both at hand: the newest", {{"/p/a b.jpg", "2024:05:01 10:00:00"}, {"/q/c.jpg", "2024:06:01 12:00:00"}},
         "/q/c.jpg"},
        {"only the older one at hand", {{"/p/a b.jpg", "2024:05:01 10:00:00"}}, "/p/a b.jpg"},
        {"the newest moved since", {{"/p/a b.jpg", "2024:05:01 10:00:00"}, {"/q/c.jpg", "2024:06:01 12:00:01"}},
         "/p/a b.jpg"},
        {"undated now", {{"/q/c.jpg", QString()}}, QString()},
        {"none at hand", {{"/r/d.jpg", "2024:05:01 10:00:00"}}, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(find(c.photos), c.found) << c.what;
}

TEST_F(ReferencePhotoMemoryTest, ASyncOfTheSamePhotoReplacesItsEntryAndTheOldestGo)
{
    ReferencePhotoMemory::remember(settings, "/p/a.jpg", "2024:05:01 10:00:00");
    ReferencePhotoMemory::remember(settings, "/p/a.jpg", "2024:05:01 11:00:00");
    // An entry is the date, a space, then the path.
    EXPECT_EQ(settings.referencePhotos(), QStringList{"2024:05:01 11:00:00 /p/a.jpg"});
    EXPECT_TRUE(find({{"/p/a.jpg", "2024:05:01 10:00:00"}}).isEmpty());

    ReferencePhotoMemory::remember(settings, "/p/undated.jpg", QString());
    EXPECT_EQ(settings.referencePhotos().size(), 1) << "a photo with no date to keep is not remembered";

    // These fill the list to capacity by themselves, which pushes out a.jpg, the one entry from
    // before.
    for (int i = 0; i < ReferencePhotoMemory::capacity; ++i)
        ReferencePhotoMemory::remember(settings, QString("/p/%1.jpg").arg(i), "2024:05:01 10:00:00");
    EXPECT_EQ(settings.referencePhotos().size(), ReferencePhotoMemory::capacity);
    EXPECT_TRUE(find({{"/p/a.jpg", "2024:05:01 11:00:00"}}).isEmpty()) << "the oldest went";
}

} // namespace
