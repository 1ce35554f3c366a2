// The table of a date's forms (Exif with its offset tag and sub-seconds, XMP
// with an offset, in UTC, without a zone, to the minute or the day, IPTC
// with its time's offset or a day alone) under every command that moves
// dates (shifts across midnight both ways, a set typed in another system
// zone or in a zone given, zone changes with and without --from): after each, ExifTool reads
// the same moment from every form, to the form's own precision.

#include "TestCli.h"
#include "TestExiftool.h"
#include "TestMomentPhoto.h"
#include "TestQtPrinters.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A date-time as ExifTool prints it, to the minute, second or day, read in
// its own zone or else in `zone`; invalid for anything else.
QDateTime momentOf(const QString& text, const QString& zone)
{
    static const QRegularExpression form(
        R"(^(\d{4}):(\d\d):(\d\d)(?: (\d\d):(\d\d)(?::(\d\d))?(?:\.\d+)?)?(Z|[+-]\d\d:\d\d)?$)");
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return {};
    QString offset = m.captured(7).isEmpty() ? zone : m.captured(7);
    offset = offset == "Z" ? "+00:00" : offset;
    const QString iso = QString("%1-%2-%3T%4:%5:%6%7")
                            .arg(m.captured(1), m.captured(2), m.captured(3),
                                 m.captured(4).isEmpty() ? "00" : m.captured(4),
                                 m.captured(5).isEmpty() ? "00" : m.captured(5),
                                 m.captured(6).isEmpty() ? "00" : m.captured(6), offset);
    return QDateTime::fromString(iso, Qt::ISODate);
}

// The moment to the minute, as a form without seconds names it.
QDateTime toMinute(const QDateTime& moment)
{
    return moment.addSecs(-moment.time().second());
}

// The Exif tags of the fixture first, then each other form with the Exif
// date it follows.
const char* const tags[] = {
    "-EXIF:DateTimeOriginal",     "-EXIF:OffsetTimeOriginal",     "-EXIF:SubSecTimeOriginal",
    "-EXIF:CreateDate",           "-EXIF:OffsetTimeDigitized",    "-EXIF:ModifyDate",
    "-XMP-exif:DateTimeOriginal", "-Composite:DateTimeCreated",   "-XMP-photoshop:DateCreated",
    "-XMP-xmp:CreateDate",        "-XMP-exif:DateTimeDigitized",  "-IPTC:DigitalCreationDate",
    "-XMP-xmp:ModifyDate",        "-Warning",
};
enum Column {
    Original,
    OriginalZone,
    SubSeconds,
    Digitized,
    DigitizedZone,
    Edited,
    XmpOriginal,   // seconds and a fraction, +01:00
    IptcCreated,   // IPTC date and time, +01:00
    PhotoshopDay,  // a day alone
    XmpCreateUtc,  // seconds, Z
    XmpDigitized,  // minutes, +01:00
    IptcDigitalDay, // a day alone
    XmpModifyLocal, // seconds, no zone
    Warning,
    ColumnCount
};

class MomentTable : public ::testing::Test {
protected:
    QTemporaryDir dir;

    QString photo(bool offsetTags) { return testMomentPhoto(dir.path(), "table.jpg", offsetTags); }
};

