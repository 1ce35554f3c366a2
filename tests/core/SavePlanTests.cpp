// A save is planned first and carried out after: the plan is a value that
// writes nothing and needs no journal, and what it holds is exactly what the
// execution journals and writes, with the options it was made with.

#include "formats/FileNames.h"
#include "journal/SaveJournal.h"
#include "saving/SaveExecution.h"
#include "saving/SavePlan.h"
#include "saving/SaveWorker.h"

#include "TestDatedPhotos.h"
#include "TestPhotoBuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace chronoscribe;

namespace {
const char* const originalDate = "2008:05:30 15:56:01";
const char* const editedDate = "2008:07:31 10:38:11";
const char* const newOriginal = "2008:05:30 16:56:01";
constexpr time_t longAgo = 1000000000; // 2001-09-09

class SavePlanTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    std::shared_ptr<PhotoItem> item(const QString& name)
    {
        const QString path = testWriteFile(dir.path(), name, testDatedJPEG(originalDate, "", editedDate));
        const struct timespec times[2] = {{longAgo, 0}, {longAgo, 0}};
        EXPECT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
        auto loaded = PhotoItem::fromPath(path);
        EXPECT_TRUE(loaded) << qPrintable(name);
        return loaded;
    }
    // A second name of the same file, read as a photo of its own.
    std::shared_ptr<PhotoItem> link(const std::shared_ptr<PhotoItem>& to, const QString& name)
    {
        const QString path = dir.path() + '/' + name;
        EXPECT_EQ(::link(QFile::encodeName(to->filePath()).constData(), QFile::encodeName(path).constData()), 0);
        return PhotoItem::fromPath(path);
    }
    static time_t modified(const QString& path)
    {
        struct stat st {};
        EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        return st.st_mtime;
    }
    static QString stateFolder() { return QFile::decodeName(qgetenv("XDG_STATE_HOME")); }
};

// With the state folder replaced by a file no journal can be made: the plan
// is made all the same, nothing is written or created, and only the
// execution refuses. Once the journal can be had, the same plan is what the
// journal records and the files get.
TEST_F(SavePlanTest, PlanningWritesNothingAndNeedsNoJournal)
{
    const auto a = item("a.jpg");
    const auto b = item("b.jpg");
    const auto aAgain = link(a, "a-again.jpg");
    ASSERT_TRUE(aAgain);
    for (const auto& i : {a, b, aAgain})
        i->setDateTimeOriginalString(newOriginal);
    const QString state = stateFolder();
    ASSERT_TRUE(QDir(state).removeRecursively());
    testWriteFile(QFileInfo(state).path(), QFileInfo(state).fileName(), "no folder");
    const QByteArray aBefore = testReadFile(a->filePath()), bBefore = testReadFile(b->filePath());

    SaveOptions options;
    options.command = QStringLiteral("plan test");
    const SavePlan plan = SavePlan::ofItems({a, b, aAgain}, options);

    EXPECT_EQ(testReadFile(a->filePath()), aBefore);
    EXPECT_EQ(testReadFile(b->filePath()), bBefore);
    EXPECT_EQ(modified(a->filePath()), longAgo);
    EXPECT_TRUE(QFileInfo(state).isFile()) << "planning made no journal";
    EXPECT_TRUE(a->isEdited());
    // The file of two names is one photo of the plan, written once.
    ASSERT_EQ(plan.photos.size(), 2u);
    EXPECT_EQ(plan.photos[0].items, (std::vector<size_t>{0, 2}));
    EXPECT_EQ(plan.steps.size(), 3u);
    EXPECT_FALSE(plan.steps[2].photo);
    const std::vector<JournalPhoto> records = plan.journal();
    ASSERT_EQ(records.size(), 2u);
    for (const JournalPhoto& record : records) {
        ASSERT_EQ(record.spans.size(), 1u);
        const DateSpan& span = record.spans.front();
        const QByteArray onDisk = testReadFile(FileNames::decode(record.path));
        EXPECT_EQ(onDisk.mid(qsizetype(span.offset), span.oldBytes.size()), span.oldBytes);
        EXPECT_EQ(span.newBytes, QByteArray(newOriginal));
    }

    const std::vector<SaveExecution::Outcome> refused = SaveExecution::execute(plan);
    for (const SaveExecution::Outcome& outcome : refused) {
        EXPECT_EQ(outcome.result, DateWriter::Result::Failed);
        EXPECT_FALSE(outcome.reason.isEmpty());
    }
    EXPECT_EQ(testReadFile(a->filePath()), aBefore);
    EXPECT_EQ(testReadFile(b->filePath()), bBefore);

    ASSERT_TRUE(QFile::remove(state));
    ASSERT_TRUE(QDir().mkpath(state));
    EXPECT_TRUE(SaveWorker::save(plan).isEmpty());
    const auto saved = SaveJournal::standard().latest();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->command, "plan test");
    EXPECT_EQ(saved->photos, records);
    EXPECT_TRUE(saved->finished);
    for (const auto& i : {a, b, aAgain}) {
        EXPECT_FALSE(i->isEdited()) << qPrintable(i->filePath());
        EXPECT_EQ(i->imageFile()->originalDateTimeOriginalString(), newOriginal);
    }
}

