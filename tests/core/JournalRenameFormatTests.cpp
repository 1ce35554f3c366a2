// The journal's frames of saves that rename files: read back exactly in
// every detail, beside the frames of date saves, and a rename that names a
// file outside its folder taken as damage, never as a move to make.

#include "journal/JournalFormat.h"

#include <gtest/gtest.h>

using namespace chronoscribe;

namespace {
JournalRecord renameRecord(uint64_t id)
{
    JournalRecord record;
    record.id = id;
    record.timeMs = 1766070000000;
    record.command = QStringLiteral("rename --template %Y%m%d_%H%M%S");
    record.renaming = true;
    // Not UTF-8: names are whatever bytes the filesystem holds.
    record.renames = {{"/photos/caf\xe9", "IMG_0001.CR2", "20080530_155601.CR2", 0x0803, 11},
                      {"/photos/caf\xe9", "IMG_0001.JPG", "20080530_155601.JPG", 0x0803, 12},
                      {"/photos/caf\xe9", "IMG_0001.JPG.xmp", "20080530_155601.JPG.xmp", 0x0803, 13}};
    return record;
}

JournalRecord dateRecord(uint64_t id)
{
    JournalRecord record;
    record.id = id;
    record.timeMs = 1766070000001;
    record.command = QStringLiteral("shift 0:0:0 1:0:0");
    JournalPhoto photo;
    photo.path = "/photos/a.jpg";
    photo.device = 1;
    photo.inode = 2;
    photo.size = 3000;
    photo.spans = {{100, "2008:05:30 15:56:01", "2008:05:30 16:56:01"}};
    record.photos.push_back(photo);
    return record;
}

TEST(JournalRenameFrames, ReadBackBesideDateSavesInEveryDetail)
{
    JournalRecord renames = renameRecord(1);
    const JournalRecord dates = dateRecord(2);
    const QByteArray file = JournalFormat::header() + JournalFormat::recordFrames(renames) + JournalFormat::finishFrame(1)
        + JournalFormat::recordFrames(dates);
    const JournalFormat::Contents whole = JournalFormat::read(file);
    ASSERT_EQ(whole.records.size(), 2u);
    EXPECT_EQ(whole.damagedFrames, 0);
    renames.finished = true;
    EXPECT_EQ(whole.records[0], renames);
    EXPECT_EQ(whole.records[1], dates);
    EXPECT_FALSE(whole.records[1].renaming);
    EXPECT_EQ(whole.records[0].photoCount(), 2); // the raw and the JPEG; the sidecar is the JPEG's

    // An outline knows a rename without its files; a summary counts them.
    const JournalFormat::Contents outline = JournalFormat::read(file, JournalFormat::Detail::Outline);
    EXPECT_TRUE(outline.records[0].renaming && outline.records[0].renames.empty());
    const JournalFormat::Contents summary = JournalFormat::read(file, JournalFormat::Detail::Summary);
    EXPECT_EQ(summary.records[0].photoCount(), 2);
    EXPECT_EQ(summary.records[1].photoCount(), 1);
}

// A checksum that holds does not make a forged move one to make: a name with
// "/" or a "..", or an empty folder, makes the frame damage.
TEST(JournalRenameFrames, ANameThatLeavesItsFolderIsDamage)
{
    const std::vector<std::pair<QByteArray, QByteArray>> bad = {
        {"/photos", "../etc/passwd"},      {"/photos", ".."}, {"/photos", ""}, {"", "a.jpg"}, {"photos", "a.jpg"},
        {"/photos", QByteArray("a\0b", 3)}};
    for (const auto& [folder, to] : bad) {
        SCOPED_TRACE(to.constData());
        JournalRecord record = renameRecord(1);
        record.renames[1].folder = folder;
        record.renames[1].to = to;
        const QByteArray file = JournalFormat::header() + JournalFormat::recordFrames(record)
            + JournalFormat::recordFrames(dateRecord(2));
        const JournalFormat::Contents contents = JournalFormat::read(file);
        ASSERT_EQ(contents.records.size(), 1u);
        EXPECT_EQ(contents.records[0].id, 2u);
        EXPECT_EQ(contents.damagedFrames, 1);
    }
}
} // namespace
