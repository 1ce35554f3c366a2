// Files a save rewrites whole (a photo given the dates it lacks, a sidecar
// made or extended): the journal's frames of kinds 6 and 7 that keep the
// replaced pieces, read back in every detail and refused when damaged, and
// undo, completion and roll-back of such files byte for byte on disk.

#include "TestDatedPhotos.h"
#include "TestPhotoBuilder.h"
#include "TestJournalPhotos.h"

#include "formats/additions/DateAdditions.h"
#include "formats/additions/SidecarAdditions.h"
#include "journal/JournalFormat.h"
#include "journal/JournalPlan.h"
#include "journal/JournalRetention.h"
#include "journal/SaveJournal.h"
#include "formats/ImageFile.h"
#include "saving/SaveExecution.h"
#include "saving/SavePlan.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <atomic>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace chronoscribe {
namespace {

using Goal = JournalPlan::Goal;
using Found = JournalPlan::Found;

QByteArray datelessJpeg()
{
    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(qRgb(40, 120, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "JPEG", 90));
    return bytes;
}

AddedDates someDates()
{
    AddedDates dates;
    dates.set(AddedDates::DateTimeOriginal, "2023:07:14 15:02:00");
    dates.set(AddedDates::OffsetTimeOriginal, "+02:00");
    return dates;
}

// The record of the photo at the path as a save that adds the dates makes
// it, and the photo's bytes after.
JournalPhoto rewriteOf(const QString& path, QByteArray* after)
{
    const QByteArray before = testReadFile(path);
    QString reason;
    const auto splices = DateAdditions::splices(before, FileKind::Jpeg, someDates(), &reason);
    EXPECT_TRUE(splices) << qPrintable(reason);
    *after = *ByteSplices::apply(before, *splices);
    auto photo = JournalPhoto::describe(path, {}, &reason);
    EXPECT_TRUE(photo) << qPrintable(reason);
    JournalRewrite rewrite;
    rewrite.newSize = uint64_t(after->size());
    rewrite.splices = *splices;
    photo->rewrite = rewrite;
    return *photo;
}

class JournalRewriteTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString state() const { return dir.path() + QStringLiteral("/state"); }
    QString photoPath() const { return dir.path() + QStringLiteral("/scan.jpg"); }
    QString sidecarPath() const { return dir.path() + QStringLiteral("/raw.nef.xmp"); }

    uint64_t save(SaveJournal& journal, const std::vector<JournalPhoto>& photos)
    {
        const auto outcome = SaveExecution::writeJournaled(journal, QStringLiteral("set 2023:07:14 15:02:00"), photos);
        EXPECT_TRUE(outcome.finished) << qPrintable(outcome.journalReason);
        for (const auto& failure : outcome.result.failures)
            ADD_FAILURE() << qPrintable(failure.reason);
        return outcome.saveId.value_or(0);
    }

    static JournalWriter::Outcome carryOut(SaveJournal& journal, uint64_t id, Goal goal)
    {
        const auto record = journal.record(id);
        EXPECT_TRUE(record);
        return SaveExecution::applyPlan(journal, JournalPlan::make(*record, goal), QStringLiteral("undo"));
    }
};

TEST_F(JournalRewriteTest, FramesReadBackWholeInOutlineAndInSummary)
{
    testPutFile(photoPath(), datelessJpeg());
    QByteArray after;
    JournalRecord record;
    record.id = 7;
    record.timeMs = 1700000000000;
    record.command = QStringLiteral("set 2023:07:14 15:02:00");
    record.photos = testShiftedPhotos(testCopySamplePhotos(dir.path(), 1));
    record.photos.push_back(rewriteOf(photoPath(), &after));
    record.photos.push_back(JournalPhoto::ofNewFile(sidecarPath().toUtf8(), SidecarAdditions::newSidecar(someDates()),
                                                    true));
    const QByteArray file = JournalFormat::header() + JournalFormat::recordFrames(record);

    const auto whole = JournalFormat::read(file);
    ASSERT_EQ(whole.records.size(), 1u);
    EXPECT_EQ(whole.damagedFrames, 0);
    const uint64_t kept = record.photos[1].rewrite->keptBytes() + record.photos[2].rewrite->keptBytes();
    EXPECT_EQ(whole.records[0].keptBytes, kept);
    EXPECT_TRUE(whole.records[0].photos == record.photos);

    const auto outline = JournalFormat::read(file, JournalFormat::Detail::Outline);
    EXPECT_TRUE(outline.records[0].photos.empty());
    EXPECT_EQ(outline.records[0].keptBytes, kept);
    const auto summary = JournalFormat::read(file, JournalFormat::Detail::Summary);
    // The sample photo, the scan, and the raw the sidecar stands for.
    EXPECT_EQ(summary.records[0].photosCounted, 3);
    const auto one = JournalFormat::read(file, JournalFormat::Detail::Outline, 7);
    EXPECT_TRUE(one.records[0].photos == record.photos);
}

