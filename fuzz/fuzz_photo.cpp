// Feeds arbitrary bytes through photo loading and the TIFF walk, and renders
// every entry of every structure built.
#include "CHSByteSource.h"
#include "CHSImageFile.h"
#include "GVEntryRendering.h"
#include "GVEntryText.h"
#include "GVTagDictionary.h"
#include "GVTiff.h"

#include <QCoreApplication>

namespace {
// Reads every entry the way later readers do, so that a value shorter than its
// count claims shows up here.
void touchEntries(const GVTiff& tiff)
{
    for (const auto& table : tiff.IFDs()) {
        for (const auto& [key, entry] : table) {
            volatile uint32_t sink = entry->unsignedIntAtIndex(entry->byteCount() / 4 - 1);
            sink = entry->unsignedShortAtIndex(entry->byteCount() / 2 - 1);
            (void)sink;
            (void)textOfASCIIOrUTF8Entry(*entry);
            (void)title(*entry);
            (void)localizedDataObject(*entry);
        }
    }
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
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (auto tiff = GVTiff::exifWithPtr(reinterpret_cast<const uint8_t*>(bytes.constData()), 0, size))
        touchEntries(*tiff);

    auto source = CHSByteSource::fromBytes(bytes);
    CHSImageFile file;
    if (file.searchImageDataAndMakeExifObject(source, nullptr)) {
        file.setImageData(source);
        if (auto tiff = file.tiff())
            touchEntries(*tiff);
    }
    return 0;
}
