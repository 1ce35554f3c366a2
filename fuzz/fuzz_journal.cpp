// Feeds arbitrary bytes to the save journal's reader as a journal file: the
// whole reading and the frame by frame one agree on every save, damage and
// end; a summary counts what a whole reading holds; every whole record,
// written again with its frames, reads back as it was.
#include "FuzzCheck.h"

#include "journal/JournalFormat.h"

#include <QCoreApplication>

using namespace chronoscribe;

namespace {
// Leaves out the photos and writtenInPart: the caller compares photo counts itself, and only for
// saves the summary does not mark as written in part.
bool sameOutline(const JournalRecord& a, const JournalRecord& b)
{
    return a.id == b.id && a.timeMs == b.timeMs && a.command == b.command && a.resolves == b.resolves
        && a.finished == b.finished && a.wroteNothing == b.wroteNothing;
}
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Borrows the input without copying it, so the array is good only while data is, which covers
    // this call.
    const QByteArray file = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const JournalFormat::Contents whole = JournalFormat::read(file);
    const auto fetch = [&](qsizetype at, qsizetype length, QByteArray* bytes) {
        // The order matters: once at is known to be at most the size, size - at cannot go
        // negative, and no sum of at and length can overflow. Of 10 bytes, at 8 with length 2
        // passes, length 3 is refused, and at 10 with length 0 gives an empty array.
        if (at < 0 || length < 0 || at > file.size() || length > file.size() - at)
            return false;
        *bytes = file.mid(at, length);
        return true;
    };
    const std::optional<JournalFormat::Contents> framed =
        JournalFormat::readOutline(file.size(), fetch, JournalFormat::Detail::Whole);
    // Damaged input must still give contents, with the damage told in them; the checks below
    // dereference the result.
    FUZZ_CHECK(framed.has_value(), "the frame by frame reading failed");
    FUZZ_CHECK(framed->records == whole.records, "the two readings differ in their records");
    FUZZ_CHECK(framed->damage == whole.damage && framed->validEnd == whole.validEnd, "the two readings differ");

    size_t visited = 0;
    const JournalFormat::Contents summary = JournalFormat::read(
        file, JournalFormat::Detail::Summary, 0, [&](const JournalRecord&, const JournalPhoto&) { ++visited; });
    // Has to hold before the loop, which uses one index for both lists.
    FUZZ_CHECK(summary.records.size() == whole.records.size(), "a summary holds another number of saves");
    size_t listed = 0;
    for (size_t i = 0; i < whole.records.size(); ++i) {
        const JournalRecord& record = whole.records[i];
        FUZZ_CHECK(sameOutline(record, summary.records[i]), "save %llu reads otherwise in summary",
                   static_cast<unsigned long long>(record.id));
        if (!summary.records[i].writtenInPart)
            FUZZ_CHECK(summary.records[i].photoCount() == record.photoCount(), "save %llu is counted otherwise",
                       static_cast<unsigned long long>(record.id));
        listed += record.photos.size();
        for (const JournalPhoto& photo : record.photos) {
            for (const DateSpan& span : photo.spans)
                FUZZ_CHECK(span.oldBytes.size() == span.newBytes.size() && !span.oldBytes.isEmpty(),
                           "a span of save %llu has bytes of two lengths", static_cast<unsigned long long>(record.id));
        }
        // The copy is compared in full with what is read back, and its frames are expected to give
        // a save with neither flag set, so both are cleared first.
        JournalRecord again = record;
        again.finished = false;
        again.wroteNothing = false;
        const JournalFormat::Contents reread =
            JournalFormat::read(JournalFormat::header() + JournalFormat::recordFrames(again));
        FUZZ_CHECK(reread.records.size() == 1 && reread.records[0] == again,
                   "save %llu does not read back as it was written", static_cast<unsigned long long>(record.id));
    }
    // A lower bound, not an equality: with records of 2 and 3 photos, 5 or 6 visits pass and 4
    // abort.
    FUZZ_CHECK(visited >= listed, "the visitor saw fewer photos than the records hold");
    return 0;
}
