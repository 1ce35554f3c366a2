// The command line over files as users have them: named files that are no
// photos, FIFOs, folders it may not read, names that are not UTF-8, TIFFs of
// gigabytes. Commands run through the shell, which passes a name's bytes as
// they are and can change who runs them.

#include "TestDatedPhotos.h"
#include "TestPhotoBuilder.h"
#include "TestProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
using ShellRun = TestProcessRun;

// script runs with $CLI set; a run that does not end in time is killed.
ShellRun runShell(const QByteArray& script, const QString& in)
{
    TestProcessOptions options;
    options.environment.insert("CLI", QStringLiteral(CHS_CLI_PATH));
    options.workingFolder = in;
    options.timeoutMilliseconds = 20000;
    return testRunProcess("/bin/sh", {"-c", QString::fromLatin1(script)}, options);
}

QByteArray datedPhoto()
{
    return testDatedJPEG("2020:01:02 03:04:05", "2020:01:02 03:04:06", "2020:01:02 03:04:07");
}

const QByteArray datesOfPhoto = "\t2020:01:02 03:04:05\t2020:01:02 03:04:06\t2020:01:02 03:04:07\n";
}

// Opening a FIFO used to wait for a writer for ever, in every command.
TEST(CliReading, EveryCommandFailsAtOnceOnAFIFO)
{
    QTemporaryDir dir;
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.path() + "/fifo.jpg").constData(), 0600), 0);
    for (const char* command : {"$CLI dates fifo.jpg", "$CLI info fifo.jpg", "$CLI shift 0:0:0 1:0:0 fifo.jpg"}) {
        const ShellRun run = runShell(command, dir.path());
        ASSERT_TRUE(run.finished) << command;
        EXPECT_EQ(run.status, 1) << command;
        EXPECT_TRUE(run.err.contains("chronoscribe-cli: fifo.jpg: It is not a regular file."))
            << command << ": " << run.err.constData();
    }
}

// A file named on purpose is never left out in silence; extensions count in
// any case.
TEST(CliReading, NamedFilesThatAreNoPhotosAreReportedAndExtensionsMatchInAnyCase)
{
    QTemporaryDir dir;
    testWriteFile(dir.path(), "notes.txt", "just words\n");
    testWriteFile(dir.path(), "photo.Jpg", datedPhoto());
    testWriteFile(dir.path(), "scan.tIf", "II*\0");
    const ShellRun run = runShell("$CLI dates notes.txt photo.Jpg scan.tIf", dir.path());
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "photo.Jpg" + datesOfPhoto);
    const QList<QByteArray> errors = run.err.split('\n');
    ASSERT_EQ(errors.size(), 3) << run.err.constData();
    EXPECT_EQ(errors[0], "chronoscribe-cli: scan.tIf: It uses a file format that Chronoscribe does not recognize.");
    EXPECT_EQ(errors[1], "chronoscribe-cli: notes.txt: It uses a file format that Chronoscribe does not recognize.");

    const ShellRun folder = runShell("$CLI dates .", dir.path());
    EXPECT_EQ(folder.status, 1) << "the broken TIFF of the folder";
    EXPECT_EQ(folder.out, "photo.Jpg" + datesOfPhoto) << "files of a folder that are no photos are not named";
}

// A name that is not UTF-8 is listed with its own bytes, and every command
// works on it as on any other.
TEST(CliReading, FileNamesThatAreNotUTF8AreListedAndWorkLikeAnyOther)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("f"));
    const QByteArray name = "f/caf\xE9-\xFF.jpg";
    const QString written = testWriteFile(dir.path(), "placeholder", datedPhoto());
    ASSERT_EQ(
        ::rename(QFile::encodeName(written).constData(), (QFile::encodeName(dir.path()) + '/' + name).constData()), 0);
    const QByteArray quoted = "\"$(printf 'f/caf\\351-\\377.jpg')\"";

    const ShellRun listed = runShell("$CLI dates f", dir.path());
    EXPECT_EQ(listed.status, 0) << listed.err.constData();
    EXPECT_EQ(listed.out, name + datesOfPhoto);

    const ShellRun shifted = runShell("$CLI shift 0:0:0 1:0:0 " + quoted + " && $CLI dates " + quoted, dir.path());
    EXPECT_EQ(shifted.status, 0) << shifted.err.constData();
    EXPECT_TRUE(shifted.out.endsWith(name + "\t2020:01:02 04:04:05\t2020:01:02 04:04:06\t2020:01:02 04:04:07\n"))
        << shifted.out.constData();

    // Under a second name it is still one file, shifted and counted once.
    const ShellRun linked = runShell(
        "ln " + quoted + " f/plain.jpg && $CLI shift 0:0:0 1:0:0 " + quoted + " f/plain.jpg", dir.path());
    EXPECT_EQ(linked.status, 0) << linked.err.constData();
    EXPECT_EQ(linked.out, "shifted 1 photo (3 dates)\n");
}

