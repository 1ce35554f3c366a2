// Feeds arbitrary bytes through photo loading and the TIFF walk, and renders
// every entry of every structure built.
#include "formats/ByteSource.h"
#include "formats/ImageFile.h"
#include "metadata/EntryText.h"
#include "metadata/TagDictionary.h"
#include "metadata/Tiff.h"
#include "presentation/EntryRendering.h"

#include <QCoreApplication>

using namespace chronoscribe;

namespace {
// Reads every entry the way later readers do, so that a value shorter than its
// count claims shows up here.
void touchEntries(const Tiff& tiff)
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
    if (auto tiff = Tiff::fromBytes(reinterpret_cast<const uint8_t*>(bytes.constData()), 0, size))
        touchEntries(*tiff);

    auto source = ByteSource::fromBytes(bytes);
    ImageFile file;
    std::shared_ptr<const Tiff> structure;
    if (file.searchImageDataAndMakeExifObject(source, nullptr, &structure)) {
        file.setImageData(source);
        if (structure)
            touchEntries(*structure);
    }
    return 0;
}
