// The windows' Change Time Zone gives every form of a date what the command
// line's zone gives it: on copies of the fixtures of its moment tests (a
// photo with and without offset tags whose XMP dates and IPTC time name a
// zone, a movie whose text dates name one beside its UTC header, a CR3 with
// its header times), the multi-photo sheet and the one-photo window's each
// save, and ExifTool reads the same dates as from the copy the command line
// changed, one moment in every form.

#include "UITestSupport.h"

#include "TestExiftool.h"
#include "TestMomentPhoto.h"
#include "TestProcess.h"
#include "engines/SingleFileEngine.h"
#include "ui/application/MainMenu.h"
#include "ui/clock/ClockDialog.h"
#include "ui/clock/PhotoTimeZoneDialog.h"
#include "ui/clock/ZoneComboBox.h"
#include "ui/singlephoto/SinglePhotoWindow.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>

using namespace chronoscribe;

namespace {

struct Zones {
    QString from; // empty: the photo's offset tag
    QString to;
};

class ZoneMomentWindowTest : public UITest {
protected:
    static constexpr const char* taken = "Zone taken from its XMP and IPTC dates: +01:00.";

    // The fixtures, copied into the folder under their names.
    QStringList fixtures(const QString& folder)
    {
        EXPECT_TRUE(QDir().mkpath(folder));
        QStringList paths{testMomentPhoto(folder, "tagged.jpg", true),
                          testMomentPhoto(folder, "plain.jpg", false),
                          copy(CHS_FIXTURES_DIR "/containers/a.mov", folder + "/a.mov"),
                          copy(CHS_FIXTURES_DIR "/devices/Canon_EOS_M50.cr3", folder + "/canon.cr3")};
        // The movie's date names the header's moment in +02:00.
        testExiftoolOutput({"-q", "-overwrite_original", "-UserData:DateTimeOriginal=2021:07:04 11:30:05+02:00",
                            paths[2]});
        return paths;
    }

    // Every date ExifTool reads, by group and name.
    static QString datesOf(const QString& path)
    {
        QStringList lines = testExiftoolOutput({"-a", "-G1", "-s", "-time:all", path}).split('\n');
        lines.removeIf([](const QString& line) { return line.startsWith("[System]"); });
        return lines.join('\n');
    }

    // The command line's zone change of the paths, its journal and settings
    // in folders of the test's own.
    void zoneByCli(const QStringList& paths, const Zones& zones)
    {
        TestProcessOptions options;
        options.environment.insert("XDG_STATE_HOME", dir() + "/state");
        options.environment.insert("XDG_CONFIG_HOME", dir() + "/config");
        QStringList arguments{"zone"};
        if (!zones.from.isEmpty())
            arguments << "--from" << zones.from;
        arguments << "--to" << zones.to;
        const TestProcessText r = testRunProcess(CHS_CLI_PATH, arguments + paths, options);
        ASSERT_EQ(r.status, 0) << qPrintable(r.err);
    }

    static void chooseZones(const QObject* sheet, const Zones& zones)
    {
        auto* from = control<ZoneComboBox>(sheet, "fromZone");
        if (zones.from.isEmpty())
            from->setCurrentIndex(0);
        else
            from->setZoneText(zones.from);
        control<ZoneComboBox>(sheet, "toZone")->setZoneText(zones.to);
    }

    void zoneInMultiPhotoWindow(const QStringList& paths, const Zones& zones)
    {
        MultiPhotoWindow* document = openAndWait(paths, true);
        ASSERT_NE(document, nullptr);
        QAction* command = menuCommand(document, &MenuActions::changeTimeZone);
        ASSERT_TRUE(command && command->isEnabled());
        command->trigger();
        ClockDialog* sheet = document->clockDialog();
        ASSERT_NE(sheet, nullptr);
        chooseZones(sheet, zones);
        // The photo without offset tags tells the zone its twins name.
        const auto* results = control<QTreeWidget>(static_cast<QObject*>(sheet), "results");
        const auto plain = results->findItems("plain.jpg", Qt::MatchExactly, 0);
        ASSERT_EQ(plain.size(), 1);
        EXPECT_EQ(plain.front()->text(4).contains(taken), zones.from.isEmpty()) << qPrintable(plain.front()->text(4));
        auto* ok = control<QPushButton>(static_cast<QObject*>(sheet), "okButton");
        ASSERT_TRUE(ok->isEnabled()) << qPrintable(control<QLabel>(static_cast<QObject*>(sheet), "summary")->text());
        ok->click();
        QSignalSpy finished(document, &MultiPhotoWindow::didFinishSaving);
        ASSERT_TRUE(document->saveFileAll({.all = true}));
        ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }));
        EXPECT_EQ(finished.front().at(1).toInt(), 0);
        document->window()->close();
    }

    void zoneInOnePhotoWindow(const QString& path, const Zones& zones)
    {
        SinglePhotoWindow* document = nullptr;
        const auto connection = QObject::connect(&controller(), &DocumentController::singleFileDocumentDidOpen,
                                                 [&document](SinglePhotoWindow* opened) { document = opened; });
        controller().openFiles({path}, false);
        ASSERT_TRUE(waitUntil([&] { return document != nullptr; }));
        QObject::disconnect(connection);
        QAction* command = menuCommand(document, &MenuActions::changeTimeZone);
        ASSERT_TRUE(command && command->isEnabled());
        command->trigger();
        PhotoTimeZoneDialog* sheet = document->timeZoneSheet();
        ASSERT_NE(sheet, nullptr);
        chooseZones(sheet, zones);
        const QString result = control<QLabel>(static_cast<QObject*>(sheet), "result")->text();
        EXPECT_EQ(result.contains(taken), zones.from.isEmpty() && path.endsWith("plain.jpg")) << qPrintable(result);
        auto* ok = control<QPushButton>(static_cast<QObject*>(sheet), "okButton");
        ASSERT_TRUE(ok->isEnabled()) << qPrintable(result);
        ok->click();
        QString reason;
        ASSERT_TRUE(document->engine().saveFile(&reason)) << qPrintable(reason);
        document->window()->close();
    }

private:
    static QString copy(const QString& from, const QString& to)
    {
        EXPECT_TRUE(QFile::copy(from, to));
        QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return to;
    }
};

TEST_F(ZoneMomentWindowTest, BothSheetsGiveEveryFormWhatTheCommandLineGivesIt)
{
    const Zones cases[] = {
        {{}, "+10:00"},
        {"+01:00", "+10:00"},
        {"+09:00", "-05:30"},
    };
    int run = 0;
    for (const Zones& zones : cases) {
        const QString folder = dir() + QString("/%1").arg(++run);
        const QStringList byCli = fixtures(folder + "/cli");
        const QStringList inList = fixtures(folder + "/list");
        const QStringList alone = fixtures(folder + "/alone");
        zoneByCli(byCli, zones);
        zoneInMultiPhotoWindow(inList, zones);
        for (const QString& path : alone)
            zoneInOnePhotoWindow(path, zones);
        for (qsizetype i = 0; i < byCli.size(); ++i) {
            const QString what = zones.from + " \u2192 " + zones.to + ": " + QFileInfo(byCli[i]).fileName();
            const QString expected = datesOf(byCli[i]);
            EXPECT_EQ(datesOf(inList[i]), expected) << qPrintable(what) << " (multi-photo sheet)";
            EXPECT_EQ(datesOf(alone[i]), expected) << qPrintable(what) << " (one-photo window)";
        }
    }
}

} // namespace
