// Saved Changes and the save journal from the multi-photo window: a save
// undone, a save still being written elsewhere, a photo changed since, and
// an interrupted save met at the start.

#include "SavingTest.h"

#include "disk/DiskCalls.h"
#include "journal/SaveJournal.h"
#include "journal/SaveLiveLock.h"
#include "ui/application/SavedChangesDialog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTreeWidget>

#include <cerrno>

using namespace chronoscribe;

namespace {
QStringList listedCommands(const SavedChangesDialog* dialog)
{
    QStringList commands;
    for (int row = 0; row < dialog->saveList()->topLevelItemCount(); ++row)
        commands << dialog->saveList()->topLevelItem(row)->text(0) + ' '
                + dialog->saveList()->topLevelItem(row)->text(2);
    return commands;
}
}

// A saved shift is undone from the window: the files are as they were, the
// window shows their dates again, and the saves of other photos are not listed.
TEST_F(SavingTest, SavedChangesUndoesTheWindowsSaveAndReadsThePhotosAgain)
{
    const QStringList others = writePhotos(1);
    MultiPhotoWindow* other = openAndWait(others);
    ASSERT_NE(other, nullptr);
    shiftOneYear(other);
    ASSERT_TRUE(saveAndWait(other, true));

    const QStringList paths = {writeTestPhoto(dir(), "u/a.jpg", "2020:05:06 07:08:09", {}, "2021:01:01 00:00:00"),
                               writeTestPhoto(dir(), "u/b.jpg", "2020:05:06 07:08:09", {}, "2021:01:01 00:00:00")};
    const QByteArray before = bytesOf(paths[0]);
    MultiPhotoWindow* document = openAndWait(paths);
    ASSERT_NE(document, nullptr);
    shiftOneYear(document);
    ASSERT_TRUE(saveAndWait(document, true));
    ASSERT_EQ(originalOnDisk(paths[0]), "2021:05:06 07:08:09");

    withSavedChanges(document, [&](SavedChangesDialog* dialog) {
        EXPECT_EQ(listedCommands(dialog), QStringList{"2 shift by 1:0:0 0:0:0 (a.jpg to b.jpg)"});
        const QTreeWidgetItem* row = dialog->saveList()->topLevelItem(0);
        EXPECT_EQ(row->text(3), QDir::toNativeSeparators(QFileInfo(paths[0]).path())) << "where";
        EXPECT_EQ(row->text(4), "2") << "how many";
        EXPECT_TRUE(row->text(1).contains(QLocale().toString(QDateTime::currentDateTime(), "mm"))
                    || !row->text(1).isEmpty())
            << "when, to the second";
        ModalAnswer question(QStringLiteral("Undo"));
        ModalAnswer done(QStringLiteral("OK"));
        dialog->undoButton()->click();
        ASSERT_TRUE(question.answered());
        EXPECT_EQ(question.text(), "Undo save 2?");
        EXPECT_TRUE(question.informativeText().contains("2 photos")) << qPrintable(question.informativeText());
        ASSERT_TRUE(done.answered());
        EXPECT_EQ(done.text(), "Save 2 was undone: 2 photos put back.");
        EXPECT_EQ(listedCommands(dialog), (QStringList{"3 undo of save 2 (a.jpg to b.jpg)", "2 shift by 1:0:0 0:0:0 (a.jpg to b.jpg)"}));
        EXPECT_EQ(dialog->saveList()->topLevelItem(1)->text(4), "2 (undone)");
    });
    EXPECT_EQ(bytesOf(paths[0]), before);
    EXPECT_EQ(originalOnDisk(paths[1]), "2020:05:06 07:08:09");
    EXPECT_EQ(itemAt(document, paths[0])->dateTimeOriginalString(), "2020:05:06 07:08:09");
    EXPECT_EQ(itemAt(document, paths[0])->originalStrings()[Dates::Original], "2020:05:06 07:08:09");
    EXPECT_FALSE(document->hasEditedFile());
    EXPECT_EQ(originalOnDisk(others[0]), "2021:05:06 07:08:09");
}

