// chronoscribe-cli's own arguments: help everywhere, options anywhere, "--"
// and values that begin with "-", on small photos of our own.

#include "TestDatedPhotos.h"
#include "TestPhotoBuilder.h"
#include "TestQtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// What one run of the tool left behind. A status of -1 is set by cli() itself when the run gave no
// result, so it can't be mistaken for the 0, 1 and 2 that the tests expect.
struct Finished {
    int status;
    QString out, err;
};

// Runs the tool once and waits up to two minutes for it. The input is written in full before the
// channel closes, and the closing gives a command that reads its list from standard input an end
// of file. Without it such a command would wait for more until the timeout. waitForFinished() is
// also false when the program can't be started, so a wrong CHS_CLI_PATH shows up as "did not
// finish" too.
Finished cli(const QStringList& arguments, const QByteArray& input = {})
{
    QProcess p;
    p.start(QStringLiteral(CHS_CLI_PATH), arguments);
    p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(120000))
        return {-1, {}, QStringLiteral("did not finish")};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// Kept by hand: a command missing here is not checked for its help or its line in the overview.
// The order doesn't matter, since each name is looked up by itself.
const QStringList commands = {"dates", "info", "shift", "set", "sync", "zone", "history", "undo", "recover"};

class CommandLineTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so every test has its own folder and one
    // test's shift can't change the photo of another.
    QTemporaryDir dir;
    QString photo;

    void SetUp() override
    {
        // The dates stand in the order in which "dates" prints them: original, digitized, edited.
        // The first two are equal, so a change to one alone shows as a difference between them.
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
            // The photo before -h is a valid argument for some commands and not for others; help
            // has to win before the arguments are judged.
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
    // No arguments at all is a usage error with status 2, while asking for the overview by name
    // succeeds with 0.
    EXPECT_EQ(cli({}).status, 2);
    const Finished unknown = cli({"help", "frobnicate"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_TRUE(unknown.err.startsWith("chronoscribe-cli: unknown command 'frobnicate'\n")) << qPrintable(unknown.err);
}

// The help in the language asked for, its usage lines as they stand, every
// line within 100 columns of a terminal (an ideograph takes two).
TEST_F(CommandLineTest, HelpIsTranslatedAndFitsTheTerminal)
{
    const struct {
        const char* language;
        const char* help;
    } cases[] = {{"de", "diese Hilfe ausgeben"}, {"ja", "このヘルプを表示する"}, {"it", "stampa questo aiuto"},
                 {"nl", "deze hulp tonen"},      {"pt_BR", "mostra esta ajuda"}, {"C", "print this help"}};
    for (const auto& c : cases) {
        QProcess p;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // These three take precedence over LANG. If one were inherited from the machine that runs
        // the test, its language would be used for every case.
        for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(variable);
        environment.insert("LANG", QString::fromLatin1(c.language) + ".UTF-8");
        p.setProcessEnvironment(environment);
        p.start(QStringLiteral(CHS_CLI_PATH), {"sync", "--help"});
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString help = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_TRUE(help.contains(QString::fromUtf8(c.help))) << c.language << "\n" << qPrintable(help);
        // The usage line's first word is in the language; the command as it
        // is typed follows it.
        EXPECT_EQ(help.section(' ', 1, 2), "chronoscribe-cli sync") << c.language;
        // Compares two truths: the English word must stand in the C case and must not stand in any
        // of the others, so an untranslated usage line fails as well.
        EXPECT_EQ(help.startsWith("usage: "), QLatin1String(c.language) == "C") << c.language;
        for (const QString& line : help.split('\n')) {
            qsizetype columns = 0;
            // Counts UTF-16 units, those from U+2E80 on as two columns. The Japanese phrase above
            // has 10 characters and so takes 20 columns.
            for (const QChar ch : line)
                columns += ch.unicode() >= 0x2E80 ? 2 : 1;
            EXPECT_LE(columns, 100) << c.language << ": " << qPrintable(line);
        }
    }
}

// Each usage line names every option its command takes, so none is left out
// of one command's line and kept in another's.
TEST_F(CommandLineTest, TheUsageOfEveryCommandThatSavesNamesAllItsOptions)
{
    for (const char* command : {"shift", "set", "sync", "zone"}) {
        // With no arguments the command is refused, and the usage is printed to the error output
        // after the message.
        const Finished refused = cli({command});
        EXPECT_EQ(refused.status, 2) << command;
        const QString usage = refused.err.mid(refused.err.indexOf("usage: "));
        for (const char* option : {"--targets", "--mtime", "--dry-run", "-q|-v"})
            EXPECT_TRUE(usage.contains(option)) << command << " " << option << "\n" << qPrintable(usage);
        // Takes everything from "usage: " to the end of the error output and expects the help to
        // begin with exactly that, so nothing may follow the usage in a refusal.
        EXPECT_EQ(usage, cli({command, "--help"}).out.left(usage.size())) << command;
    }
}

TEST_F(CommandLineTest, OptionsStandAnywhereUntilTwoDashes)
{
    const Finished first = cli({"dates", "--all", photo});
    EXPECT_EQ(first.status, 0) << qPrintable(first.err);
    EXPECT_TRUE(first.out.contains("\tExif\tDateTimeOriginal\t2008:05:30 15:56:01\n")) << qPrintable(first.out);
    // Same output with the option after the path, so its position has no effect.
    EXPECT_EQ(cli({"dates", photo, "--all"}).out, first.out);

    const Finished ended = cli({"dates", "--", photo});
    EXPECT_EQ(ended.status, 0) << qPrintable(ended.err);
    EXPECT_EQ(ended.out, photo + "\t2008:05:30 15:56:01\t2008:05:30 15:56:01\t2008:07:31 10:38:11\n");
    // After "--" an option's name is a path.
    const Finished named = cli({"dates", "--", "--all"});
    // A path that can't be found gives 1, as the arguments themselves were well formed; 2 is kept
    // for arguments that are refused.
    EXPECT_EQ(named.status, 1);
    EXPECT_TRUE(named.err.contains("--all: No such file or folder.")) << qPrintable(named.err);

    // The interval runs from the first time to the second, here one hour forward. With "original"
    // as the only target, 15:56:01 becomes 16:56:01 in the first column below and the other two
    // dates stay.
    const Finished shifted = cli({"shift", "0:0:0", "1:0:0", photo, "--targets", "original", "-q"});
    EXPECT_EQ(shifted.status, 0) << qPrintable(shifted.err);
    EXPECT_TRUE(shifted.out.isEmpty()) << qPrintable(shifted.out);
    EXPECT_EQ(cli({"dates", photo}).out, photo + "\t2008:05:30 16:56:01\t2008:05:30 15:56:01\t2008:07:31 10:38:11\n");
}

TEST_F(CommandLineTest, AValueMayBeginWithADashAndANegativeNumberIsNoOption)
{
    // The clock set for New York, the photos taken in Tokyo: 14 hours later.
    for (const QStringList& zone : {QStringList{"--from", "-05:00"}, QStringList{"--from=-05:00"}}) {
        // From -5 to +9 is 14 hours: 15:56:01 becomes 29:56:01, that is 05:56:01 on the next day.
        // The dry run leaves the photo as it was, so the second spelling of --from starts from the
        // same date.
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
    // Compared again after the loop: a refused command must not have written a byte, even where a
    // valid interval and photo were given beside the bad option.
    const QByteArray before = testReadFile(photo);
    // The first argument of each row has to be the command, because the loop looks for that
    // command's usage by it.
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
        // Two openings are accepted: a message after the program's name, or, as in the recover
        // row, the usage line itself with no message before it.
        EXPECT_TRUE(r.err.startsWith("chronoscribe-cli: " + QString::fromLatin1(c.message))
                    || r.err.startsWith(QString::fromLatin1(c.message)))
            << qPrintable(r.err);
        EXPECT_TRUE(r.err.contains("usage: chronoscribe-cli " + c.arguments.front())) << qPrintable(r.err);
        EXPECT_TRUE(r.out.isEmpty());
    }
    EXPECT_EQ(testReadFile(photo), before);
}

// Paths in lists, from a file or the standard input, one a line or NUL-separated:
// with those on the command line they make one save.
TEST_F(CommandLineTest, ListedPathsJoinTheOthersInOneSave)
{
    const QByteArray dated = testDatedJPEG("2008:05:30 15:56:01", "2008:05:30 15:56:01", "2008:07:31 10:38:11");
    const QString spaced = testWriteFile(dir.path(), "with space.jpg", dated);
    const QString lined = testWriteFile(dir.path(), "two\nlines.jpg", dated);
    // The second line feed leaves an empty line, which must not be taken for a path.
    const QString list = testWriteFile(dir.path(), "list.txt", spaced.toUtf8() + "\n\n");
    const QString nulList = testWriteFile(dir.path(), "list0", lined.toUtf8() + '\0');

    // The same list is given under both spellings of the option, so its photo arrives twice. It
    // counts once and moves once: 2 photos with 3 dates each make the 6 dates.
    const Finished shifted = cli({"shift", "0:0:0", "1:0:0", photo, "-@", list, "--files-from", list});
    EXPECT_EQ(shifted.status, 0) << qPrintable(shifted.err);
    EXPECT_EQ(shifted.out, "shifted 2 photos (6 dates)\n");
    const Finished history = cli({"history"});
    // One line means one save for both photos. The count needs a history that lists no other save
    // when this test runs.
    EXPECT_EQ(history.out.count('\n'), 1) << qPrintable(history.out);
    // The save names its first and last photo and its folder, as a window's save does.
    EXPECT_TRUE(history.out.contains("\tshift 0:0:0 1:0:0 | photo.jpg \u2026 with space.jpg | " + dir.path() + "\t2 photos\n"))
        << qPrintable(history.out);

    // With -0 every list is NUL-separated, and a name may hold a line feed.
    const Finished nul = cli({"dates", "-0", "-@", nulList});
    EXPECT_EQ(nul.status, 0) << qPrintable(nul.err);
    // The line feed in the name is printed as a backslash and an n, which keeps each photo on one
    // line of output. This photo was not in the shift, so its dates are still the first ones.
    EXPECT_EQ(nul.out,
              dir.path() + "/two\\nlines.jpg\t2008:05:30 15:56:01\t2008:05:30 15:56:01\t2008:07:31 10:38:11\n");

    // The list names the later path first, yet the output below is sorted by path. Both photos
    // show the hour added by the shift above.
    const Finished listed = cli({"dates", "-@", "-"}, spaced.toUtf8() + '\n' + photo.toUtf8() + '\n');
    EXPECT_EQ(listed.status, 0) << qPrintable(listed.err);
    EXPECT_EQ(listed.out,
              photo + "\t2008:05:30 16:56:01\t2008:05:30 16:56:01\t2008:07:31 11:38:11\n" + spaced
                  + "\t2008:05:30 16:56:01\t2008:05:30 16:56:01\t2008:07:31 11:38:11\n");
    // A list alone names the paths.
    EXPECT_EQ(cli({"set", "2024:07:04 10:00:00", "-@", list, "-q"}).status, 0);
    // A single date is set for all three, replacing the edited date that differed before.
    EXPECT_TRUE(
        cli({"dates", spaced}).out.endsWith("\t2024:07:04 10:00:00\t2024:07:04 10:00:00\t2024:07:04 10:00:00\n"));

    // A list that can't be read is refused with 2, unlike a missing photo, which gives 1.
    const Finished missing = cli({"dates", "-@", dir.filePath("nothing.txt")});
    EXPECT_EQ(missing.status, 2);
    EXPECT_TRUE(missing.err.startsWith("chronoscribe-cli: " + dir.filePath("nothing.txt") + ": No such file"))
        << qPrintable(missing.err);
}

TEST_F(CommandLineTest, FoldersAreWalkedAsTheOptionsSay)
{
    // Only the original date is filled in, which is why the shift further down counts one date for
    // its photo.
    const QByteArray dated = testDatedJPEG("2008:05:30 15:56:01", "", "");
    for (const QString name : {"top/.hidden.jpg", "top/.cache/in.jpg", "top/sub/deep.jpg", "top/other.jpeg"}) {
        QDir(dir.path()).mkpath(QFileInfo(name).path());
        testWriteFile(dir.path(), name, dated);
    }
    const QString top = dir.filePath("top");
    // Gives the paths in the order printed, relative to the top folder, so the comparisons below
    // check the sorting as well as the choice of files.
    const auto listed = [&](const QStringList& options) {
        const Finished r = cli(QStringList{"dates"} + options + QStringList{top});
        EXPECT_EQ(r.status, 0) << qPrintable(options.join(' ')) << qPrintable(r.err);
        QStringList names;
        for (const QString& line : r.out.split('\n', Qt::SkipEmptyParts))
            names << QDir(top).relativeFilePath(line.section('\t', 0, 0));
        return names;
    };
    EXPECT_EQ(listed({}), (QStringList{"other.jpeg", "sub/deep.jpg"}));
    // One option opens up both hidden files and hidden folders.
    EXPECT_EQ(listed({"--hidden"}), (QStringList{".cache/in.jpg", ".hidden.jpg", "other.jpeg", "sub/deep.jpg"}));
    EXPECT_EQ(listed({"--no-recurse"}), (QStringList{"other.jpeg"}));
    // An extension is matched whole: jpg does not take in other.jpeg.
    EXPECT_EQ(listed({"--ext", "jpg"}), (QStringList{"sub/deep.jpg"}));
    // A leading dot and capitals are accepted, and an extension that no file has does no harm.
    EXPECT_EQ(listed({"--ext=.JPEG,tif", "--hidden"}), (QStringList{"other.jpeg"}));
    // Named files are taken whatever the walk leaves out.
    const Finished named = cli({"dates", "--ext", "tif", top + "/.hidden.jpg"});
    EXPECT_EQ(named.status, 0);
    EXPECT_TRUE(named.out.startsWith(top + "/.hidden.jpg\t2008:05:30 15:56:01")) << qPrintable(named.out);

    // Without the subfolder and the hidden file, other.jpeg alone is left to move, by one second
    // back.
    const Finished shifted = cli({"shift", "--no-recurse", "0:0:1", "0:0:0", top});
    EXPECT_EQ(shifted.out, "shifted 1 photo (1 date)\n") << qPrintable(shifted.err);

    // One unknown extension refuses the whole list, though jpg by itself would be valid.
    const Finished bad = cli({"dates", "--ext", "jpg,txt", top});
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(bad.err.startsWith("chronoscribe-cli: 'jpg,txt' is no list of the extensions of photos: jpg,"))
        << qPrintable(bad.err);
}
} // namespace
