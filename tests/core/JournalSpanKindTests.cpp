// What each journaled span holds: every save of every sample format records
// a kind for each span, of the shape that kind has, and undoes exactly; a
// forged record that aims an undo at anything else in a photo is refused.

#include "journal/JournalFormat.h"
#include "journal/JournalTexts.h"
#include "journal/SaveJournal.h"
#include "journal/SpanShape.h"

#include "TestCli.h"
#include "TestCorpus.h"
#include "TestDatedPhotos.h"
#include "TestJournalPhotos.h"

#include <QDir>
#include <QtEndian>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace chronoscribe;

namespace {
const QStringList notPhotos = {"md", "py", "sh", "source", "tsv", "xmp"};
// The saves made of every sample, each undone before the next.
const std::vector<QStringList> sampleCommands = {
    {"shift", "-q", "0:0:0", "1:2:3"},
    {"set", "-q", "2001:02:03 04:05:06"},
    {"zone", "-q", "--from", "+01:00", "--to", "+09:30"},
};

// Copies of every sample photo, each under a name of its own, and one photo
// with both its XMP sidecars.
QStringList copyEverySample(const QString& folder)
{
    QDir().mkpath(folder);
    QStringList paths;
    int n = 0;
    for (const QString& root : {testCorpusDir(), QStringLiteral(CHS_FIXTURES_DIR)}) {
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo file(it.next());
            if (notPhotos.contains(file.suffix().toLower()))
                continue;
            const QString copy = folder + QStringLiteral("/%1_%2").arg(++n).arg(file.fileName());
            EXPECT_TRUE(QFile::copy(file.filePath(), copy));
            QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
            paths << copy;
        }
    }
    const QString twins = QStringLiteral(CHS_FIXTURES_DIR "/twins/");
    for (const auto& [from, to] : {std::pair{"attributes.jpg", "trip.jpg"}, {"sidecar_attributes.xmp", "trip.xmp"},
                                   {"sidecar_elements.xmp", "trip.jpg.xmp"}}) {
        EXPECT_TRUE(QFile::copy(twins + from, folder + "/" + to));
        QFile::setPermissions(folder + "/" + to, QFile::ReadOwner | QFile::WriteOwner);
    }
    paths << folder + "/trip.jpg";
    return paths;
}

std::map<QString, QByteArray> contentsOf(const QString& folder)
{
    std::map<QString, QByteArray> all;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files))
        all[file.fileName()] = testReadFile(file.filePath());
    return all;
}

// The journal as a version before span kinds wrote it: every frame of kinds
// (kind 5, part 1) left out, the others as they are.
QByteArray withoutKindsFrames(const QByteArray& journal)
{
    QByteArray out = journal.left(JournalFormat::headerLength);
    qsizetype at = JournalFormat::headerLength;
    while (at + JournalFormat::frameHeaderLength <= journal.size()) {
        const auto length = qsizetype(qFromLittleEndian<uint32_t>(journal.constData() + at + 4));
        const QByteArray frame = journal.mid(at, JournalFormat::frameHeaderLength + length);
        const QByteArray payload = frame.mid(JournalFormat::frameHeaderLength);
        if (!(payload.size() > 9 && payload[0] == 5 && payload[9] == 1))
            out += frame;
        at += frame.size();
    }
    return out;
}

class JournalSpanKindTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString state() const { return dir.path() + QStringLiteral("/state"); }
    QString photos() const { return dir.path() + QStringLiteral("/photos"); }
    SaveJournal journal() const { return SaveJournal(state() + QStringLiteral("/chronoscribe")); }
    QString journalFile() const { return state() + QStringLiteral("/chronoscribe/journal"); }

    // A saved record put back into the journal as someone else made it.
    void forge(const JournalRecord& record) const
    {
        QByteArray bytes = JournalFormat::header() + JournalFormat::recordFrames(record);
        bytes += JournalFormat::finishFrame(record.id);
        testPutFile(journalFile(), bytes);
    }
};