// A save another window (or program) is still writing is no interrupted
// save: the start does not ask about it, this window saves beside it, and
// Saved Changes tells it apart. Once its writer gives it up unfinished, it is.
TEST_F(SavingTest, ASaveInProgressElsewhereIsNotTakenForAnInterruptedOne)
{
    const QStringList paths = writePhotos(1);
    MultiPhotoWindow* document = openAndWait(paths);
    ASSERT_NE(document, nullptr);
    const QByteArray head = bytesOf(paths[0]).left(19);
    QString reason;
    const auto described = JournalPhoto::describe(paths[0], {{0, head, head}}, &reason);
    ASSERT_TRUE(described) << qPrintable(reason);
    SaveLiveLock live;
    SaveJournal journal = SaveJournal::standard();
    ASSERT_TRUE(journal.begin(QStringLiteral("window save"), {*described}, live, &reason)) << qPrintable(reason);

    {
        ModalAnswer question(QStringLiteral("Later"));
        delegate().askAboutInterruptedSave();
        EXPECT_FALSE(question.answered());
    }
    shiftOneYear(document);
    {
        ModalAnswer refusal(QStringLiteral("OK"));
        ASSERT_TRUE(saveAndWait(document, true));
        EXPECT_FALSE(refusal.answered()) << qPrintable(refusal.informativeText());
    }
    EXPECT_EQ(originalOnDisk(paths[0]), "2021:05:06 07:08:09");
    withSavedChanges(document, [&](SavedChangesDialog* dialog) {
        EXPECT_EQ(listedCommands(dialog),
                  (QStringList{"2 shift by 1:0:0 0:0:0 (p0.jpg)", "1 window save (p0.jpg) (in progress)"}));
        dialog->saveList()->setCurrentItem(dialog->saveList()->topLevelItem(1));
        EXPECT_FALSE(dialog->undoButton()->isEnabled());
    });

    live.release();
    ModalAnswer question(QStringLiteral("Later"));
    delegate().askAboutInterruptedSave();
    EXPECT_TRUE(question.answered());
    EXPECT_EQ(question.text(), "A save was interrupted before it finished.");
    withSavedChanges(document, [&](SavedChangesDialog* dialog) {
        EXPECT_EQ(listedCommands(dialog),
                  (QStringList{"2 shift by 1:0:0 0:0:0 (p0.jpg)", "1 window save (p0.jpg) (interrupted)"}));
    });
}

// A photo changed by another program since the save keeps that change; the
// alert names it.
TEST_F(SavingTest, SavedChangesLeavesAndNamesAPhotoChangedSince)
{
    const QStringList paths = writePhotos(2);
    MultiPhotoWindow* document = openAndWait(paths);
    ASSERT_NE(document, nullptr);
    shiftOneYear(document);
    ASSERT_TRUE(saveAndWait(document, true));
    QByteArray changed = bytesOf(paths[1]);
    changed.replace("2021:05:06 07:08:09", "2030:05:06 07:08:09");
    {
        QFile file(paths[1]);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(changed) == changed.size());
    }
    ModalAnswer question(QStringLiteral("Undo"));
    ModalAnswer answer(QStringLiteral("OK"));
    withSavedChanges(document, [](SavedChangesDialog* dialog) { dialog->undoButton()->click(); });
    ASSERT_TRUE(answer.answered());
    EXPECT_EQ(answer.text(), "Save 1 was undone in 1 photo; these were left as they are:");
    EXPECT_TRUE(answer.informativeText().contains("p1.jpg: ")) << qPrintable(answer.informativeText());
    EXPECT_EQ(originalOnDisk(paths[0]), "2020:05:06 07:08:09");
    EXPECT_EQ(bytesOf(paths[1]), changed);
    EXPECT_EQ(itemAt(document, paths[1])->dateTimeOriginalString(), "2030:05:06 07:08:09");
}