// A folder or a photo that may not be read is named with that reason. As
// root every file may be read, so the command then runs as nobody.
TEST(CliReading, WhatMayNotBeReadIsReportedWithTheReason)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("top/locked"));
    testWriteFile(dir.path(), "top/locked/hidden.jpg", datedPhoto());
    testWriteFile(dir.path(), "top/secret.jpg", datedPhoto());
    testWriteFile(dir.path(), "top/open.jpg", datedPhoto());
    for (const char* path : {"", "/top", "/top/open.jpg"})
        ::chmod(QFile::encodeName(dir.path() + path).constData(), 0755);
    ::chmod(QFile::encodeName(dir.path() + "/top/open.jpg").constData(), 0644);
    ::chmod(QFile::encodeName(dir.path() + "/top/locked").constData(), 0);
    ::chmod(QFile::encodeName(dir.path() + "/top/secret.jpg").constData(), 0);
    QByteArray asUser;
    if (::geteuid() == 0) {
        if (!QFile::exists("/usr/bin/setpriv"))
            GTEST_SKIP() << "running as root without setpriv";
        asUser = "/usr/bin/setpriv --reuid=65534 --regid=65534 --clear-groups ";
    }
    const ShellRun run = runShell(asUser + "$CLI dates top", dir.path());
    ::chmod(QFile::encodeName(dir.path() + "/top/locked").constData(), 0755);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "top/open.jpg" + datesOfPhoto);
    // By the path the walk found them at, below the folder given.
    EXPECT_TRUE(run.err.contains("chronoscribe-cli: top/locked: Permission denied.\n")) << run.err.constData();
    EXPECT_TRUE(run.err.contains("chronoscribe-cli: top/secret.jpg: Permission denied.\n")) << run.err.constData();
}

// Four TIFFs of 2 GB (sparse here: their pictures are holes) are read where
// their directories and values lie: the command's peak memory stays far below
// the size of one of them, as it would not if any were read whole.
TEST(CliReading, TIFFsOfGigabytesAreReadWithoutHoldingThem)
{
    QTemporaryDir dir;
    constexpr qint64 size = qint64(2) << 30;
    TestTiffBuilder b;
    b.ifd0 = {b.longs(0x0100, {32768}),
              b.longs(0x0101, {21844}),
              b.shorts(0x0102, {8, 8, 8}),
              b.shorts(0x0106, {2}),
              b.shorts(0x0115, {3}),
              b.longs(0x0111, {4096}),
              b.longs(0x0117, {uint32_t(32768) * 21844 * 3}),
              b.ascii(0x0132, "2020:01:02 03:04:07")};
    b.exif = {b.ascii(0x9003, "2020:01:02 03:04:05")};
    QByteArray expected;
    for (int i = 1; i <= 4; ++i) {
        const QString name = QStringLiteral("big%1.tif").arg(i);
        QFile file(testWriteFile(dir.path(), name, b.build()));
        ASSERT_TRUE(file.resize(size));
        expected += name.toUtf8() + "\t2020:01:02 03:04:05\t-\t2020:01:02 03:04:07\n";
    }
    const ShellRun run = runShell("exec $CLI dates big1.tif big2.tif big3.tif big4.tif", dir.path());
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.status, 0) << run.err.constData();
    EXPECT_EQ(run.out, expected);
    // The largest of the children this test process has waited for.
    rusage usage{};
    ASSERT_EQ(::getrusage(RUSAGE_CHILDREN, &usage), 0);
    EXPECT_LT(usage.ru_maxrss, 400 * 1024) << "peak kilobytes";
}