// Every kind the planners make is met, each span of a kind (none left
// unrecorded) and of its kind's shape, and every undo gives back each file
// byte for byte: checksums, digests, movie times and sidecars included.
TEST_F(JournalSpanKindTest, EverySaveOfEverySampleRecordsKindsItsUndoAccepts)
{
    const QStringList paths = copyEverySample(photos());
    const std::map<QString, QByteArray> before = contentsOf(photos());
    std::set<SpanKind> seen;
    for (const QStringList& command : sampleCommands) {
        const QString name = command.join(' ');
        testCliIn(state(), command + paths);
        const auto saved = journal().latest();
        ASSERT_TRUE(saved) << qPrintable(name);
        ASSERT_FALSE(saved->photos.empty()) << qPrintable(name);
        EXPECT_GT(saved->photos.size(), size_t(paths.size()) * 3 / 4) << qPrintable(name);
        for (const JournalPhoto& photo : saved->photos) {
            for (const DateSpan& span : photo.spans) {
                seen.insert(span.kind);
                EXPECT_NE(span.kind, SpanKind::Unrecorded) << qPrintable(name) << " " << photo.path.constData();
                EXPECT_TRUE(SpanShape::fits(span))
                    << qPrintable(name) << " " << photo.path.constData() << " kind " << int(span.kind) << " "
                    << span.oldBytes.toHex().constData() << " -> " << span.newBytes.toHex().constData();
            }
        }
        const TestProcessText undo = testCliIn(state(), {"undo"});
        EXPECT_EQ(undo.status, 0) << qPrintable(name) << "\n" << undo.err.constData();
        EXPECT_TRUE(contentsOf(photos()) == before) << qPrintable(name);
    }
    for (const SpanKind kind : {SpanKind::ExifDate, SpanKind::OffsetText, SpanKind::MovieTime, SpanKind::XmpDate,
                                SpanKind::IptcDate, SpanKind::IptcTime, SpanKind::PngCrc, SpanKind::Digest,
                                SpanKind::HexDigest})
        EXPECT_TRUE(seen.count(kind)) << "no span of kind " << int(kind);
}

// A journal of an older version has no kinds: each save of every sample,
// its frames of kinds taken out, still undoes byte for byte, its text spans
// taken by their shape, its checksums, digests and movie times by their place.
TEST_F(JournalSpanKindTest, EverySaveOfEverySampleUndoesWithItsKindsLeftOut)
{
    const QStringList paths = copyEverySample(photos());
    const std::map<QString, QByteArray> before = contentsOf(photos());
    for (const QStringList& command : sampleCommands) {
        const QString name = command.join(' ');
        testCliIn(state(), command + paths);
        const QByteArray recorded = testReadFile(journalFile());
        const QByteArray older = withoutKindsFrames(recorded);
        ASSERT_LT(older.size(), recorded.size()) << qPrintable(name);
        testPutFile(journalFile(), older);
        const auto saved = journal().latest();
        ASSERT_TRUE(saved && !saved->photos.empty()) << qPrintable(name);
        for (const JournalPhoto& photo : saved->photos) {
            for (const DateSpan& span : photo.spans)
                ASSERT_EQ(span.kind, SpanKind::Unrecorded) << qPrintable(name);
        }
        const TestProcessText undo = testCliIn(state(), {"undo"});
        EXPECT_EQ(undo.status, 0) << qPrintable(name) << "\n" << undo.err.constData();
        EXPECT_TRUE(contentsOf(photos()) == before) << qPrintable(name);
    }
}

