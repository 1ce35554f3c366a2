// Feeds arbitrary bytes to the XMP date reader as a packet, and rewrites
// every twin it finds, also under a change of zone: each span must lie inside the input and hold exactly
// the bytes it claims, and each rewrite must keep the span's length.
#include "changes/TwinRewriter.h"
#include "formats/twins/XmpDateReader.h"
#include "metadata/DateTarget.h"

#include <QCoreApplication>

#include <cstdlib>

using namespace chronoscribe;

namespace {
constexpr uint64_t kBase = 1000;

void check(bool condition)
{
    if (!condition)
        std::abort();
}
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Exactly size bytes on the heap, so that a read past them is caught.
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    bool unreadable = false;
    const std::vector<DateTwin> twins = XmpDateReader::read(bytes, kBase, DateTwin::Source::Xmp, &unreadable);
    // A packet that does not parse gives no dates at all.
    check(!unreadable || twins.empty());
    for (const DateTwin& twin : twins) {
        for (const DateTwin::Span& span : twin.spans) {
            check(span.offset >= kBase && span.offset - kBase + uint64_t(span.oldBytes.size()) <= size);
            check(bytes.mid(qsizetype(span.offset - kBase), span.oldBytes.size()) == span.oldBytes);
        }
        const DateValues interval{0, 0, 1, 1, 0, 0};
        // A change of zone as well: a twin that names its zone names another.
        const ZoneChange zones{3600, -(9 * 3600 + 1800)};
        // And of a photo without offset tags, whose twins leave their own zones.
        const ZoneChange twinZones{0, 10 * 3600, true};
        for (const auto& rewrite : {TwinRewriter::followExifDate(twin, "2008:05:30 15:56:01", "2008:05:31 16:56:01"),
                                    TwinRewriter::followExifDate(twin, "2008:05:30 15:56:01", "2008:05:30 05:26:01",
                                                                 zones),
                                    TwinRewriter::followExifDate(twin, "2008:05:30 15:56:01", "2008:05:30 16:56:01",
                                                                 twinZones),
                                    TwinRewriter::shift(twin, interval)}) {
            for (const TwinRewriter::Span& span : rewrite.spans)
                check(span.newBytes.size() == span.oldBytes.size());
        }
    }
    return 0;
}
