// Feeds arbitrary bytes to the builders that add dates to a photo, as each
// kind they take: a rewrite must undo to the input byte for byte, hold every
// field it added (a second addition finds nothing missing), and read back
// through the program's own photo reader. The bytes are a sidecar's packet
// too, which must likewise hold what was added to it.
#include "FuzzCheck.h"

#include "formats/ByteSource.h"
#include "formats/ImageFile.h"
#include "formats/additions/DateAdditions.h"
#include "formats/additions/SidecarAdditions.h"

#include <QCoreApplication>

using namespace chronoscribe;

namespace {
AddedDates datesToAdd(bool all)
{
    AddedDates dates;
    dates.set(AddedDates::DateTimeOriginal, "2023:07:14 15:02:00");
    if (all) {
        dates.set(AddedDates::DateTime, "2023:07:14 15:02:02");
        dates.set(AddedDates::OffsetTimeOriginal, "+02:00");
        dates.set(AddedDates::SubSecTimeOriginal, "12");
    }
    return dates;
}
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Exactly size bytes on the heap, so that a read past them is caught.
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const auto kind : {FileKind::Jpeg, FileKind::Tiff, FileKind::Png, FileKind::WebP, FileKind::Heif}) {
        for (const bool all : {false, true}) {
            const AddedDates dates = datesToAdd(all);
            QString reason;
            const auto addition = DateAdditions::withAddedDates(bytes, kind, dates, &reason);
            if (!addition) {
                FUZZ_CHECK(!reason.isEmpty(), "a refusal without a reason");
                continue;
            }
            if (addition->added.empty())
                continue;
            FUZZ_CHECK(ByteSplices::restore(addition->bytes, addition->replaced) == bytes, "undo differs");
            const auto again = DateAdditions::withAddedDates(addition->bytes, kind, dates, &reason);
            FUZZ_CHECK(again && again->added.empty(), "a second addition of %s",
                       again ? "added more" : qPrintable(reason));
            auto source = ByteSource::fromBytes(addition->bytes);
            ImageFile photo;
            if (photo.searchImageDataAndMakeExifObject(source))
                photo.setImageData(source);
        }
    }
    std::vector<AddedDates::Field> added;
    QString reason;
    if (const auto sidecar = SidecarAdditions::withAddedDates(bytes, datesToAdd(true), &reason, &added)) {
        const auto again = SidecarAdditions::withAddedDates(*sidecar, datesToAdd(true), &reason, &added);
        FUZZ_CHECK(again && added.empty(), "a second sidecar addition of %s",
                   again ? "added more" : qPrintable(reason));
    }
    return 0;
}