// A record whose spans have the right kinds for a photo, changed in one way
// each, is refused with the reason; the photo is left as it is.
TEST_F(JournalSpanKindTest, ForgedRecordsAimedAtOtherBytesAreRefused)
{
    QDir().mkpath(photos());
    const QString path = testCopySamplePhotos(photos(), 1).front();
    ASSERT_EQ(testCliIn(state(), {"shift", "-q", "0:0:0", "1:0:0", path}).status, 0);
    const std::optional<JournalRecord> saved = journal().latest();
    ASSERT_TRUE(saved && saved->photos.size() == 1 && saved->photos[0].spans.size() >= 2);
    const QByteArray shifted = testReadFile(path);
    const auto aimedAt = [&](uint64_t offset, qsizetype length, SpanKind kind, const QByteArray& putBack) {
        return [=](JournalRecord& record) {
            record.photos[0].spans.push_back({offset, putBack.left(length), shifted.mid(qsizetype(offset), length), 0, kind});
        };
    };
    struct Case {
        const char* what;
        std::function<void(JournalRecord&)> forgery;
    };
    const Case cases[] = {
        // The JPEG's markers, as a date text that would write a text of its own.
        {"markers as a date", aimedAt(0, 19, SpanKind::ExifDate, "2001:01:01 00:00:00")},
        // A date's own place, to put back a text that is no date.
        {"a date put back as a command",
         [](JournalRecord& record) { record.photos[0].spans[0].oldBytes = "rm -rf ~/ && echo ."; }},
        // Binary kinds fit any bytes of their length: their place must hold such a field.
        {"a movie time in a JPEG", aimedAt(20, 4, SpanKind::MovieTime, "\1\2\3\4")},
        {"a CRC in a JPEG", aimedAt(20, 4, SpanKind::PngCrc, "\1\2\3\4")},
        {"a digest where there is none", aimedAt(24, 16, SpanKind::Digest, QByteArray(16, 'x'))},
        {"an unknown kind", [](JournalRecord& record) { record.photos[0].spans[0].kind = SpanKind(77); }},
    };
    // Leaving the kinds out does not get past the shapes: the forged span of
    // kind 0 in a record with kinds, or a record with no frame of kinds at all.
    enum class Kinds { AsForged, ForgedSpanOfNone, NoneRecorded };
    for (const Case& c : cases) {
        for (const Kinds kinds : {Kinds::AsForged, Kinds::ForgedSpanOfNone, Kinds::NoneRecorded}) {
            JournalRecord forged = *saved;
            c.forgery(forged);
            std::vector<DateSpan>& spans = forged.photos[0].spans;
            if (kinds != Kinds::AsForged && spans[0].kind == SpanKind(77))
                continue; // an unknown kind made none is the save as it was
            const size_t at = spans.size() > saved->photos[0].spans.size() ? spans.size() - 1 : 0;
            for (size_t i = 0; i < spans.size(); ++i) {
                if (kinds == Kinds::NoneRecorded || (kinds == Kinds::ForgedSpanOfNone && i == at))
                    spans[i].kind = SpanKind::Unrecorded;
            }
            forge(forged);
            const QByteArray written = testReadFile(journalFile());
            EXPECT_EQ(written != withoutKindsFrames(written), kinds != Kinds::NoneRecorded);
            const QString what = QStringLiteral("%1, kinds %2").arg(c.what).arg(int(kinds));
            const TestProcessText undo = testCliIn(state(), {"undo", QString::number(forged.id)});
            EXPECT_NE(undo.status, 0) << qPrintable(what);
            EXPECT_TRUE(undo.err.contains(JournalTexts::notDateShaped().toUtf8()))
                << qPrintable(what) << "\n" << undo.err.constData();
            EXPECT_TRUE(testReadFile(path) == shifted) << qPrintable(what);
        }
    }
    // The record as the save made it still undoes.
    forge(*saved);
    EXPECT_EQ(testCliIn(state(), {"undo", QString::number(saved->id)}).status, 0);
    EXPECT_FALSE(testReadFile(path) == shifted);
}

