// One language per run: a German run of the command line prints German from
// its help to its warnings, the history and an interrupted save's messages;
// none of the English texts it once left in such a run is seen.

#include "TestCli.h"
#include "TestDatedPhotos.h"
#include "TestPhotoBuilder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
using Finished = TestProcessText;

QString datedPhoto(const QString& dir, const char* name, const char* original)
{
    return testWriteFile(dir, name, testDatedJPEG(original, "", ""));
}

// A photo whose XMP packet is cut short, so that its dates cannot follow.
QString photoWithBrokenXmp(const QString& dir)
{
    TestTiffBuilder b;
    b.exif.push_back(b.ascii(0x9003, "2008:05:30 15:56:01"));
    const QByteArray packet = "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-";
    return testWriteFile(dir, "xmp.jpg",
                         testJPEGWithSegments({{0xE1, testExifPayload(b.build())},
                                               {0xE1, QByteArray("http://ns.adobe.com/xap/1.0/", 29) + packet}}));
}

TEST(OneLanguagePerRun, AGermanRunLeavesNoEnglishText)
{
    QTemporaryDir dir;
    const QString state = dir.filePath("state");
    const std::map<QString, QString> german = {{"LANGUAGE", "de"}, {"LANG", "de_DE.UTF-8"}};
    const QString broken = photoWithBrokenXmp(dir.path());
    const QString invalid = datedPhoto(dir.path(), "invalid.jpg", "2008:02:30 10:00:00");
    const QString late = datedPhoto(dir.path(), "late.jpg", "9999:12:31 23:00:00");
    const QStringList pair = {datedPhoto(dir.path(), "a.jpg", "2020:01:01 10:00:00"),
                              datedPhoto(dir.path(), "b.jpg", "2020:01:01 11:00:00")};

    struct Run {
        QStringList arguments;
        int killAt = 0;
    };
    const Run runs[] = {
        {{"--help"}},
        {{"shift", "--help"}},
        {{"shift", "--mtime"}},                         // a value missing, and its hint
        {{"shift", "0:0:0", "1:0:0", broken, invalid}}, // a date left, a date that is no date
        {{"shift", "0:0:1", "0:0:0", late}},            // beyond the years
        {{"set", "-v", "2020:01:01 12:00:00", pair[0]}},
        {{"undo"}},
        {{"redo"}},
        {{"history"}},
        {QStringList{"shift", "0:0:0", "1:0:0"} + pair, 1}, // killed before its first photo write
        {{"shift", "0:0:0", "1:0:0", pair[0]}},             // refused while it is not resolved
        {{"history"}},
        {{"recover"}},
        {{"recover", "--roll-back"}},
        {{"recover"}},
    };
    const char* english[] = {"usage:",
                             "left as it is",
                             "is no valid date",
                             "nothing was",
                             "interrupted",
                             "finishes it",
                             "put back",
                             "written again",
                             "photo written",
                             "photos written",
                             "a list such as",
                             " needs ",
                             "no interrupted save",
                             "the journal",
                             "dates in UTC",
                             "shifted",
                             "photo(s)",
                             " photo\t",
                             " photos\t",
                             "unfinished",
                             "undid",
                             "redid"};
    for (const Run& run : runs) {
        const Finished r = testCliIn(state, run.arguments, run.killAt, german);
        const QString printed = r.out + r.err;
        EXPECT_FALSE(printed.trimmed().isEmpty() && run.killAt == 0) << qPrintable(run.arguments.join(' '));
        for (const char* text : english)
            EXPECT_FALSE(printed.contains(QLatin1String(text)))
                << qPrintable(run.arguments.join(' ')) << ": \"" << text << "\" in\n"
                << qPrintable(printed);
    }
}
} // namespace