TEST_F(JournalRewriteTest, ARewriteFrameThatDoesNotAddUpIsDamage)
{
    testPutFile(photoPath(), datelessJpeg());
    QByteArray after;
    JournalRecord record;
    record.id = 3;
    record.command = QStringLiteral("set");
    record.photos.push_back(rewriteOf(photoPath(), &after));
    // A length after that the splices do not give, with a valid checksum:
    // a reader must not take it for a rewrite it could carry out.
    record.photos[0].rewrite->newSize += 1;
    const auto read = JournalFormat::read(JournalFormat::header() + JournalFormat::recordFrames(record));
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_TRUE(read.records[0].photos.empty());
    EXPECT_EQ(read.damagedFrames, 1);
    EXPECT_TRUE(read.unsettledDamage());
}

TEST_F(JournalRewriteTest, ATornRewriteFrameLeavesTheSaveWithoutIt)
{
    testPutFile(photoPath(), datelessJpeg());
    QByteArray after;
    JournalRecord record;
    record.id = 4;
    record.command = QStringLiteral("set");
    record.photos.push_back(rewriteOf(photoPath(), &after));
    const QByteArray file = JournalFormat::header() + JournalFormat::recordFrames(record);
    const auto read = JournalFormat::read(file.chopped(5));
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_TRUE(read.records[0].photos.empty());
    EXPECT_EQ(read.damagedFrames, 0);
}

TEST_F(JournalRewriteTest, UndoPutsARewrittenPhotoBackByteForByteAndRedoAgain)
{
    const QByteArray original = datelessJpeg();
    testPutFile(photoPath(), original);
    ::chmod(QFile::encodeName(photoPath()).constData(), 0640);
    QByteArray after;
    const JournalPhoto photo = rewriteOf(photoPath(), &after);
    SaveJournal journal(state());
    const uint64_t id = save(journal, {photo});
    EXPECT_TRUE(testReadFile(photoPath()) == after);
    EXPECT_GT(journal.history().front().keptBytes, 0u);

    const auto undone = carryOut(journal, id, Goal::Undo);
    EXPECT_TRUE(undone.result.failures.empty());
    EXPECT_EQ(undone.result.photosWritten, 1);
    EXPECT_TRUE(testReadFile(photoPath()) == original);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(photoPath()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec, photo.mtimeNs);

    // The undo is a save of its own, undone in turn.
    const auto redone = carryOut(journal, *undone.saveId, Goal::Undo);
    EXPECT_TRUE(redone.result.failures.empty());
    EXPECT_TRUE(testReadFile(photoPath()) == after);
    // Undoing what is already undone writes nothing.
    const auto again = carryOut(journal, *undone.saveId, Goal::Undo);
    EXPECT_EQ(again.result.photosWritten, 0);
}

TEST_F(JournalRewriteTest, CompletionAndRollBackEndOnTheirSideFromEither)
{
    const QByteArray original = datelessJpeg();
    QByteArray after;
    for (const bool written : {false, true}) {
        for (const Goal goal : {Goal::Complete, Goal::RollBack}) {
            testPutFile(photoPath(), original);
            JournalRecord record;
            record.id = 1;
            record.photos.push_back(rewriteOf(photoPath(), &after));
            if (written)
                testPutFile(photoPath(), after); // as a crash after the rename leaves it
            // testPutFile keeps the inode, as the rename would not: the side
            // is told by the bytes.
            const JournalPlan plan = JournalPlan::make(record, goal);
            ASSERT_EQ(plan.photos().size(), 1u);
            EXPECT_EQ(plan.photos()[0].found, written ? Found::New : Found::Old);
            SaveJournal journal(state() + QString::number(written) + QString::number(int(goal)));
            const auto outcome = SaveExecution::applyPlan(journal, plan, QStringLiteral("recover"));
            EXPECT_TRUE(outcome.result.failures.empty());
            EXPECT_TRUE(testReadFile(photoPath()) == (goal == Goal::Complete ? after : original))
                << written << int(goal);
        }
    }
}

TEST_F(JournalRewriteTest, APhotoChangedSinceIsLeftAlone)
{
    testPutFile(photoPath(), datelessJpeg());
    QByteArray after;
    const JournalPhoto photo = rewriteOf(photoPath(), &after);
    SaveJournal journal(state());
    const uint64_t id = save(journal, {photo});
    QByteArray edited = after;
    // A piece the rewrite put in place changed: neither side.
    const uint64_t at = photo.rewrite->newOffsets().front();
    edited[qsizetype(at)] = char(edited[qsizetype(at)] ^ 0x20);
    testPutFile(photoPath(), edited);
    const auto record = journal.record(id);
    const JournalPlan plan = JournalPlan::make(*record, Goal::Undo);
    EXPECT_EQ(plan.photos()[0].found, Found::Changed);
    EXPECT_FALSE(plan.photos()[0].write);
    EXPECT_TRUE(testReadFile(photoPath()) == edited);
}