// Kinds go with the record through the journal's own frames: a record read
// back has them, one from a journal written before them has none (and is
// undone as before), one whose kinds do not match its spans has kinds that
// fit nothing, and a damaged frame of kinds blocks nothing.
TEST_F(JournalSpanKindTest, KindsFrameRoundTripsAndOlderRecordsStayReadable)
{
    JournalRecord record;
    record.id = 4;
    record.command = "shift";
    JournalPhoto photo;
    photo.path = "/nowhere/a.png";
    photo.spans = {{10, "2001:01:01 00:00:00", "2001:01:01 01:00:00", 0, SpanKind::ExifDate},
                   {40, "abcd", "efgh", 0, SpanKind::PngCrc}};
    record.photos = {photo, photo};
    const QByteArray withKinds = JournalFormat::header() + JournalFormat::recordFrames(record);
    const JournalFormat::Contents read = JournalFormat::read(withKinds);
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_TRUE(read.records[0].photos == record.photos);
    EXPECT_EQ(read.damagedFrames, 0);

    // An older journal has the begun frame alone.
    JournalFormat::PhotoBytes bytes;
    bytes.append(record.photos);
    const QByteArray older = JournalFormat::header() + JournalFormat::beginFrameHead(record, bytes) + bytes.bytes;
    const JournalFormat::Contents old = JournalFormat::read(older);
    ASSERT_EQ(old.records.size(), 1u);
    EXPECT_EQ(old.records[0].photos[1].spans[1].kind, SpanKind::Unrecorded);

    const QByteArray mismatched =
        older + JournalFormat::spanKindsFrame(record.id, QByteArray(3, char(SpanKind::ExifDate)));
    const JournalFormat::Contents unfit = JournalFormat::read(mismatched);
    ASSERT_EQ(unfit.records.size(), 1u);
    for (const JournalPhoto& p : unfit.records[0].photos)
        for (const DateSpan& span : p.spans)
            EXPECT_EQ(span.kind, SpanKind::Unfit);

    // A bit flipped in the first of the kinds, then in the last.
    const qsizetype kindsAt = older.size() + JournalFormat::frameHeaderLength;
    for (const qsizetype at : {kindsAt + 9 + 4, qsizetype(withKinds.size() - 1)}) {
        QByteArray damaged = withKinds + JournalFormat::finishFrame(record.id);
        damaged[at] = char(damaged[at] ^ 0x04);
        const JournalFormat::Contents contents = JournalFormat::read(damaged);
        ASSERT_EQ(contents.records.size(), 1u) << at;
        EXPECT_TRUE(contents.records[0].finished) << at;
        EXPECT_FALSE(contents.unsettledDamage()) << at;
        EXPECT_EQ(contents.records[0].photos[0].spans[0].kind, SpanKind::Unrecorded) << at;
    }
}
} // namespace

namespace {
// A save stopped part-way keeps the files it wrote alone: read whole (for
// undo and recovery) the record holds those, read in summary (for the
// history) it counts them; flags that do not match its files leave it whole.
TEST(JournalWrittenFrameTest, AStoppedSaveKeepsTheFilesItWrote)
{
    JournalRecord record;
    record.id = 7;
    record.command = "window save";
    for (const char* path : {"/p/a.jpg", "/p/a.xmp", "/p/b.jpg", "/p/c.jpg"}) {
        JournalPhoto photo;
        photo.path = path;
        photo.spans = {{10, "2001:01:01 00:00:00", "2001:01:01 01:00:00", 0, SpanKind::ExifDate}};
        record.photos.push_back(photo);
    }
    const QByteArray begun = JournalFormat::header() + JournalFormat::recordFrames(record);
    const QByteArray stopped = begun + JournalFormat::writtenFrame(7, 1, {true, true, false, false})
        + JournalFormat::finishFrame(7);
    const JournalFormat::Contents whole = JournalFormat::read(stopped);
    ASSERT_EQ(whole.records.size(), 1u);
    ASSERT_EQ(whole.records[0].photos.size(), 2u);
    EXPECT_EQ(whole.records[0].photos[1].path, "/p/a.xmp");
    EXPECT_EQ(whole.records[0].photos[1].spans[0].kind, SpanKind::ExifDate);
    EXPECT_TRUE(whole.records[0].finished);
    const JournalFormat::Contents summary = JournalFormat::read(stopped, JournalFormat::Detail::Summary);
    EXPECT_EQ(summary.records[0].photoCount(), 1);
    // Its places are those of the files written, the same in either reading;
    // a sidecar is neither first nor last beside its photo.
    EXPECT_EQ(summary.records[0].places(), (JournalPlaces{{"/p"}, "a.jpg", "a.jpg"}));
    EXPECT_EQ(whole.records[0].places(), summary.records[0].places());
    const JournalFormat::Contents begunSummary = JournalFormat::read(begun, JournalFormat::Detail::Summary);
    EXPECT_EQ(begunSummary.records[0].places(), (JournalPlaces{{"/p"}, "a.jpg", "c.jpg"}));
    EXPECT_EQ(JournalFormat::read(begun).records[0].places(), begunSummary.records[0].places());

    const QByteArray mismatched = begun + JournalFormat::writtenFrame(7, 1, {true, false});
    EXPECT_EQ(JournalFormat::read(mismatched).records[0].photos.size(), 4u);
    EXPECT_EQ(JournalFormat::read(mismatched).damagedFrames, 0);
}
} // namespace