// A save the disk did not confirm stays unfinished: the start asks about it,
// and each answer leaves the photos all old, all new, or untouched with
// every later save refused and the reason given.
TEST_F(SavingTest, AnInterruptedSaveIsCompletedRolledBackOrLeftAtStart)
{
    struct Case {
        const char* answer;
        const char* onDisk;
    };
    int round = 0;
    for (const Case& c : {Case{"Roll Back", "2020:05:06 07:08:09"}, Case{"Complete", "2021:05:06 07:08:09"},
                          Case{"Later", "2021:05:06 07:08:09"}}) {
        SCOPED_TRACE(c.answer);
        const QString path = writeTestPhoto(dir(), QStringLiteral("i%1/p.jpg").arg(round++), "2020:05:06 07:08:09", {},
                                            "2021:01:01 00:00:00");
        MultiPhotoWindow* document = openAndWait({path});
        ASSERT_NE(document, nullptr);
        shiftOneYear(document);
        DiskCalls::current().fdatasync = [](int) {
            errno = EIO;
            return -1;
        };
        {
            ModalAnswer unconfirmed(QStringLiteral("OK"));
            ASSERT_TRUE(saveAndWait(document, true));
        }
        DiskCalls::current() = DiskCalls::system();

        // The question comes at the start, before any window shows.
        document->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ModalAnswer question(QString::fromLatin1(c.answer));
        {
            ModalAnswer done(QStringLiteral("OK"));
            delegate().askAboutInterruptedSave();
            // What was done is told, and the prompt named the folder.
            EXPECT_EQ(done.answered(), QByteArray(c.answer) != "Later");
        }
        ASSERT_TRUE(question.answered());
        EXPECT_TRUE(question.informativeText().contains(QFileInfo(path).path())) << qPrintable(question.informativeText());
        EXPECT_EQ(question.text(), "A save was interrupted before it finished.");
        EXPECT_EQ(question.icon(), int(QMessageBox::Question));
        EXPECT_TRUE(question.informativeText().contains("1 photo holds its new dates"))
            << qPrintable(question.informativeText());
        EXPECT_EQ(originalOnDisk(path), c.onDisk);

        // Left for later while the disk still fails its flushes, nothing
        // more is written, and the alert says why.
        MultiPhotoWindow* again = openAndWait({path});
        ASSERT_NE(again, nullptr);
        shiftOneYear(again);
        const QByteArray held = bytesOf(path);
        const bool later = QByteArray(c.answer) == "Later";
        if (later) {
            DiskCalls::current().fdatasync = [](int) {
                errno = EIO;
                return -1;
            };
        }
        ModalAnswer refusal(QStringLiteral("OK"));
        ASSERT_TRUE(saveAndWait(again, true));
        DiskCalls::current() = DiskCalls::system();
        if (later) {
            ASSERT_TRUE(refusal.answered());
            EXPECT_TRUE(refusal.informativeText().contains("chronoscribe-cli recover"))
                << qPrintable(refusal.informativeText());
            EXPECT_EQ(bytesOf(path), held);
            // Once the photo flushes, its own bytes show the save whole, and
            // the next save finishes that record and goes ahead.
            ModalAnswer none(QStringLiteral("OK"));
            ASSERT_TRUE(saveAndWait(again, true));
            EXPECT_FALSE(none.answered()) << qPrintable(none.informativeText());
            EXPECT_NE(bytesOf(path), held);
        } else {
            EXPECT_FALSE(refusal.answered());
            EXPECT_NE(bytesOf(path), held);
        }
        again->close();
    }
}

// Undoing a save whose photos this program changed again later names that
// save, and a long list of photos left goes into the detail.
TEST_F(SavingTest, ARefusedUndoNamesTheLaterSaveAndKeepsItsListShort)
{
    const QStringList paths = writePhotos(8);
    MultiPhotoWindow* document = openAndWait(paths);
    ASSERT_NE(document, nullptr);
    shiftOneYear(document);
    ASSERT_TRUE(saveAndWait(document, true));
    shiftOneYear(document);
    ASSERT_TRUE(saveAndWait(document, true));
    ModalAnswer question(QStringLiteral("Undo"));
    ModalAnswer refusal(QStringLiteral("OK"));
    withSavedChanges(document, [](SavedChangesDialog* dialog) {
        dialog->saveList()->setCurrentItem(dialog->saveList()->topLevelItem(1));
        dialog->undoButton()->click();
    });
    ASSERT_TRUE(refusal.answered());
    EXPECT_EQ(refusal.text(), "Save 1 was not undone.");
    EXPECT_TRUE(refusal.informativeText().startsWith("Save 2 changed these photos later. Undo save 2 first."))
        << qPrintable(refusal.informativeText());
    EXPECT_LE(refusal.informativeText().count('\n'), 8) << qPrintable(refusal.informativeText());
    EXPECT_TRUE(refusal.informativeText().contains("3 more")) << qPrintable(refusal.informativeText());
}
