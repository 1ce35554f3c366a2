/*
 * Puts edited photos through closing a window, quitting and the end of a session, and checks which
 * question comes up, what its answer does to the window and what is in the files afterwards. Each
 * test writes its own photos, opens them and answers the questions through ModalAnswer objects.
 * The outcome is read from the controller's list of open documents, from the
 * applicationShouldTerminate signal and from the dates parsed again from disk. Where a save or a
 * close goes on in the event loop, the tests wait for a condition before they check.
 */
#include "UITestSupport.h"

#include "formats/ImageFile.h"
#include "ui/multiphoto/PhotoTableModel.h"
#include "ui/multiphoto/PhotoTableView.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace chronoscribe;

namespace {
class ClosingTest : public UITest {
protected:
    // Leaves a window whose photos are all edited and not saved: every file still says 2020:05:06
    // while the window holds 2020:05:07. The files are named p0.jpg, p1.jpg and so on, so two
    // calls in one test need different folders. Returns null if the window did not open.
    MultiPhotoWindow* openEdited(const QString& folder, int count)
    {
        QStringList paths;
        for (int i = 0; i < count; ++i)
            paths << writeTestPhoto(dir(), QStringLiteral("%1/p%2.jpg").arg(folder).arg(i), "2020:05:06 07:08:09");
        MultiPhotoWindow* document = openAndWait(paths);
        if (!document)
            return nullptr;
        // The field takes a shift and not a date: a 1 here turns 6 May into 7 May once the Apply
        // button is clicked.
        typeInto(control<QLineEdit>(document, "dayField"), "1");
        QTest::mouseClick(control<QPushButton>(document, "applyButton"), Qt::LeftButton);
        return document;
    }
    // Parses the file anew, so the result is what was written and not the value edited in the
    // window. A file that cannot be read gives a null string, which matches none of the dates
    // expected here.
    static QString onDisk(const QString& path)
    {
        auto photo = ImageFile::fromPath(path);
        return photo ? photo->originalDateTimeOriginalString() : QString();
    }
    // Only looks the pointer up in the list and does not read the document, so it can be asked
    // about a window that has closed.
    bool isOpen(MultiPhotoWindow* document) { return controller().documents().contains(document); }
};

TEST_F(ClosingTest, ClosingAnUneditedWindowAsksNothing)
{
    const QString a = writeTestPhoto(dir(), "a.jpg", "2020:05:06 07:08:09");
    MultiPhotoWindow* document = openAndWait({a});
    ASSERT_NE(document, nullptr);
    document->window()->close();
    // Checked without a wait: an unedited window has to be off the list by the time close()
    // returns.
    EXPECT_FALSE(isOpen(document));
}

TEST_F(ClosingTest, ClosingWithUnsavedPhotosIsAnsweredByTheSheet)
{
    // The expected date is that of the first photo. Only Save may move it from 6 May to 7 May.
    struct Case {
        const char* button;
        bool staysOpen;
        const char* onDisk;
    } cases[] = {{"Cancel", true, "2020:05:06 07:08:09"},
                 {"Don't Save", false, "2020:05:06 07:08:09"},
                 {"Save", false, "2020:05:07 07:08:09"}};
    int folder = 0;
    for (const Case& c : cases) {
        MultiPhotoWindow* document = openEdited(QStringLiteral("c%1").arg(folder++), 3);
        ASSERT_NE(document, nullptr);
        // Fetched before closing, as the document may be gone when the file is checked.
        const QString path = document->itemDocuments().front()->filePath();
        ModalAnswer answer(c.button);
        document->window()->close();
        ASSERT_TRUE(waitUntil([&] { return answer.answered(); })) << c.button;
        EXPECT_EQ(answer.text(), "There are 3 photos with unsaved changes. Do you want to save them before closing?");
        EXPECT_EQ(answer.informativeText(), "Your changes will be lost if you don't save them.");
        // Lets a running save end first. The order of the two conditions matters: isSaving() is
        // called only while the document is still listed.
        waitUntil([&] { return !isOpen(document) || !document->isSaving(); });
        // After Cancel this condition should stay false, so the wait is short and just gives a
        // wrong, late close time to show. The other answers return as soon as the window is gone
        // and may take much longer.
        waitUntil([&] { return !isOpen(document); }, c.staysOpen ? 200 : 60000);
        EXPECT_EQ(isOpen(document), c.staysOpen) << c.button;
        EXPECT_EQ(onDisk(path), c.onDisk) << c.button;
        if (c.staysOpen) {
            // Dropping the edits lets the second close go through without a question, so no window
            // is left over for the next case.
            document->restoreAllFiles();
            document->window()->close();
            EXPECT_FALSE(isOpen(document));
        }
    }
}

TEST_F(ClosingTest, OneEditedPhotoIsNamedInTheQuestion)
{
    // With a single edited photo the question gives its file name, p0.jpg, in place of a count.
    MultiPhotoWindow* document = openEdited("one", 1);
    ASSERT_NE(document, nullptr);
    ModalAnswer answer("Don't Save");
    document->window()->close();
    ASSERT_TRUE(waitUntil([&] { return answer.answered(); }));
    EXPECT_EQ(answer.text(), "Do you want to save the changes made to \u201Cp0.jpg\u201D?");
}

TEST_F(ClosingTest, QuittingReviewsEveryEditedWindowNewestFirst)
{
    MultiPhotoWindow* older = openEdited("older", 2);
    MultiPhotoWindow* newer = openEdited("newer", 2);
    ASSERT_NE(older, nullptr);
    ASSERT_NE(newer, nullptr);
    // Both paths are taken now because the newer window closes during the first quit.
    const QString olderPath = older->itemDocuments().front()->filePath();
    const QString newerPath = newer->itemDocuments().front()->filePath();
    QSignalSpy terminate(&delegate(), &AppController::applicationShouldTerminate);

    // Save the newer one, then cancel at the older one: the quit stops, the
    // save stays done.
    {
        ModalAnswer save("Save");
        delegate().terminate();
        ASSERT_TRUE(waitUntil([&] { return save.answered(); }));
        // Created only once Save has been given, so that Cancel can go to no question but the next
        // one, the older window's. The long limit leaves time for the newer window's save, which
        // comes in between.
        ModalAnswer cancel("Cancel", 60000);
        ASSERT_TRUE(waitUntil([&] { return cancel.answered(); }, 60000));
        EXPECT_TRUE(waitUntil([&] { return !isOpen(newer); }, 60000));
    }
    EXPECT_TRUE(terminate.isEmpty());
    EXPECT_TRUE(isOpen(older));
    // The saved file moved to 7 May and stays so although the quit was cancelled; the older one
    // still has its first date.
    EXPECT_EQ(onDisk(newerPath), "2020:05:07 07:08:09");
    EXPECT_EQ(onDisk(olderPath), "2020:05:06 07:08:09");

    // Don't Save at the last one lets the application end, nothing written.
    ModalAnswer dontSave("Don't Save");
    // Only the older window is left, so this quit has a single question to ask.
    delegate().terminate();
    ASSERT_TRUE(waitUntil([&] { return dontSave.answered(); }));
    EXPECT_TRUE(waitUntil([&] { return !terminate.isEmpty(); }));
    EXPECT_EQ(onDisk(olderPath), "2020:05:06 07:08:09");
}

// Closing after a save that could not write every file would lose the dates
// that were not written: the window stays, and a quit stops.
TEST_F(ClosingTest, ASaveThatFailsKeepsTheWindowAndStopsTheQuit)
{
    MultiPhotoWindow* document = openEdited("fail", 2);
    ASSERT_NE(document, nullptr);
    const QString kept = document->itemDocuments().front()->filePath();
    // With its file gone the last photo cannot be saved, while the first still can. That gives a
    // save which succeeds in part.
    ASSERT_TRUE(QFile::remove(document->itemDocuments().back()->filePath()));
    QSignalSpy terminate(&delegate(), &AppController::applicationShouldTerminate);
    // Both answers wait before the quit starts: the failure alert may come
    // up while terminate() is still running its review.
    ModalAnswer save("Save");
    ModalAnswer ok("OK");
    delegate().terminate();
    ASSERT_TRUE(waitUntil([&] { return save.answered(); }));
    ASSERT_TRUE(waitUntil([&] { return ok.answered(); }));
    // The next checks are that nothing happened, so a late close or termination gets a moment to
    // show itself first.
    QTest::qWait(50);
    EXPECT_TRUE(isOpen(document));
    EXPECT_TRUE(terminate.isEmpty());
    EXPECT_FALSE(delegate().isTerminating());
    EXPECT_EQ(onDisk(kept), "2020:05:07 07:08:09");
    // Two photos were edited. The one written no longer counts, the failed one does, which leaves
    // 1.
    EXPECT_EQ(document->editedFileCount(), 1u);
}

TEST_F(ClosingTest, QuittingWithNothingUnsavedEndsAtOnce)
{
    const QString a = writeTestPhoto(dir(), "a.jpg", "2020:05:06 07:08:09");
    ASSERT_NE(openAndWait({a}), nullptr);
    QSignalSpy terminate(&delegate(), &AppController::applicationShouldTerminate);
    delegate().terminate();
    // No wait here either: with nothing to ask, terminate() must have signalled exactly once and
    // closed the window before it returns.
    EXPECT_EQ(terminate.size(), 1);
    EXPECT_TRUE(controller().documents().isEmpty());
}
// A window whose question is already open when Quit comes answers for the
// quit with it: its Cancel stops the quit, and the next Quit asks again.
TEST_F(ClosingTest, QuitKeepsWorkingAfterACancelInAnotherWindowsQuestion)
{
    // The two windows have different numbers of edited photos, 2 and 3, so the text of a question
    // tells which window asks it.
    MultiPhotoWindow* older = openEdited("asked", 2);
    MultiPhotoWindow* newer = openEdited("quit", 3);
    ASSERT_NE(older, nullptr);
    ASSERT_NE(newer, nullptr);
    // No ModalAnswer exists yet, so this question stays open while the quit begins.
    older->window()->close();
    ASSERT_NE(older->askToSaveAndQuitAppSheet(), nullptr);
    QSignalSpy terminate(&delegate(), &AppController::applicationShouldTerminate);
    {
        ModalAnswer dontSave("Don't Save");
        delegate().terminate();
        ASSERT_TRUE(waitUntil([&] { return dontSave.answered(); }));
        EXPECT_EQ(dontSave.text(), "There are 3 photos with unsaved changes. Do you want to save them before closing?");
    }
    {
        // This answers the question that close() opened before the quit, as its count of 2 shows.
        ModalAnswer cancel("Cancel");
        ASSERT_TRUE(waitUntil([&] { return cancel.answered(); }));
        EXPECT_EQ(cancel.text(), "There are 2 photos with unsaved changes. Do you want to save them before closing?");
    }
    // The cancel has to take back the terminating state as well, even though it was given in a
    // sheet the quit did not open.
    EXPECT_TRUE(waitUntil([&] { return !delegate().isTerminating(); }, 1000));
    EXPECT_TRUE(terminate.isEmpty());
    EXPECT_TRUE(isOpen(older));

    // The newer window was given up with Don't Save, so the older one's two photos are what this
    // quit asks about.
    ModalAnswer dontSave("Don't Save");
    delegate().terminate();
    ASSERT_TRUE(waitUntil([&] { return dontSave.answered(); }));
    EXPECT_TRUE(waitUntil([&] { return !terminate.isEmpty(); }));
}
// A date typed into a cell and not yet committed is an edit all the same:
// closing the window, quitting or logging out asks about it instead of
// dropping it.
TEST_F(ClosingTest, ADateStillBeingTypedInACellIsAskedAbout)
{
    enum Ending {
        Close,
        Quit,
        Logout
    };
    for (const Ending ending : {Close, Quit, Logout}) {
        const QString folder = QStringLiteral("typed%1").arg(int(ending));
        const QStringList paths = {writeTestPhoto(dir(), folder + "/a.jpg", "2020:05:06 07:08:09"),
                                   writeTestPhoto(dir(), folder + "/b.jpg", "2020:05:06 07:08:09")};
        MultiPhotoWindow* document = openAndWait(paths);
        ASSERT_NE(document, nullptr);
        PhotoTableView* table = document->tableView();
        const QModelIndex cell = table->model()->index(0, PhotoTableModel::DateTimeOriginal);
        table->setCurrentIndex(cell);
        table->edit(cell);
        // The cell's widget is the editor opened by edit(). Had editing not started, the cast
        // would give null and the test would stop here.
        auto* editor = qobject_cast<QLineEdit*>(table->indexWidget(cell));
        ASSERT_NE(editor, nullptr);
        // Selects the old date so that the typed one replaces it and is not inserted into it.
        editor->selectAll();
        // No Return follows, so at this point the new date is only text in the editor.
        QTest::keyClicks(editor, "2001:02:03 04:05:06");
        QSignalSpy terminate(&delegate(), &AppController::applicationShouldTerminate);

        // Has to exist before the ending starts, because reviewForSessionEnd() does not return
        // until the question is answered.
        ModalAnswer cancel("Cancel");
        if (ending == Close)
            document->window()->close();
        else if (ending == Quit)
            delegate().terminate();
        else
            EXPECT_FALSE(delegate().reviewForSessionEnd([] { return true; }));
        ASSERT_TRUE(waitUntil([&] { return cancel.answered(); }, 2000)) << "ending " << ending;
        EXPECT_EQ(cancel.text(), "Do you want to save the changes made to \u201Ca.jpg\u201D?");
        EXPECT_TRUE(isOpen(document));
        EXPECT_TRUE(terminate.isEmpty());
        // Cancel keeps the typed date as an edit of the photo; it is neither lost with the editor
        // nor written by the question.
        EXPECT_EQ(itemAt(document, paths[0])->dateTimeOriginalString(), "2001:02:03 04:05:06");
        // Clears the edit so that the window closes without asking and the next ending starts with
        // none open.
        document->restoreAllFiles();
        document->window()->close();
        ASSERT_FALSE(isOpen(document));
    }
}
// Logout and shutdown run the review of Quit for the session manager, which
// waits for the answer: a Cancel cancels the session's end, a Save writes
// first. Without leave to ask, nothing is written and nothing asked.
TEST_F(ClosingTest, TheSessionsEndAsksAboutUnsavedPhotosAndACancelCancelsIt)
{
    MultiPhotoWindow* document = openEdited("session", 2);
    ASSERT_NE(document, nullptr);
    const QString path = document->itemDocuments().front()->filePath();
    QSignalSpy terminate(&delegate(), &AppController::applicationShouldTerminate);
    int asked = 0;
    // Builds the callback through which the review asks for leave to show questions. It counts its
    // calls in asked and replies with the given value, so a test can see both whether leave was
    // requested and what a refusal does.
    const auto mayAsk = [&asked](bool leave) {
        return [&asked, leave] {
            ++asked;
            return leave;
        };
    };

    // Refused leave does not hold up the session: the result is true although two photos are
    // unsaved, and they stay unsaved in the open window.
    EXPECT_TRUE(delegate().reviewForSessionEnd(mayAsk(false)));
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(isOpen(document));
    EXPECT_EQ(onDisk(path), "2020:05:06 07:08:09");
    {
        ModalAnswer cancel("Cancel");
        EXPECT_FALSE(delegate().reviewForSessionEnd(mayAsk(true)));
        // Read without waiting, since the review has already turned the answer into its result.
        EXPECT_TRUE(cancel.answered());
    }
    EXPECT_TRUE(isOpen(document));
    EXPECT_FALSE(delegate().isTerminating());
    EXPECT_TRUE(terminate.isEmpty());
    {
        ModalAnswer save("Save");
        EXPECT_TRUE(delegate().reviewForSessionEnd(mayAsk(true)));
        EXPECT_TRUE(save.answered());
    }
    // The review returns true only after the save, so the new date is on disk at once.
    EXPECT_EQ(onDisk(path), "2020:05:07 07:08:09");
    EXPECT_EQ(terminate.size(), 1);
    EXPECT_TRUE(controller().documents().isEmpty());
    // Set back to zero, so that the last check counts only the call made with no window open.
    asked = 0;
    EXPECT_TRUE(delegate().reviewForSessionEnd(mayAsk(true)));
    EXPECT_EQ(asked, 0) << "nothing unsaved: the session manager is not kept waiting";
}
} // namespace