TEST_F(MomentTable, EveryFormNamesItsExifDatesMomentAfterEveryCommand)
{
    struct Case {
        QStringList arguments;
        bool offsetTags;
        const char* original; // DateTimeOriginal after the command
        const char* zone;     // the zone the Exif clocks are in after it
    };
    const Case cases[] = {
        {{"shift", "0:0:0", "8:5:0"}, true, "2008:05:31 00:01:01", "+01:00"},
        {{"shift", "--backward", "0:0:0", "16:0:0"}, true, "2008:05:29 23:56:01", "+01:00"},
        {{"shift", "0:0:0", "8:5:0"}, false, "2008:05:31 00:01:01", "+01:00"},
        // Typed in the photo's zone (its offset tag), not the system's.
        {{"set", "2008:05:30 23:30:00"}, true, "2008:05:30 23:30:00", "+01:00"},
        // Without offset tags, typed in the zone given, which the photo takes.
        {{"set", "--zone", "-05:00", "2008:05:30 23:30:00"}, false, "2008:05:30 23:30:00", "-05:00"},
        {{"zone", "--to", "+10:00"}, true, "2008:05:31 00:56:01", "+10:00"},
        {{"zone", "--to", "-05:30"}, true, "2008:05:30 09:26:01", "-05:30"},
        {{"zone", "--from", "+09:00", "--to", "+10:00"}, true, "2008:05:30 16:56:01", "+10:00"},
        {{"zone", "--from", "+01:00", "--to", "+10:00"}, false, "2008:05:31 00:56:01", "+10:00"},
        // Without offset tags the XMP dates and IPTC time name the zone left.
        {{"zone", "--to", "+10:00"}, false, "2008:05:31 00:56:01", "+10:00"},
    };
    for (const Case& c : cases) {
        const QString path = photo(c.offsetTags);
        TestProcessOptions options;
        options.environment.insert("TZ", "Asia/Tokyo");
        const TestProcessText r = testRunCli(c.arguments + QStringList{path}, options);
        const QString what = c.arguments.join(' ') + (c.offsetTags ? "" : " (no offset tags)");
        ASSERT_EQ(r.status, 0) << qPrintable(what) << qPrintable(r.err);
        QStringList arguments{"-T"};
        for (const char* tag : tags)
            arguments << tag;
        const QStringList read = testExiftoolOutput(arguments + QStringList{path}).split('\t');
        ASSERT_EQ(read.size(), ColumnCount) << qPrintable(what);
        const QString report = what + ": " + read.join(" | ");
        EXPECT_EQ(read[Warning], "-") << qPrintable(report);
        EXPECT_EQ(read[Original], c.original) << qPrintable(report);
        // A zone change, or a set in a zone, gives a photo the offset tags it lacks.
        const bool zoned = c.offsetTags || c.arguments.front() == "zone" || c.arguments.contains("--zone");
        EXPECT_EQ(read[OriginalZone], zoned ? c.zone : "-") << qPrintable(report);
        EXPECT_EQ(read[SubSeconds], "25") << qPrintable(report);

        const QString zone = QString::fromLatin1(c.zone);
        const QDateTime original = momentOf(read[Original], zone);
        const QDateTime digitized = momentOf(read[Digitized], zone);
        ASSERT_TRUE(original.isValid() && digitized.isValid()) << qPrintable(report);
        EXPECT_EQ(momentOf(read[XmpOriginal], zone), original) << qPrintable(report);
        EXPECT_TRUE(read[XmpOriginal].endsWith(".25" + zone)) << qPrintable(report);
        EXPECT_EQ(momentOf(read[IptcCreated], zone), original) << qPrintable(report);
        EXPECT_TRUE(read[IptcCreated].endsWith(zone)) << qPrintable(report);
        EXPECT_EQ(momentOf(read[XmpCreateUtc], zone), digitized) << qPrintable(report);
        EXPECT_TRUE(read[XmpCreateUtc].endsWith("Z")) << qPrintable(report);
        EXPECT_EQ(momentOf(read[XmpDigitized], zone), toMinute(digitized)) << qPrintable(report);
        EXPECT_TRUE(read[XmpDigitized].endsWith(zone)) << qPrintable(report);
        // A day alone follows the day its Exif date's clock names.
        EXPECT_EQ(read[PhotoshopDay], read[Original].left(10)) << qPrintable(report);
        EXPECT_EQ(read[IptcDigitalDay], read[Digitized].left(10)) << qPrintable(report);
        // A clock without a zone is a clock in the Exif date's zone.
        EXPECT_EQ(read[XmpModifyLocal], read[Edited]) << qPrintable(report);
    }
}

} // namespace