// Each plan carries its own modification-time mode: plans made with
// different modes in one process, carried out in any order, each do as
// their own options say.
TEST_F(SavePlanTest, TheModificationTimeModeTravelsInThePlan)
{
    const struct {
        ModificationTime::Mode mode;
        bool keeps;
    } cases[] = {
        {ModificationTime::Mode::Keep, true},
        {ModificationTime::Mode::Now, false},
        {ModificationTime::Mode::Keep, true},
    };
    std::vector<std::pair<SavePlan, bool>> plans;
    int round = 0;
    for (const auto& c : cases) {
        const auto photo = item(QStringLiteral("m%1.jpg").arg(round++));
        photo->setDateTimeOriginalString(newOriginal);
        SaveOptions options;
        options.mtime = c.mode;
        plans.emplace_back(SavePlan::ofItems({photo}, options), c.keeps);
    }
    for (auto it = plans.rbegin(); it != plans.rend(); ++it) {
        EXPECT_TRUE(SaveWorker::save(it->first).isEmpty());
        const QString path = it->first.items.front()->filePath();
        EXPECT_EQ(modified(path) == longAgo, it->second) << qPrintable(path);
    }
}

// The one-photo window's plan is the same kind of plan: one that changes no
// byte writes nothing and asks nothing of the journal.
TEST_F(SavePlanTest, APhotoPlanThatChangesNoByteJournalsNothing)
{
    const auto photo = item("one.jpg");
    const SavePlan changed = SavePlan::ofPhoto(photo->imageFile(), {newOriginal, {}, {}}, {}, {});
    ASSERT_EQ(changed.photos.size(), 1u);
    EXPECT_TRUE(changed.photos.front().writes());
    const SavePlan unchanged = SavePlan::ofPhoto(photo->imageFile(), {originalDate, {}, editedDate}, {}, {});
    EXPECT_TRUE(unchanged.writesNothing());
    QString reason;
    EXPECT_EQ(SaveWorker::saveFile(unchanged, &reason), DateWriter::Result::Written) << qPrintable(reason);
    EXPECT_FALSE(SaveJournal::standard().latest()) << "nothing to write journals nothing";
    EXPECT_EQ(SaveWorker::saveFile(changed, &reason), DateWriter::Result::Written) << qPrintable(reason);
    EXPECT_EQ(photo->imageFile()->originalDateTimeOriginalString(), newOriginal);
    EXPECT_TRUE(SaveJournal::standard().latest());
}
// After writing, the command line checks only the written spans: the bytes
// the plan wrote are found, a span another program wrote over since is
// named as such, and a file gone cannot be read back.
TEST_F(SavePlanTest, ReadingBackComparesOnlyTheWrittenSpans)
{
    const auto photo = item("back.jpg");
    photo->setDateTimeOriginalString(newOriginal);
    const SavePlan plan = SavePlan::ofItems({photo}, {});
    ASSERT_TRUE(SaveWorker::save(plan).isEmpty());
    const SavePlan::Photo& written = plan.photos.front();
    QString reason;
    EXPECT_TRUE(SaveExecution::readBack(written, &reason)) << qPrintable(reason);

    // Bytes outside the spans are not looked at.
    QByteArray bytes = testReadFile(photo->filePath());
    bytes[bytes.size() - 3] = char(bytes[bytes.size() - 3] ^ 0x01);
    testWriteFile(dir.path(), "back.jpg", bytes);
    EXPECT_TRUE(SaveExecution::readBack(written, &reason)) << qPrintable(reason);

    const qsizetype at = testPositionOf(bytes, newOriginal);
    ASSERT_GE(at, 0);
    bytes.replace(at, 19, "2011:11:11 11:11:11");
    testWriteFile(dir.path(), "back.jpg", bytes);
    EXPECT_FALSE(SaveExecution::readBack(written, &reason));
    EXPECT_EQ(reason, DateWriter::changedFileReason());

    ASSERT_TRUE(QFile::remove(photo->filePath()));
    EXPECT_FALSE(SaveExecution::readBack(written, &reason));
    EXPECT_EQ(reason, SaveExecution::unreadableAfterWrite());
}
} // namespace
