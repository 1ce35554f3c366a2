// Feeds arbitrary bytes through the WebP chunk walk.
#include "FuzzContainerInput.h"

#include "formats/containers/RiffChunkReader.h"

using namespace chronoscribe;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzContainerInput::quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzContainerInput input(data, size);
    // Input in which locate finds nothing is a normal result and ends the run quietly; the TIFF
    // range goes through its own check, apart from the other two.
    if (const auto webp = RiffChunkReader::locate(input.reader())) {
        input.check(webp->exifChunk);
        input.checkTiff(webp->tiff);
        input.check(webp->xmp);
    }
    return 0;
}
