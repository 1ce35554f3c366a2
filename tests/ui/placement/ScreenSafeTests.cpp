// Message boxes that list photos never grow taller than the screen, nor as
// wide as their longest path: a few lines are shown, every one is in the
// box's scrollable detail. Sheets that list a line a camera keep their
// buttons on the screen.
#include "TestTimelinePhotos.h"
#include "UITestSupport.h"
#include "library/PhotoItem.h"
#include "metadata/DateTarget.h"
#include "ui/application/MessageBoxList.h"
#include "ui/clock/ClockDialog.h"
#include "ui/multiphoto/SaveController.h"
#include "ui/multiphoto/SkippedDatesAlert.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

using namespace chronoscribe;

namespace {

struct ShownBox {
    bool shown = false;
    QSize size;
    QString informative;
    QString detail;
};

// Runs `open`, which shows a modal box, and measures the box as it shows.
ShownBox measureBox(const std::function<void()>& open)
{
    ShownBox box;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!shown || !shown->isVisible())
            return;
        box.shown = true;
        box.size = shown->frameGeometry().size();
        box.informative = shown->informativeText();
        box.detail = shown->detailedText();
        shown->done(QMessageBox::Ok);
    });
    poll.start(10);
    open();
    return box;
}

QString longPath(int i)
{
    return QStringLiteral("/home/someone/Pictures/2024 A summer of long folder names/%1/Day %2/IMG_%3.JPG")
        .arg(QString(40, QLatin1Char('x')))
        .arg(i % 30)
        .arg(i, 4, 10, QLatin1Char('0'));
}

class ScreenSafeTest : public UITest {
protected:
    void expectScreenSafe(const ShownBox& box, int lines)
    {
        ASSERT_TRUE(box.shown);
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_LE(box.size.height(), room.height());
        EXPECT_LE(box.size.width(), room.width());
        EXPECT_LE(box.informative.count(QLatin1Char('\n')), MessageBoxList::linesShown + 2)
            << box.informative.toStdString();
        EXPECT_EQ(box.detail.split(QLatin1Char('\n')).size(), lines);
    }
    std::shared_ptr<PhotoItem> photo()
    {
        MultiPhotoWindow* document = openAndWait({writeTestPhoto(dir(), "a.jpg", "2020:01:01 10:00:00")});
        return document ? document->itemDocuments().front() : nullptr;
    }
};

TEST_F(ScreenSafeTest, ALongListGoesToTheDetailAndLongLinesAreShortened)
{
    QStringList paths;
    for (int i = 0; i < 150; ++i)
        paths << longPath(i);
    const ShownBox box = measureBox([&] {
        QMessageBox alert(QMessageBox::Warning, QString(), QStringLiteral("Some photos were left."), QMessageBox::Ok);
        MessageBoxList::put(alert, QStringLiteral("Because."), paths);
        alert.exec();
    });
    expectScreenSafe(box, 150);
    EXPECT_EQ(box.detail, paths.join(QLatin1Char('\n')));
    for (const QString& line : box.informative.split(QLatin1Char('\n')))
        EXPECT_LE(line.size(), MessageBoxList::longestLineShown);
    EXPECT_TRUE(box.informative.contains(QStringLiteral("145")));

    // A short list is shown whole, with no detail; a long line of it is
    // shortened in the box and whole in the detail.
    const ShownBox few = measureBox([&] {
        QMessageBox alert(QMessageBox::Warning, QString(), QStringLiteral("Two."), QMessageBox::Ok);
        MessageBoxList::put(alert, QString(), {QStringLiteral("/a/b.jpg"), longPath(1)});
        alert.exec();
    });
    ASSERT_TRUE(few.shown);
    EXPECT_TRUE(few.informative.startsWith(QStringLiteral("/a/b.jpg\n")));
    EXPECT_EQ(few.detail, QStringLiteral("/a/b.jpg\n") + longPath(1));
}

TEST_F(ScreenSafeTest, ManyDatesLeftAndManyFailedSavesAreScreenSafe)
{
    const std::shared_ptr<PhotoItem> item = photo();
    ASSERT_NE(item, nullptr);
    const std::vector<ItemDate> skipped(150, ItemDate{item, Dates::Original});
    expectScreenSafe(measureBox([&] { SkippedDatesAlert::show(nullptr, skipped); }), 150);

    QList<SaveFailure> failures;
    for (int i = 0; i < 150; ++i)
        failures.append(SaveFailure{item, QStringLiteral("Input/output error"), i % 3 == 0});
    SaveController saver(nullptr);
    const ShownBox box = measureBox([&] { saver.showFailures(200, failures); });
    expectScreenSafe(box, 150);
    // Those not saved come first, then those written but not confirmed.
    EXPECT_FALSE(box.detail.split(QLatin1Char('\n')).first().contains(QStringLiteral("confirmed")));
    EXPECT_TRUE(box.detail.split(QLatin1Char('\n')).last().contains(QStringLiteral("confirmed")));
}

// Each camera gets a line of the GPS sync's summary: forty of them would
// push OK below the screen's edge.
TEST_F(ScreenSafeTest, ASheetWithALineForEachOfManyCamerasKeepsItsButtonsOnTheScreen)
{
    QStringList paths;
    for (int i = 0; i < 40; ++i)
        paths << testWriteTimelinePhoto(dir(), QStringLiteral("c%1.jpg").arg(i),
                                        {"Maker", QStringLiteral("Model %1").arg(i), "", "2024:05:01 10:00:00"});
    MultiPhotoWindow* document = openAndWait(paths);
    ASSERT_NE(document, nullptr);
    document->showClockDialog(ClockDialog::Correction::GpsSync);
    ClockDialog* sheet = document->clockDialog();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(waitUntil([&] { return sheet->isVisible(); }, 2000));
    QCoreApplication::processEvents();
    auto* summary = control<QLabel>(sheet, "summary");
    ASSERT_NE(summary, nullptr);
    ASSERT_GE(summary->text().count(QLatin1Char('\n')), 39) << summary->text().toStdString();
    const QRect room = sheet->screen()->availableGeometry();
    EXPECT_LE(sheet->frameGeometry().height(), room.height());
    auto* buttons = sheet->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_TRUE(room.contains(QRect(buttons->mapToGlobal(QPoint()), buttons->size())));
    sheet->reject();
}

} // namespace
