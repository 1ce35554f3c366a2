// Feeds arbitrary bytes through the ISO base media file walkers: HEIF items,
// Canon's CR3 boxes (metadata, THMB and PRVW) and movie times.
#include "FuzzContainerInput.h"

#include "formats/containers/Cr3Locator.h"
#include "formats/containers/HeifExifLocator.h"
#include "formats/containers/MovieTimes.h"
#include "metadata/ByteReader.h"

using namespace chronoscribe;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzContainerInput::quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzContainerInput input(data, size);
    if (const auto heif = HeifExifLocator::locate(input.reader())) {
        input.checkTiff(heif->tiff);
        input.check(heif->xmp);
    }
    if (const auto cr3 = Cr3Locator::locate(input.reader())) {
        input.checkTiff(cr3->ifd0Tiff);
        input.checkTiff(cr3->exifTiff);
        input.check(cr3->xmp);
        input.check(cr3->thumbnailJpeg);
        // The Exif and GPS IFDs of CMT2 and CMT4 as the information window reads them.
        for (const auto& [span, firstIfd] : {std::pair(cr3->exifTiff, Ifd::Exif), std::pair(cr3->gpsTiff, Ifd::GPS)}) {
            input.check(span);
            if (span)
                (void)Tiff::fromReader(ByteReader(data, span->end()), span->offset, firstIfd);
        }
    }
    input.check(Cr3Locator::previewJpeg(input.reader()));
    if (const auto movie = MovieTimes::read(input.reader())) {
        for (const auto& t : movie->times) {
            input.check(t.span());
            if (const auto date = MovieTimes::dateOfSeconds(t.seconds))
                (void)MovieTimes::encodeDate(t, *date);
        }
        for (const auto& t : movie->texts)
            input.check(t.span);
        input.check(movie->xmp);
        input.checkTiff(movie->ifd0Tiff);
        input.checkTiff(movie->exifTiff);
    }
    return 0;
}
