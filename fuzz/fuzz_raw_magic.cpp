// Feeds arbitrary bytes through recognition by content, the RAF header and,
// for the raws built on TIFF, the TIFF reader with TIFF's own magic in place
// of the variant's, and the SubIFDs of its IFD0.
#include "FuzzContainerInput.h"

#include "formats/containers/RafLocator.h"
#include "formats/FileKind.h"
#include "metadata/ByteReader.h"

#include <algorithm>

using namespace chronoscribe;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzContainerInput::quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzContainerInput input(data, size);
    const size_t head = std::min<size_t>(size, FileKind::headLength);
    const FileKind::Kind kind = FileKind::kindOfHead(data, head, size);
    (void)FileKind::name(kind);
    input.check(RafLocator::locateJpeg(input.reader()));
    if (FileKind::isTiffStructure(kind) && size >= 4) {
        QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
        bytes.replace(2, 2, bytes.startsWith("II") ? QByteArray("*\0", 2) : QByteArray("\0*", 2));
        const auto* start = reinterpret_cast<const uint8_t*>(bytes.constData());
        // The SubIFDs of IFD0, where raws keep their previews.
        if (const auto tiff = Tiff::fromBytes(start, 0, size); tiff && !tiff->IFDs().empty())
            (void)tiff->subIfds(ByteReader(start, size), tiff->IFDs().front());
    }
    return 0;
}
