// What the save worker's tests share: a folder of their own and photos
// with dates to change in it.
#pragma once

#include "disk/DiskCalls.h"
#include "journal/JournalPlan.h"
#include "journal/JournalWriter.h"
#include "journal/SaveJournal.h"
#include "saving/DateWriter.h"
#include "saving/SaveExecution.h"
#include "saving/SaveFailureTexts.h"
#include "saving/SaveWorker.h"

#include "TestContainers.h"
#include "TestDatedPhotos.h"
#include "TestPhotoBuilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace chronoscribe {

inline const char* const originalDate = "2008:05:30 15:56:01";
inline const char* const editedDate = "2008:07:31 10:38:11";

// Resolves every unfinished save of the journal as a user would; how many there were.
inline size_t resolveUnfinished(JournalPlan::Goal goal)
{
    SaveJournal journal;
    const std::vector<JournalRecord> open = journal.interrupted();
    for (const JournalRecord& record : open) {
        const JournalWriter::Outcome outcome = SaveExecution::applyPlan(journal, JournalPlan::make(record, goal),
                                                                        QStringLiteral("recover"));
        EXPECT_TRUE(outcome.finished) << qPrintable(outcome.journalReason);
        EXPECT_TRUE(outcome.result.failures.empty());
    }
    EXPECT_TRUE(journal.interrupted().empty());
    return open.size();
}

class SaveWorkerTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    std::shared_ptr<PhotoItem> item(const QString& name, bool littleEndian = true)
    {
        const QString path = dir.path() + '/' + name;
        QDir().mkpath(QFileInfo(path).path());
        testWriteFile(QFileInfo(path).path(), QFileInfo(path).fileName(),
                      testDatedJPEG(originalDate, "", editedDate, littleEndian));
        auto loaded = PhotoItem::fromPath(path);
        EXPECT_TRUE(loaded) << qPrintable(name);
        return loaded;
    }

    // Moves the original date one hour on and the edited date one day on.
    static void change(const std::shared_ptr<PhotoItem>& item)
    {
        item->setDateTimeOriginalString("2008:05:30 16:56:01");
        item->setDateTimeString("2008:08:01 10:38:11");
    }

    static bool isSaved(const PhotoItem& item)
    {
        return !item.isEdited() && item.imageFile()->originalDateTimeOriginalString() == "2008:05:30 16:56:01"
            && testReadFile(item.filePath()).contains("2008:08:01 10:38:11");
    }
};

} // namespace chronoscribe
