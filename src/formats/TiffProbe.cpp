#include "formats/TiffProbe.h"

#include "formats/ByteSource.h"

#include <QtGlobal>

#include <tiffio.h>

#include <dlfcn.h>

#include <climits>
#include <cstdio>
#include <cstring>

namespace chronoscribe {

namespace {
// The photo's bytes as a read-only file for libtiff, read where libtiff asks:
// it reads the header and the first directory, not the picture. Positions past
// the end are allowed, as for a file; reading there gives nothing.
struct SourceFile {
    ByteSource* source;
    uint64_t position;
};

tmsize_t readBytes(thandle_t handle, void* buffer, tmsize_t wanted)
{
    auto* file = static_cast<SourceFile*>(handle);
    if (wanted <= 0)
        return 0;
    const uint64_t count = file->source->readAt(file->position, buffer, uint64_t(wanted));
    file->position += count;
    return tmsize_t(count);
}

tmsize_t writeNothing(thandle_t, void*, tmsize_t)
{
    return -1;
}

// libtiff passes a negative offset for SEEK_CUR and SEEK_END as a wrapped
// unsigned number; the unsigned sum wraps back. A position before the start
// is refused.
toff_t seekTo(thandle_t handle, toff_t offset, int whence)
{
    auto* file = static_cast<SourceFile*>(handle);
    uint64_t base = 0;
    switch (whence) {
    case SEEK_SET:
        base = 0;
        break;
    case SEEK_CUR:
        base = file->position;
        break;
    case SEEK_END:
        base = file->source->size();
        break;
    default:
        return toff_t(-1);
    }
    const uint64_t target = base + offset;
    if (whence != SEEK_SET && int64_t(offset) < 0 && target > base)
        return toff_t(-1);
    if (int64_t(target) < 0)
        return toff_t(-1);
    file->position = target;
    return target;
}

int closeNothing(thandle_t)
{
    return 0;
}

toff_t sizeOf(thandle_t handle)
{
    return static_cast<SourceFile*>(handle)->source->size();
}

int mapNothing(thandle_t, void**, toff_t*)
{
    return 0;
}

void unmapNothing(thandle_t, void*, toff_t)
{
}

// Returning 1 keeps the message from libtiff's global handlers, which print
// to the standard error.
int dropMessage(TIFF*, void*, const char*, const char*, va_list)
{
    return 1;
}

// libtiff and the nine codec libraries behind it take a command-line run as
// long to load as everything else it loads; most runs never meet a TIFF. So
// it is loaded when the first TIFF is judged, once for the program.
struct LibTIFF {
    decltype(&TIFFOpenOptionsAlloc) openOptionsAlloc;
    decltype(&TIFFOpenOptionsFree) openOptionsFree;
    decltype(&TIFFOpenOptionsSetErrorHandlerExtR) setErrorHandler;
    decltype(&TIFFOpenOptionsSetWarningHandlerExtR) setWarningHandler;
    decltype(&TIFFClientOpenExt) clientOpen;
    decltype(&TIFFGetField) getField;
    decltype(&TIFFClose) close;
};

template <typename Function>
bool resolve(void* library, const char* name, Function* function)
{
    *function = reinterpret_cast<Function>(dlsym(library, name));
    return *function != nullptr;
}

// Null when the library cannot be loaded; said once in the log.
const LibTIFF* libTIFF()
{
    static const LibTIFF* const loaded = []() -> const LibTIFF* {
        void* library = dlopen(CHS_LIBTIFF_SONAME, RTLD_NOW | RTLD_LOCAL);
        static LibTIFF functions;
        if (library && resolve(library, "TIFFOpenOptionsAlloc", &functions.openOptionsAlloc)
            && resolve(library, "TIFFOpenOptionsFree", &functions.openOptionsFree)
            && resolve(library, "TIFFOpenOptionsSetErrorHandlerExtR", &functions.setErrorHandler)
            && resolve(library, "TIFFOpenOptionsSetWarningHandlerExtR", &functions.setWarningHandler)
            && resolve(library, "TIFFClientOpenExt", &functions.clientOpen)
            && resolve(library, "TIFFGetField", &functions.getField) && resolve(library, "TIFFClose", &functions.close))
            return &functions;
        qWarning("TiffProbe: cannot use %s: %s; TIFF files cannot be opened", CHS_LIBTIFF_SONAME, dlerror());
        return nullptr;
    }();
    return loaded;
}
}

bool TiffProbe::canDecode(ByteSource& bytes)
{
    const LibTIFF* tiffLib = libTIFF();
    if (!tiffLib)
        return false;
    SourceFile file{&bytes, 0};
    TIFFOpenOptions* options = tiffLib->openOptionsAlloc();
    if (!options)
        return false;
    tiffLib->setErrorHandler(options, dropMessage, nullptr);
    tiffLib->setWarningHandler(options, dropMessage, nullptr);
    // "m": read through readBytes only, never through a mapping.
    TIFF* tiff = tiffLib->clientOpen("photo", "rm", &file, readBytes, writeNothing, seekTo, closeNothing, sizeOf,
                                     mapNothing, unmapNothing, options);
    tiffLib->openOptionsFree(options);
    if (!tiff)
        return false;
    uint32_t width = 0;
    uint32_t length = 0;
    uint16_t photometric = 0;
    const bool described = tiffLib->getField(tiff, TIFFTAG_IMAGEWIDTH, &width) == 1
        && tiffLib->getField(tiff, TIFFTAG_IMAGELENGTH, &length) == 1
        && tiffLib->getField(tiff, TIFFTAG_PHOTOMETRIC, &photometric) == 1;
    tiffLib->close(tiff);
    // Picture sizes are ints everywhere after this.
    return described && width <= uint32_t(INT_MAX) && length <= uint32_t(INT_MAX);
}

} // namespace chronoscribe
