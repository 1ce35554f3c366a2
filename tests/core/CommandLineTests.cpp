// chronoscribe-cli's own arguments: help everywhere, options anywhere, "--"
// and values that begin with "-", on small photos of our own.

#include "TestDatedPhotos.h"
#include "TestPhotoBuilder.h"
#include "TestQtPrinters.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
struct Finished {
    int status;
    QString out, err;
};

Finished cli(const QStringList& arguments)
{
    QProcess p;
    p.start(QStringLiteral(CHS_CLI_PATH), arguments);
    if (!p.waitForFinished(120000))
        return {-1, {}, QStringLiteral("did not finish")};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

const QStringList commands = {"dates", "info", "shift", "set", "sync", "zone", "history", "undo", "recover"};

class CommandLineTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString photo;

    void SetUp() override
    {
        photo = testWriteFile(dir.path(), "photo.jpg",
                              testDatedJPEG("2008:05:30 15:56:01", "2008:05:30 15:56:01", "2008:07:31 10:38:11"));
    }
};

TEST_F(CommandLineTest, EveryCommandHasItsHelpUnderEachName)
{
    for (const QString& command : commands) {
        const Finished help = cli({command, "--help"});
        EXPECT_EQ(help.status, 0) << qPrintable(command);
        EXPECT_TRUE(help.err.isEmpty()) << qPrintable(command) << qPrintable(help.err);
        EXPECT_TRUE(help.out.startsWith("usage: chronoscribe-cli " + command)) << qPrintable(help.out);
        EXPECT_TRUE(help.out.contains("-h, --help")) << qPrintable(command);
        // The same text after other arguments, as -h and as "help COMMAND".
        for (const QStringList& asked : {QStringList{command, photo, "-h"}, QStringList{"help", command}}) {
            const Finished again = cli(asked);
            EXPECT_EQ(again.status, 0) << qPrintable(asked.join(' '));
            EXPECT_EQ(again.out, help.out) << qPrintable(asked.join(' '));
        }
    }
    for (const char* asked : {"--help", "-h", "help"}) {
        const Finished overview = cli({asked});
        EXPECT_EQ(overview.status, 0) << asked;
        EXPECT_TRUE(overview.out.startsWith("usage: chronoscribe-cli COMMAND ...\n")) << asked;
        for (const QString& command : commands)
            EXPECT_TRUE(overview.out.contains("\n  " + command + ' ')) << qPrintable(command);
    }
    EXPECT_EQ(cli({}).status, 2);
    const Finished unknown = cli({"help", "frobnicate"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_TRUE(unknown.err.startsWith("chronoscribe-cli: unknown command 'frobnicate'\n")) << qPrintable(unknown.err);
}

// Each usage line names every option its command takes, so none is left out
// of one command's line and kept in another's.
TEST_F(CommandLineTest, TheUsageOfEveryCommandThatSavesNamesAllItsOptions)
{
    for (const char* command : {"shift", "set", "sync", "zone"}) {
        const Finished refused = cli({command});
        EXPECT_EQ(refused.status, 2) << command;
        const QString usage = refused.err.mid(refused.err.indexOf("usage: "));
        for (const char* option : {"--targets", "--mtime", "--dry-run", "-q|-v"})
            EXPECT_TRUE(usage.contains(option)) << command << " " << option << "\n" << qPrintable(usage);
        EXPECT_EQ(usage, cli({command, "--help"}).out.left(usage.size())) << command;
    }
}

TEST_F(CommandLineTest, OptionsStandAnywhereUntilTwoDashes)
{
    const Finished first = cli({"dates", "--all", photo});
    EXPECT_EQ(first.status, 0) << qPrintable(first.err);
    EXPECT_TRUE(first.out.contains("\tExif\tDateTimeOriginal\t2008:05:30 15:56:01\n")) << qPrintable(first.out);
    EXPECT_EQ(cli({"dates", photo, "--all"}).out, first.out);

    const Finished ended = cli({"dates", "--", photo});
    EXPECT_EQ(ended.status, 0) << qPrintable(ended.err);
    EXPECT_EQ(ended.out, photo + "\t2008:05:30 15:56:01\t2008:05:30 15:56:01\t2008:07:31 10:38:11\n");
    // After "--" an option's name is a path.
    const Finished named = cli({"dates", "--", "--all"});
    EXPECT_EQ(named.status, 1);
    EXPECT_TRUE(named.err.contains("--all: No such file or folder.")) << qPrintable(named.err);

    const Finished shifted = cli({"shift", "0:0:0", "1:0:0", photo, "--targets", "original", "-q"});
    EXPECT_EQ(shifted.status, 0) << qPrintable(shifted.err);
    EXPECT_TRUE(shifted.out.isEmpty()) << qPrintable(shifted.out);
    EXPECT_EQ(cli({"dates", photo}).out, photo + "\t2008:05:30 16:56:01\t2008:05:30 15:56:01\t2008:07:31 10:38:11\n");
}

TEST_F(CommandLineTest, AValueMayBeginWithADashAndANegativeNumberIsNoOption)
{
    // The clock set for New York, the photos taken in Tokyo: 14 hours later.
    for (const QStringList& zone : {QStringList{"--from", "-05:00"}, QStringList{"--from=-05:00"}}) {
        const Finished moved = cli(QStringList{"zone"} + zone + QStringList{"--to", "+09:00", "--dry-run", photo});
        EXPECT_EQ(moved.status, 0) << qPrintable(moved.err);
        EXPECT_TRUE(moved.out.contains(photo + "\tDateTimeOriginal\t2008:05:30 15:56:01\t2008:05:31 05:56:01\n"))
            << qPrintable(moved.out);
    }
    // Refused as an interval, not as an unknown option.
    const Finished negative = cli({"shift", "-1:0:0", "0:0:0", photo});
    EXPECT_EQ(negative.status, 2);
    EXPECT_TRUE(negative.err.startsWith("chronoscribe-cli: '-1:0:0 0:0:0' is no interval")) << qPrintable(negative.err);
}

TEST_F(CommandLineTest, BadOptionsAreNamedWithTheCommandsUsage)
{
    const QByteArray before = testReadFile(photo);
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{"shift", "--forward", "0:0:0", "1:0:0", photo}, "unknown option '--forward'"},
        {{"shift", "-x", "0:0:0", "1:0:0", photo}, "unknown option '-x'"},
        {{"shift", "--dry-run=yes", "0:0:0", "1:0:0", photo}, "unknown option '--dry-run=yes'"},
        {{"set", "--backward", "2024:01:01 00:00:00", photo}, "unknown option '--backward'"},
        {{"dates", "--gps", photo}, "unknown option '--gps'"},
        {{"shift", "0:0:0", "1:0:0", photo, "--targets"}, "--targets needs a list such as original,digitized,edited"},
        {{"shift", "0:0:0", "1:0:0", photo, "--mtime"}, "--mtime needs now, keep or original"},
        {{"shift", "--mtime", "later", "0:0:0", "1:0:0", photo}, "--mtime needs now, keep or original"},
        {{"zone", "--to", "+09:00", photo, "--from"}, "--from needs a value"},
        {{"recover", "--complete", "--roll-back"}, "usage: chronoscribe-cli recover [--complete|--roll-back]"},
    };
    for (const auto& c : cases) {
        const Finished r = cli(c.arguments);
        EXPECT_EQ(r.status, 2) << qPrintable(c.arguments.join(' '));
        EXPECT_TRUE(r.err.startsWith("chronoscribe-cli: " + QString::fromLatin1(c.message))
                    || r.err.startsWith(QString::fromLatin1(c.message)))
            << qPrintable(r.err);
        EXPECT_TRUE(r.err.contains("usage: chronoscribe-cli " + c.arguments.front())) << qPrintable(r.err);
        EXPECT_TRUE(r.out.isEmpty());
    }
    EXPECT_EQ(testReadFile(photo), before);
}
} // namespace