TEST_F(JournalRewriteTest, AMadeSidecarIsRemovedByUndoAndMadeAgainByRedo)
{
    const QByteArray sidecar = SidecarAdditions::newSidecar(someDates());
    SaveJournal journal(state());
    const uint64_t id = save(journal, {JournalPhoto::ofNewFile(QFile::encodeName(sidecarPath()), sidecar, true)});
    EXPECT_TRUE(testReadFile(sidecarPath()) == sidecar);
    const auto undone = carryOut(journal, id, Goal::Undo);
    EXPECT_TRUE(undone.result.failures.empty());
    EXPECT_FALSE(QFile::exists(sidecarPath()));
    carryOut(journal, *undone.saveId, Goal::Undo);
    EXPECT_TRUE(testReadFile(sidecarPath()) == sidecar);

    // A sidecar another program made meanwhile is not replaced.
    JournalRecord record;
    record.id = 9;
    record.photos.push_back(JournalPhoto::ofNewFile(QFile::encodeName(sidecarPath()) + "2", sidecar, true));
    testPutFile(sidecarPath() + "2", "<x:xmpmeta/>");
    const JournalPlan plan = JournalPlan::make(record, Goal::Complete);
    EXPECT_EQ(plan.photos()[0].found, Found::Resized);
    EXPECT_FALSE(plan.photos()[0].write);
}

// A plan for a photo given a date it lacks (as the one-photo window gives
// one) records the photo's rewrite and nothing in place.
TEST_F(JournalRewriteTest, APlanOfADateThePhotoLacksRecordsItsRewrite)
{
    testPutFile(photoPath(), datelessJpeg());
    const auto photo = ImageFile::fromPath(photoPath());
    ASSERT_TRUE(photo);
    DateStrings dates;
    dates[Dates::Original] = QStringLiteral("1987:06:05 04:03:02");
    const SavePlan plan = SavePlan::ofPhoto(photo, dates, {}, {});
    ASSERT_EQ(plan.photos.size(), 1u);
    EXPECT_FALSE(plan.photos[0].refusal) << qPrintable(plan.photos[0].refusal.value_or(QString()));
    ASSERT_EQ(plan.photos[0].records.size(), 1u);
    EXPECT_TRUE(plan.photos[0].records[0].rewrite);
    EXPECT_EQ(plan.photos[0].added, std::vector<AddedDates::Field>{AddedDates::DateTimeOriginal});
}

// A clock never set leaves the field there with no date read from it: a date
// given for it could be neither added nor written in place, so the photo is
// refused, not told saved.
TEST_F(JournalRewriteTest, ADateForAFieldHeldAsNoDateIsRefused)
{
    testPutFile(photoPath(), testDatedJPEG("0000:00:00 00:00:00", "", "2008:07:31 10:38:11"));
    const auto photo = ImageFile::fromPath(photoPath());
    ASSERT_TRUE(photo);
    ASSERT_TRUE(photo->originalDateTimeOriginalString().isNull());
    DateStrings dates;
    dates[Dates::Original] = QStringLiteral("1987:06:05 04:03:02");
    const SavePlan plan = SavePlan::ofPhoto(photo, dates, {}, {});
    ASSERT_TRUE(plan.photos[0].refusal);
    EXPECT_TRUE(plan.photos[0].refusal->contains("DateTimeOriginal")) << qPrintable(*plan.photos[0].refusal);
    EXPECT_FALSE(plan.photos[0].writes());
}

