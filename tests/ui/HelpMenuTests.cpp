/*
 * Checks the Help menu, the guide and About window it opens, and the quit key in the windows that
 * have no menus. SetUp opens a document of two photos and keeps its main window, whose menu bar
 * leads to the actions under test. The tests set these off by key or by trigger and then examine
 * the windows the delegate hands out. Those windows are shared, so TearDown hides them before the
 * base class cleans up.
 */
#include "resources/Version.h"
#include "ui/help/AboutDialog.h"
#include "ui/daycalculator/DayCalculatorWindow.h"
#include "ui/help/HelpWindow.h"
#include "ui/info/InfoWindow.h"
#include "ui/preview/PreviewWindow.h"
#include "UITestSupport.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>

#include <unicode/uvernum.h>

using namespace chronoscribe;

namespace {
class HelpMenuTest : public UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        document = openAndWait({writeTestPhoto(dir(), "a.jpg", "2024:01:31 10:00:00"),
                                writeTestPhoto(dir(), "b.jpg", "2023:06:15 12:30:00")});
        // A failure here ends SetUp and skips the test body, so the tests can rely on both
        // pointers.
        ASSERT_NE(document, nullptr);
        // The cast is unchecked and holds only as long as a document's window is a QMainWindow.
        window = static_cast<QMainWindow*>(document->window());
    }
    void TearDown() override
    {
        delegate().helpWindow().hide();
        delegate().aboutDialog().hide();
        UITest::TearDown();
    }
    // The Help menu is the last of the bar, as desktops expect it.
    QMenu* helpMenu() const
    {
        const QList<QAction*> menus = window->menuBar()->actions();
        return menus.isEmpty() ? nullptr : menus.last()->menu();
    }
    // Compares the whole text, mnemonic included, and returns null if no item matches. The bar
    // must have a Help menu, since the result of helpMenu() is used directly.
    QAction* item(const QString& text) const
    {
        for (QAction* action : helpMenu()->actions())
            if (action->text() == text)
                return action;
        return nullptr;
    }

    MultiPhotoWindow* document = nullptr;
    QMainWindow* window = nullptr;
};
}

TEST_F(HelpMenuTest, F1OpensTheGuideRenderedWithEveryTopic)
{
    ASSERT_NE(helpMenu(), nullptr);
    EXPECT_EQ(window->menuBar()->actions().last()->text(), QStringLiteral("&Help"));
    QAction* guide = item(QStringLiteral("Chronoscribe Help"));
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->shortcut(), QKeySequence(Qt::Key_F1));

    window->activateWindow();
    // Shortcuts only work in the active window, so the key press must wait for the activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_F1);
    HelpWindow& help = delegate().helpWindow();
    ASSERT_TRUE(waitUntil([&] { return help.isVisible(); }));
    EXPECT_EQ(help.windowTitle(), QStringLiteral("Chronoscribe Help"));

    const QString text = help.browser()->toPlainText();
    // Each topic may stand anywhere in the text but must match in case; a failure names the one
    // that is absent.
    for (const char* topic : {"Open photos", "Shift the dates of many photos", "Set one date and time",
                              "Shift one camera's photos", "Fix a time zone", "Correct clocks from GPS",
                              "See every camera's clock on the timeline", "Work on one photo", "Save",
                              "Undo a change or a save", "After a crash: an interrupted save",
                              "Work from the keyboard", "The command-line tool"})
        EXPECT_TRUE(text.contains(QLatin1String(topic))) << topic;
    // Rendered, not shown as its Markdown source.
    EXPECT_FALSE(text.contains(QStringLiteral("## "))) << qPrintable(text.left(200));
    EXPECT_FALSE(text.contains(QStringLiteral("**")));
    // A level-two heading in the HTML shows that the "## " lines were turned into headings and not
    // merely dropped.
    EXPECT_TRUE(help.browser()->toHtml().contains(QStringLiteral("<h2")));

    // Asked again, the same window comes forward instead of a second one.
    guide->trigger();
    EXPECT_EQ(&delegate().helpWindow(), &help);
}

TEST_F(HelpMenuTest, AboutShowsTheVersionLicenceAndTheLibrariesLoaded)
{
    QAction* about = item(QStringLiteral("About Chronoscribe"));
    ASSERT_NE(about, nullptr);
    about->trigger();
    AboutDialog& dialog = delegate().aboutDialog();
    ASSERT_TRUE(waitUntil([&] { return dialog.isVisible(); }));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About Chronoscribe"));
    EXPECT_EQ(dialog.shownVersion(), QStringLiteral("Chronoscribe ") + QLatin1String(versionText));
    EXPECT_TRUE(dialog.shownLicence().contains(QLatin1String(licenceName))) << qPrintable(dialog.shownLicence());
    const QString libraries = dialog.shownLibraries();
    // qVersion() gives the Qt loaded at run time, which can differ from the one compiled against.
    EXPECT_TRUE(libraries.contains(QStringLiteral("Qt ") + QLatin1String(qVersion()))) << qPrintable(libraries);
    // U_ICU_VERSION comes from the headers, so this holds only while the ICU version shown equals
    // the one the test was built with.
    EXPECT_TRUE(libraries.contains(QStringLiteral("ICU ") + QLatin1String(U_ICU_VERSION))) << qPrintable(libraries);
    // libtiff is found by the name the build linked against, and answers its version.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("libtiff \\d+\\.\\d+")).match(libraries).hasMatch())
        << qPrintable(libraries);
}

// The windows without menus quit with the application's key, as the
// document windows do; the edited photos are asked about as there.
TEST_F(HelpMenuTest, TheQuitKeyQuitsFromTheWindowsWithoutMenus)
{
    const QList<QWidget*> windows{&delegate().helpWindow(), &delegate().dayCalculator(), &delegate().aboutDialog(),
                                  delegate().preview().window(), delegate().infoWindow().window()};
    for (QWidget* shown : windows) {
        bool quit = false;
        // Connected anew for each window, because the lambda refers to this round's flag, and
        // disconnected before that flag goes out of scope.
        const auto connection =
            QObject::connect(&delegate(), &AppController::applicationShouldTerminate, [&quit] { quit = true; });
        shown->show();
        shown->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(shown, 2000)) << shown->metaObject()->className();
        // A platform may define no quit key; Ctrl+Q then takes its place. The final index takes
        // the first key combination of the sequence.
        const QKeyCombination quitKey =
            QKeySequence::keyBindings(QKeySequence::Quit).value(0, QKeySequence(Qt::CTRL | Qt::Key_Q))[0];
        // The combination is sent as key and modifiers apart: Ctrl+Q becomes Q with the Control
        // modifier.
        QTest::keyClick(shown, quitKey.key(), quitKey.keyboardModifiers());
        EXPECT_TRUE(waitUntil([&quit] { return quit; }, 2000)) << shown->metaObject()->className();
        QObject::disconnect(connection);
        // Hidden again, so that it does not compete with the next window for activation.
        shown->hide();
    }
}

