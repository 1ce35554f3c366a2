// Feeds arbitrary bytes through the PNG chunk walk and the CRC of what it finds.
#include "FuzzContainerInput.h"

#include "formats/containers/PngChunkReader.h"

using namespace chronoscribe;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzContainerInput::quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzContainerInput input(data, size);
    if (const auto png = PngChunkReader::locate(input.reader())) {
        for (const auto& chunk : {png->exifChunk, png->xmpChunk}) {
            if (!chunk)
                continue;
            input.check(chunk->data);
            input.check(chunk->crc);
            if (!PngChunkReader::chunkCrc(input.reader(), chunk->data))
                std::abort(); // a chunk that was found has bytes to checksum
        }
        input.checkTiff(png->tiff);
        input.check(png->xmp);
        // The text chunks named as left lie in the file, each with its keyword.
        for (const auto& text : png->unreadTexts) {
            input.check(text.data);
            if (text.keyword.isEmpty() || text.keyword.size() > 80)
                std::abort();
        }
    }
    return 0;
}
