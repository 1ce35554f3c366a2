// Cancel on the sheet of a save of several photos: the save stops after the
// photo being written, every photo is wholly old or wholly new, the journal
// keeps the photos written alone (so the command line's history and undo
// see just those), and the window keeps the others unsaved.

#include "SavingTest.h"

#include "disk/DiskCalls.h"
#include "journal/SaveJournal.h"
#include "TestProcess.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProgressDialog>

#include <atomic>
#include <cerrno>

using namespace chronoscribe;

namespace {
// The disk's writes of dates (19 bytes each; the journal's appends are
// longer), counted; at one of them Cancel is clicked on the sheet, and
// that write may fail.
struct CancellingDisk {
    static inline std::atomic<int> dateWrites = 0;
    static inline int cancelAt = 0;
    static inline bool failThatWrite = false;
    static inline bool sheetStayed = false; // after the click, while the photo is still being written

    static void clickCancel()
    {
        for (QWidget* widget : QApplication::allWidgets()) {
            auto* sheet = qobject_cast<QProgressDialog*>(widget);
            if (sheet && sheet->objectName() == QLatin1String("saveProgress") && sheet->isVisible()) {
                sheet->findChild<QPushButton*>()->click();
                sheetStayed = sheet->isVisible() && !sheet->findChild<QPushButton*>()->isEnabled();
            }
        }
    }
    static ssize_t pwrite(int fd, const void* bytes, size_t length, off_t offset)
    {
        if (length == 19 && ++dateWrites == cancelAt) {
            // The window's thread takes the click while this write waits.
            QMetaObject::invokeMethod(qApp, &CancellingDisk::clickCancel, Qt::BlockingQueuedConnection);
            if (failThatWrite) {
                errno = EIO;
                return -1;
            }
        }
        return DiskCalls::system().pwrite(fd, bytes, length, offset);
    }
    CancellingDisk(int at, bool fail)
    {
        dateWrites = 0;
        sheetStayed = false;
        cancelAt = at;
        failThatWrite = fail;
        DiskCalls::current().pwrite = &CancellingDisk::pwrite;
    }
    ~CancellingDisk() { DiskCalls::current() = DiskCalls::system(); }
};

TestProcessText cli(const QStringList& arguments)
{
    return testRunProcess(QStringLiteral(CHS_CLI_PATH), arguments);
}
}

// Stopped at the first, a middle and the last photo, with few photos (each
// flushed on its own) and many (flushed together), and once with the write
// of the photo being written failing as Cancel is clicked.
TEST_F(SavingTest, CancelStopsAfterThePhotoBeingWrittenAndTheJournalKeepsThoseWritten)
{
    struct Case {
        int photos, cancelAt;
        bool failing;
    };
    for (const Case c : {Case{5, 1, false}, Case{5, 3, false}, Case{5, 5, false}, Case{40, 17, false},
                         Case{5, 3, true}}) {
        SCOPED_TRACE(testing::Message() << c.photos << " photos, cancel at " << c.cancelAt
                                        << (c.failing ? ", that write failing" : ""));
        static int run = 0;
        QStringList paths;
        ++run;
        for (int i = 0; i < c.photos; ++i)
            paths << writeTestPhoto(dir(), QStringLiteral("c%1/p%2.jpg").arg(run).arg(i), "2020:05:06 07:08:09", {},
                                    "2021:01:01 00:00:00");
        std::map<QString, QByteArray> before;
        for (const QString& path : paths)
            before[path] = bytesOf(path);
        MultiPhotoWindow* document = openAndWait(paths);
        ASSERT_NE(document, nullptr);
        shiftOneYear(document);
        QStringList order;
        for (const auto& item : document->itemDocuments())
            order << item->filePath();
        const int written = c.failing ? c.cancelAt - 1 : c.cancelAt;
        {
            CancellingDisk disk(c.cancelAt, c.failing);
            ModalAnswer alert(QStringLiteral("OK"));
            ASSERT_TRUE(saveAndWait(document, true));
            EXPECT_TRUE(CancellingDisk::sheetStayed) << "the sheet keeps the window from the photos until the end";
            // Cancelled while the last photo was written, the save had ended.
            ASSERT_EQ(alert.answered(), written < c.photos);
            if (written < c.photos) {
                EXPECT_EQ(alert.text(), "The save was stopped.");
                EXPECT_TRUE(alert.informativeText().startsWith(written == 1 ? QStringLiteral("1 photo was saved")
                                                                            : QStringLiteral("%1 photos were saved")
                                                                                  .arg(written)))
                    << qPrintable(alert.informativeText());
                EXPECT_TRUE(alert.informativeText().contains("Saved Changes")) << qPrintable(alert.informativeText());
            }
        }
        for (int i = 0; i < order.size(); ++i) {
            const bool isNew = i < written;
            EXPECT_EQ(originalOnDisk(order[i]), isNew ? "2021:05:06 07:08:09" : "2020:05:06 07:08:09") << i;
            if (!isNew)
                EXPECT_EQ(bytesOf(order[i]), before[order[i]]) << i;
            EXPECT_EQ(itemAt(document, order[i])->isEdited(), !isNew) << i;
        }
        EXPECT_EQ(document->editedFileCount(), c.photos - written);

        const auto record = SaveJournal::standard().latest();
        ASSERT_TRUE(record);
        EXPECT_TRUE(record->finished);
        EXPECT_EQ(record->photoCount(), written);
        const TestProcessText history = cli({"history", "--json"});
        ASSERT_EQ(history.status, 0) << qPrintable(history.err);
        const QJsonObject save = QJsonDocument::fromJson(history.out.toUtf8()).array().at(0).toObject();
        EXPECT_EQ(save["photos"].toInt(), written);
        EXPECT_TRUE(save["finished"].toBool());
        const TestProcessText undo = cli({"undo"});
        EXPECT_EQ(undo.status, 0) << qPrintable(undo.err);
        for (const QString& path : paths)
            EXPECT_EQ(bytesOf(path), before[path]) << qPrintable(path);
    }
}