// The titles of `info` are those of the information window, in the language
// the environment asks for; the 19-character date texts and the numbers keep
// the listing's own form in every language.
TEST(CliReading, InfoTitlesAreInTheLanguageTheEnvironmentAsksFor)
{
    struct Case {
        const char* environment;
        QByteArray exposure, date, orientation;
    };
    const Case cases[] = {
        {"LANGUAGE= LC_ALL= LC_MESSAGES= LANG=de_DE.UTF-8", "Belichtungszeit\t1/160\n",
         "Aufnahmedatum\t2008:05:30 15:56:01\n", "Ausrichtung\t1 Oben links\n"},
        {"LANGUAGE= LC_ALL=fr_FR.UTF-8 LANG=de_DE.UTF-8",
         "Temps d\xE2\x80\x99"
         "exposition\t1/160\n",
         "Date de prise de vue\t2008:05:30 15:56:01\n", "Orientation\t1 Haut gauche\n"},
        {"LANGUAGE=de:fr LC_ALL= LC_MESSAGES= LANG=fr_FR.UTF-8", "Belichtungszeit\t1/160\n",
         "Aufnahmedatum\t2008:05:30 15:56:01\n", "Ausrichtung\t1 Oben links\n"},
        {"LANGUAGE=de LC_ALL= LC_MESSAGES= LANG=C", "Exposure Time\t1/160\n",
         "Date Time Original\t2008:05:30 15:56:01\n", "Orientation\t1 Top-Left\n"},
        {"LANGUAGE=it LC_ALL= LC_MESSAGES= LANG=en_US.UTF-8", "Tempo di esposizione\t1/160\n",
         "Data di scatto\t2008:05:30 15:56:01\n", "Orientamento\t1 In alto a sinistra\n"},
        {"LANGUAGE= LC_ALL= LC_MESSAGES= LANG=nl_NL.UTF-8", "Belichtingstijd\t1/160\n",
         "Opnamedatum\t2008:05:30 15:56:01\n", "Oriëntatie\t1 Linksboven\n"},
        {"LANGUAGE=pt_BR LC_ALL= LC_MESSAGES= LANG=en_US.UTF-8", "Tempo de exposição\t1/160\n",
         "Data da captura\t2008:05:30 15:56:01\n", "Orientação\t1 Superior esquerdo\n"},
        {"LANGUAGE= LC_ALL= LC_MESSAGES= LANG=pt_BR.UTF-8", "Tempo de exposição\t1/160\n",
         "Data da captura\t2008:05:30 15:56:01\n", "Orientação\t1 Superior esquerdo\n"},
        // Portuguese without a table of its own reads the Brazilian one.
        {"LANGUAGE= LC_ALL= LC_MESSAGES= LANG=pt_PT.UTF-8", "Tempo de exposição\t1/160\n",
         "Data da captura\t2008:05:30 15:56:01\n", "Orientação\t1 Superior esquerdo\n"},
        {"LANGUAGE=pt LC_ALL= LC_MESSAGES= LANG=en_US.UTF-8", "Tempo de exposição\t1/160\n",
         "Data da captura\t2008:05:30 15:56:01\n", "Orientação\t1 Superior esquerdo\n"},
    };
    for (const Case& c : cases) {
        const ShellRun run = runShell(
            QByteArray("env ") + c.environment + " $CLI info " CHS_CORPUS_DIR "/jpg/Canon_40D.jpg", ".");
        ASSERT_TRUE(run.finished) << c.environment;
        EXPECT_EQ(run.status, 0) << c.environment << ": " << run.err.constData();
        for (const QByteArray& line : {c.exposure, c.date, c.orientation})
            EXPECT_TRUE(run.out.contains("\n" + line)) << c.environment << ": " << line.constData();
    }
}

namespace {
// The stat calls (and access) of `dates` over a folder of count photos, the
// first of which has a sidecar, in the environment given (variables).
long statCallsOfDates(const QString& in, int count, const QByteArray& environment = "LANGUAGE= LC_ALL= LANG=C")
{
    const QString folder = QStringLiteral("%1/%2").arg(in).arg(count);
    EXPECT_TRUE(QDir().mkpath(folder));
    for (int i = 0; i < count; ++i)
        testWriteFile(folder, QStringLiteral("IMG_%1.jpg").arg(i), datedPhoto());
    testWriteFile(folder, "IMG_0.xmp", "<x:xmpmeta xmlns:x='adobe:ns:meta/'/>");
    const QString countFile = in + "/count";
    const ShellRun run = runShell("env " + environment + " CHS_COUNT_CALLS=" + QFile::encodeName(countFile) + " LD_PRELOAD="
                                      + CHS_COUNTING_CALLS_PATH + " ASAN_OPTIONS=verify_asan_link_order=0 $CLI dates "
                                      + QByteArray::number(count) + " >/dev/null",
                                  in);
    EXPECT_EQ(run.status, 0) << run.err.constData();
    QFile file(countFile);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll().trimmed().toLong();
}
}