// A save stopped part-way that writes some photos in place and gives others
// the dates they lack as a whole keeps in its record exactly the files it
// wrote: their flags follow the record as it reads back (the begun frame's
// files, then the rewritten ones), not the order of the photos. Undo after
// the stop puts back those alone, byte for byte, and leaves the others.
TEST_F(JournalRewriteTest, AStoppedSaveOfPhotosWrittenInPlaceAndWholeKeepsAndUndoesThoseWritten)
{
    const QString folder = dir.filePath(QStringLiteral("mixed"));
    QStringList paths;
    for (int i = 0; i < 6; ++i) {
        const bool dated = i % 2 == 0;
        paths << folder + QStringLiteral("/%1%2.jpg").arg(dated ? "dated" : "scan").arg(i);
        testPutFile(paths.back(), dated ? testDatedJPEG("2008:05:30 15:56:01", "2008:05:30 15:56:01",
                                                        "2008:07:31 10:38:11")
                                        : datelessJpeg());
    }
    std::map<QString, QByteArray> before;
    for (const QString& path : paths)
        before[path] = testReadFile(path);
    DateStrings dates;
    dates[Dates::Original] = QStringLiteral("1987:06:05 04:03:02");
    SaveOptions options;
    options.command = QStringLiteral("set 1987:06:05 04:03:02");

    for (const int cut : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(testing::Message() << "stopped after " << cut << " photos");
        SavePlan plan;
        plan.options = options;
        for (const QString& path : paths) {
            SavePlan one = SavePlan::ofPhoto(ImageFile::fromPath(path), dates, {}, options);
            ASSERT_EQ(one.photos.size(), 1u);
            ASSERT_TRUE(one.photos[0].writes()) << qPrintable(path);
            ASSERT_EQ(one.photos[0].records.front().rewrite.has_value(), path.contains("scan")) << qPrintable(path);
            plan.photos.push_back(std::move(one.photos[0]));
            plan.steps.push_back({path, plan.photos.size() - 1});
        }
        // The stop is seen before the next photo: set while photo `cut` is
        // begun, that photo is the last written.
        std::atomic<bool> stop = false;
        int begun = 0;
        const auto progress = [&](double, const QString&) { stop = ++begun == cut; };
        const std::vector<SaveExecution::Outcome> outcomes = SaveExecution::execute(plan, progress, {}, nullptr, &stop);
        std::set<QByteArray> written;
        for (int i = 0; i < paths.size(); ++i) {
            EXPECT_EQ(outcomes[size_t(i)].stopped, i >= cut) << i;
            EXPECT_EQ(testReadFile(paths[i]) != before[paths[i]], i < cut) << i;
            if (i < cut)
                written.insert(QFile::encodeName(paths[i]));
        }
        const std::optional<JournalRecord> record = SaveJournal::standard().latest();
        ASSERT_TRUE(record);
        EXPECT_TRUE(record->finished);
        std::set<QByteArray> kept;
        for (const JournalPhoto& photo : record->photos)
            kept.insert(photo.path);
        EXPECT_EQ(kept, written);
        EXPECT_EQ(record->photos.size(), written.size());

        SaveJournal journal = SaveJournal::standard();
        const JournalWriter::Outcome undone =
            SaveExecution::applyPlan(journal, JournalPlan::make(*record, Goal::Undo), QStringLiteral("undo"));
        EXPECT_EQ(undone.result.photosWritten, cut) << qPrintable(undone.journalReason);
        EXPECT_TRUE(undone.result.failures.empty());
        for (const QString& path : paths)
            EXPECT_EQ(testReadFile(path), before[path]) << qPrintable(path);
    }
}

// Undo and recovery make or remove nothing but XMP sidecars, whatever a
// record says.
TEST_F(JournalRewriteTest, ARecordMakingAnythingButASidecarIsNotCarriedOut)
{
    const QString profile = dir.filePath("profile");
    JournalRecord record;
    record.id = 5;
    record.photos.push_back(JournalPhoto::ofNewFile(QFile::encodeName(profile), "echo owned\n", true));
    record.photos.push_back(
        JournalPhoto::ofNewFile(QFile::encodeName(sidecarPath()), "#!/bin/sh\necho owned\n", true));
    const JournalPlan plan = JournalPlan::make(record, Goal::Complete);
    for (const auto& photo : plan.photos()) {
        EXPECT_EQ(photo.found, Found::Foreign) << photo.change.path.constData();
        EXPECT_FALSE(photo.write);
    }
    EXPECT_TRUE(plan.writes().empty());
    EXPECT_FALSE(QFile::exists(profile));
}

TEST(JournalRetentionBytes, TheOldestSavesGoOnceTheirKeptBytesPassTheBoundButNeverTheNewest)
{
    JournalRetention retention;
    retention.bytes = 1000;
    std::vector<JournalRecord> records(4);
    const int64_t now = 1700000000000;
    for (size_t i = 0; i < records.size(); ++i) {
        records[i].id = i + 1;
        records[i].timeMs = now;
        records[i].finished = true;
        records[i].keptBytes = 600;
    }
    records[2].keptBytes = 0; // an in-place save costs no kept bytes
    records[0].finished = false;
    bool forBytes = false;
    const std::vector<bool> drop = retention.droppable(records, now, &forBytes);
    // Newest first: 4 kept (600), 3 kept (no bytes), 2 would make 1200: goes; 1 is unfinished.
    EXPECT_EQ(drop, (std::vector<bool>{false, true, false, false}));
    EXPECT_TRUE(forBytes);
    retention.bytes = 100;
    records[0].finished = true;
    EXPECT_EQ(retention.droppable({records[3]}, now), std::vector<bool>{false});
}

} // namespace
} // namespace chronoscribe
