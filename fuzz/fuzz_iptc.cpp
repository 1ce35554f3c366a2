// Feeds arbitrary bytes to the IPTC date reader, as a Photoshop resource
// block and as raw IIM data: each span must lie inside the input and hold
// exactly the bytes it claims, each rewrite must keep the span's length, and
// the digest span the 16 bytes of the digest.
#include "changes/TwinRewriter.h"
#include "formats/twins/IptcDateReader.h"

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

bool inside(const QByteArray& bytes, uint64_t offset, const QByteArray& expected)
{
    return offset >= kBase && offset - kBase + uint64_t(expected.size()) <= uint64_t(bytes.size())
        && bytes.mid(qsizetype(offset - kBase), expected.size()) == expected;
}

std::vector<TwinRewriter::Span> checkTwins(const QByteArray& bytes, const std::vector<DateTwin>& twins)
{
    std::vector<TwinRewriter::Span> spans;
    for (const DateTwin& twin : twins) {
        for (const DateTwin::Span& span : twin.spans)
            check(inside(bytes, span.offset, span.oldBytes));
        const auto rewrite = TwinRewriter::followExifDate(twin, "2008:05:30 15:56:01", "2009:06:30 01:02:03");
        for (const TwinRewriter::Span& span : rewrite.spans) {
            check(span.newBytes.size() == span.oldBytes.size());
            spans.push_back(span);
        }
    }
    return spans;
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
    checkTwins(bytes, IptcDateReader::readIIM(bytes, kBase));

    const auto resources = IptcDateReader::readPhotoshopResources(bytes, kBase);
    const auto spans = checkTwins(bytes, resources.twins);
    if (resources.digest) {
        check(inside(bytes, resources.digest->dataOffset, resources.digest->data));
        check(inside(bytes, resources.digest->digestOffset, resources.digest->digest));
        check(resources.digest->digest.size() == 16);
        if (const auto span = TwinRewriter::digestSpan(*resources.digest, spans))
            check(span->newBytes.size() == 16 && span->oldBytes == resources.digest->digest);
    }
    return 0;
}