// Every photo used to look for sixteen sidecar names that were not there;
// its folder is listed once instead. What a photo costs is told by a run
// over many photos against a run over one, which leaves out the start-up.
TEST(CliReading, APhotoCostsAtMostFourStatCalls)
{
    QTemporaryDir dir;
    const long one = statCallsOfDates(dir.path(), 1);
    const long many = statCallsOfDates(dir.path(), 101);
    ASSERT_GT(one, 0);
    EXPECT_LE(double(many - one) / 100, 4.0) << one << " for one photo, " << many << " for 101";
}

// Loading the translation tables was most of the tool's start-up; a run
// that translates nothing loads none, in whatever language (each language
// looks for Qt's tables on disk, which its stat calls would show). The info
// titles above show that texts are still translated.
TEST(CliReading, ARunThatTranslatesNothingLoadsNoTranslations)
{
    QTemporaryDir dir;
    const long c = statCallsOfDates(dir.path(), 1);
    EXPECT_EQ(statCallsOfDates(dir.path(), 1, "LANGUAGE=fr:de LC_ALL= LC_MESSAGES= LANG=de_DE.UTF-8"), c);
}

// Every failure is "chronoscribe-cli: PATH: reason", the path as given and
// escaped as every path the tool writes, the reason in the run's language.
TEST(CliReading, FailuresNameThePathAsGivenWithTheReasonInTheRunsLanguage)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.path() + "/sub");
    for (const char* name : {"sub/notes.txt", "sub/tab\there.txt"}) {
        QFile text(dir.path() + "/" + name);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("no photo");
    }
    struct Case {
        const char* environment;
        QByteArray missing, notAPhoto;
    };
    const Case cases[] = {
        {"LANGUAGE= LC_ALL= LC_MESSAGES= LANG=C.UTF-8", "No such file or folder.",
         "It uses a file format that Chronoscribe does not recognize."},
        {"LANGUAGE= LC_ALL= LC_MESSAGES= LANG=de_DE.UTF-8", "Datei oder Ordner nicht gefunden.",
         "Chronoscribe erkennt das Dateiformat nicht."},
    };
    for (const Case& c : cases) {
        for (const char* command : {"dates", "shift 0:0:0 1:0:0"}) {
            const ShellRun run = runShell(QByteArray("env ") + c.environment + " $CLI " + command
                                              + " sub/missing.jpg sub/notes.txt 'sub/tab\there.txt'",
                                          dir.path());
            ASSERT_TRUE(run.finished);
            EXPECT_EQ(run.status, 1);
            for (const QByteArray& line :
                 {"chronoscribe-cli: sub/missing.jpg: " + c.missing, "chronoscribe-cli: sub/notes.txt: " + c.notAPhoto,
                  "chronoscribe-cli: sub/tab\\there.txt: " + c.notAPhoto})
                EXPECT_TRUE(run.err.contains(line + "\n"))
                    << c.environment << " " << command << ": " << run.err.constData();
        }
    }
}

// What the tool says of wrong arguments is in the run's one language too.
TEST(CliReading, ArgumentErrorsAreInTheRunsLanguage)
{
    struct Case {
        const char* arguments;
        const char* english;
        const char* german;
    };
    const Case cases[] = {
        {"shift --bogus 0:0:0 1:0:0 a.jpg", "unknown option '--bogus'",
         "unbekannte Option \xE2\x80\x9E--bogus\xE2\x80\x9C"},
        {"frob", "unknown command 'frob'",
         "unbekannter Befehl \xE2\x80\x9E"
         "frob\xE2\x80\x9C"},
        {"set 2020:13:01 a.jpg", "'2020:13:01' is no date-time",
         "\xE2\x80\x9E"
         "2020:13:01\xE2\x80\x9C ist kein Zeitpunkt"},
        {"shift --targets nothing 0:0:0 1:0:0 a.jpg", "'nothing' is no list of original, digitized and edited",
         "\xE2\x80\x9Enothing\xE2\x80\x9C ist keine Liste aus original, digitized und edited"},
    };
    for (const Case& c : cases) {
        for (const bool german : {false, true}) {
            const ShellRun run = runShell(QByteArray("env LANGUAGE= LC_ALL= LC_MESSAGES= LANG=")
                                              + (german ? "de_DE.UTF-8" : "C.UTF-8") + " $CLI " + c.arguments,
                                          ".");
            ASSERT_TRUE(run.finished);
            EXPECT_EQ(run.status, 2) << c.arguments;
            EXPECT_TRUE(run.err.startsWith(QByteArray("chronoscribe-cli: ") + (german ? c.german : c.english)))
                << c.arguments << ": " << run.err.constData();
        }
    }
}
