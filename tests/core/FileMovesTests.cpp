// Renames after dates carried out and undone, never replacing a file.

#include "TestDatedPhotos.h"
#include "TestPhotoBuilder.h"

#include "disk/DiskCalls.h"
#include "disk/FileMoves.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace chronoscribe {
namespace {

// Hidden files are listed too, so a leftover with a leading dot would show up, and sorting by name
// gives the lists a fixed order to compare.
QStringList namesIn(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

TEST(FileMoves, CarriedOutAndUndoneInOrder)
{
    // Each file holds its own first name as content, so a later read tells which file sits under a
    // name.
    QTemporaryDir dir;
    for (const char* name : {"IMG_1.CR2", "IMG_1.JPG", "IMG_1.CR2.xmp"})
        testWriteFile(dir.path(), name, name);
    const std::vector<RenamePlanner::Move> moves = {
        {"IMG_1.CR2", "150200.CR2"}, {"IMG_1.JPG", "150200.JPG"}, {"IMG_1.CR2.xmp", "150200.CR2.xmp"}};
    const auto done = FileMoves::moveAll(dir.path(), moves);
    EXPECT_EQ(done.done, 3);
    EXPECT_TRUE(done.confirmed) << done.reason.toStdString();
    EXPECT_EQ(namesIn(dir), (QStringList{"150200.CR2", "150200.CR2.xmp", "150200.JPG"}));
    EXPECT_EQ(testReadFile(dir.filePath("150200.JPG")), "IMG_1.JPG");

    // undoOf takes the number of moves carried out, so that only those are turned back.
    const auto undone = FileMoves::moveAll(dir.path(), FileMoves::undoOf(moves, done.done));
    EXPECT_EQ(undone.done, 3);
    EXPECT_EQ(namesIn(dir), (QStringList{"IMG_1.CR2", "IMG_1.CR2.xmp", "IMG_1.JPG"}));
}

TEST(FileMoves, ANameTakenMeanwhileStopsTheMovesAndKeepsItsFile)
{
    QTemporaryDir dir;
    for (const char* name : {"a.jpg", "b.jpg", "150201.jpg"})
        testWriteFile(dir.path(), name, name);
    const std::vector<RenamePlanner::Move> moves = {{"a.jpg", "150200.jpg"}, {"b.jpg", "150201.jpg"}};
    // The first target is free and the second exists. The move already made is not taken back, and
    // a done of 1 lets the caller undo just that one.
    const auto outcome = FileMoves::moveAll(dir.path(), moves);
    EXPECT_EQ(outcome.done, 1);
    EXPECT_TRUE(outcome.reason.contains("b.jpg")) << outcome.reason.toStdString();
    EXPECT_EQ(testReadFile(dir.filePath("150201.jpg")), "150201.jpg");
    EXPECT_EQ(testReadFile(dir.filePath("b.jpg")), "b.jpg");
    EXPECT_EQ(FileMoves::undoOf(moves, outcome.done), (std::vector<RenamePlanner::Move>{{"150200.jpg", "a.jpg"}}));
}

TEST(FileMoves, NamesThatWouldLeaveTheFolderAreRefused)
{
    QTemporaryDir dir;
    testWriteFile(dir.path(), "a.jpg", "a");
    // Three targets and one source point outside the folder or below it. Each runs alone, so one
    // refusal cannot hide another.
    for (const RenamePlanner::Move& move : std::vector<RenamePlanner::Move>{
             {"a.jpg", "../a.jpg"}, {"a.jpg", "sub/a.jpg"}, {"a.jpg", ".."}, {"../x", "a.jpg"}}) {
        const auto outcome = FileMoves::moveAll(dir.path(), {move});
        EXPECT_EQ(outcome.done, 0) << move.to.toStdString();
        EXPECT_FALSE(outcome.reason.isEmpty());
    }
    EXPECT_EQ(namesIn(dir), QStringList{"a.jpg"});
}

TEST(FileMoves, AFailedFlushOfTheFolderIsSaid)
{
    QTemporaryDir dir;
    testWriteFile(dir.path(), "a.jpg", "a");
    // moveAll takes no disk calls as a parameter, so the replacement goes into the shared table.
    // It fails as a system call does, with -1 and errno.
    DiskCalls::current().fdatasync = [](int) {
        errno = EIO;
        return -1;
    };
    const auto outcome = FileMoves::moveAll(dir.path(), {{"a.jpg", "b.jpg"}});
    // Put back before the checks, so later tests run with the real calls whatever these find.
    DiskCalls::current() = DiskCalls::system();
    // The rename itself has taken place; what is missing is the assurance that it reached the
    // disk, so done and confirmed must be read apart.
    EXPECT_EQ(outcome.done, 1);
    EXPECT_FALSE(outcome.confirmed);
    EXPECT_TRUE(outcome.reason.contains("flushed")) << outcome.reason.toStdString();
}

// A file system without a rename that never replaces (EINVAL for the flag):
// no rename is made that might replace, and the reason says why.
TEST(FileMoves, AFileSystemWithoutANoReplaceRenameIsSaidAndNothingMoves)
{
    QTemporaryDir dir;
    testWriteFile(dir.path(), "a.jpg", "a");
    // Failing this call also shows that moveAll does not turn to another kind of rename, since
    // a.jpg must still be there at the end.
    DiskCalls::current().renameat2 = [](int, const char*, int, const char*, unsigned) {
        errno = EINVAL;
        return -1;
    };
    const auto outcome = FileMoves::moveAll(dir.path(), {{"a.jpg", "b.jpg"}});
    DiskCalls::current() = DiskCalls::system();
    EXPECT_EQ(outcome.done, 0);
    EXPECT_TRUE(outcome.reason.endsWith("its file system cannot rename without the risk of replacing a file"))
        << outcome.reason.toStdString();
    EXPECT_EQ(namesIn(dir), QStringList{"a.jpg"});
}

} // namespace
} // namespace chronoscribe
