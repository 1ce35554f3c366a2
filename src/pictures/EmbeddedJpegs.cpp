/*
 * Lists the JPEGs embedded in a photo with their pixel sizes, chooses among them and decodes the
 * chosen one. in gathers the spans for the file's kind and reads just the head of each for its
 * size. largest and smallestCovering then choose from that list without touching the file, and
 * decode reads the whole span. Nothing is kept between calls: each Jpeg carries its span and size.
 */
#include "pictures/EmbeddedJpegs.h"

#include "formats/ByteSource.h"
#include "formats/ByteSourceReader.h"
#include "formats/ContainerProbe.h"
#include "formats/containers/Cr3Locator.h"
#include "pictures/BitmapScaling.h"
#include "pictures/EmbeddedPreview.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>

namespace chronoscribe {

namespace {
// Previews of the largest raws are a few megabytes; a claimed length far
// beyond that is not read.
constexpr uint64_t maxJpegBytes = 64 * 1024 * 1024;
// The header up to the frame: markers, tables and the preview's own Exif.
constexpr uint64_t maxHeaderBytes = 256 * 1024;

// The whole length is allocated before reading, so callers must bound it: in drops spans above
// maxJpegBytes, and storedSize reads at most maxHeaderBytes. A short read gives none rather than a
// partly filled array.
std::optional<QByteArray> bytesOf(ByteSource& bytes, ByteSpan span)
{
    QByteArray data(qsizetype(span.length), Qt::Uninitialized);
    if (bytes.readAt(span.offset, data.data(), span.length) != span.length)
        return std::nullopt;
    return data;
}

// Neither size may have a zero side, as both are divided by. For 160 x 120 against 6000 x 4000 the
// ratio is 640000 / 720000, about 0.89, which is refused.
bool sameProportions(QSize a, QSize b)
{
    // Within one per cent: 160 x 120 against 4000 x 3000, or 1620 x 1080
    // against 6000 x 4000, but not 160 x 120 against 6000 x 4000.
    const double ratio = double(a.width()) * b.height() / (double(a.height()) * b.width());
    return ratio > 0.99 && ratio < 1.01;
}

std::vector<ByteSpan> spansIn(ByteSource& bytes, FileKind::Kind kind, const Tiff* exif)
{
    switch (kind) {
    case FileKind::Jpeg:
        // The only kind that uses exif; without it a JPEG file lists no embedded ones.
        return exif ? EmbeddedPreview::jpegsIn(*exif, bytes) : std::vector<ByteSpan>();
    case FileKind::Tiff:
    case FileKind::Orf:
    case FileKind::Rw2:
        return EmbeddedPreview::jpegs(bytes);
    case FileKind::Raf: {
        const auto probe = ContainerProbe::probe(bytes);
        return probe.jpeg ? std::vector<ByteSpan>{*probe.jpeg} : std::vector<ByteSpan>();
    }
    case FileKind::Cr3: {
        const ByteSourceReader reader(bytes);
        std::vector<ByteSpan> spans;
        // The thumbnail and the preview are looked up separately, so either is listed when the
        // other is missing.
        if (const auto location = Cr3Locator::locate(reader); location && location->thumbnailJpeg)
            spans.push_back(*location->thumbnailJpeg);
        if (const auto preview = Cr3Locator::previewJpeg(reader))
            spans.push_back(*preview);
        return spans;
    }
    default:
        return {};
    }
}

} // namespace

std::vector<EmbeddedJpegs::Jpeg> EmbeddedJpegs::in(ByteSource& bytes, FileKind::Kind kind, const Tiff* exif)
{
    std::vector<Jpeg> jpegs;
    for (const ByteSpan& span : spansIn(bytes, kind, exif)) {
        if (span.length > maxJpegBytes || !span.liesWithin(bytes.size()))
            continue;
        // A head that cannot be read as a JPEG gives an invalid size, and its span drops out here.
        // The choosing methods thus get only sizes with positive sides.
        if (const QSize size = storedSize(bytes, span); size.isValid() && !size.isEmpty())
            jpegs.push_back({span, size});
    }
    return jpegs;
}

QSize EmbeddedJpegs::storedSize(ByteSource& bytes, ByteSpan span)
{
    auto head = bytesOf(bytes, {span.offset, std::min(span.length, maxHeaderBytes)});
    if (!head)
        return {};
    // The buffer refers to the array without owning it, so the array must outlive both the device
    // and the reader.
    QBuffer device(&*head);
    device.open(QIODevice::ReadOnly);
    QImageReader reader(&device, "jpeg");
    return reader.size();
}

std::optional<EmbeddedJpegs::Jpeg> EmbeddedJpegs::largest(const std::vector<Jpeg>& jpegs)
{
    // Multiplied in 64 bits, as 50000 x 50000 already exceeds a 32-bit int.
    const auto area = [](const Jpeg& jpeg) { return qint64(jpeg.size.width()) * jpeg.size.height(); };
    const auto found = std::max_element(jpegs.begin(), jpegs.end(),
                                        [&area](const Jpeg& a, const Jpeg& b) { return area(a) < area(b); });
    // An empty list gives none; among equal areas the first is taken.
    return found == jpegs.end() ? std::nullopt : std::optional(*found);
}

std::optional<EmbeddedJpegs::Jpeg> EmbeddedJpegs::smallestCovering(const std::vector<Jpeg>& jpegs, QSize reference,
                                                                   QSizeF box)
{
    if (!reference.isValid() || reference.isEmpty())
        return std::nullopt;
    // For a reference of 6000 x 4000 and a box of 300 x 300 the wanted size is 300 x 200: 160 x
    // 120 falls short, 1620 x 1080 covers it. When the box needs no scaling down, only a JPEG at
    // least as large as the reference covers.
    const QSize wanted = fittedBitmapSize(reference, box.width(), box.height(), false).value_or(reference);
    std::optional<Jpeg> best;
    for (const Jpeg& jpeg : jpegs) {
        const bool covers = jpeg.size.width() >= wanted.width() && jpeg.size.height() >= wanted.height();
        // The proportions are checked as well, since a thumbnail padded or cropped to another
        // shape would not show the same picture. The strict comparison keeps the earlier of two
        // equal areas.
        if (covers && sameProportions(jpeg.size, reference)
            && (!best
                || qint64(jpeg.size.width()) * jpeg.size.height() < qint64(best->size.width()) * best->size.height()))
            best = jpeg;
    }
    return best;
}

QImage EmbeddedJpegs::decode(ByteSource& bytes, const Jpeg& jpeg, std::optional<QSizeF> box, bool autoTransform)
{
    auto data = bytesOf(bytes, jpeg.span);
    if (!data)
        return {};
    QBuffer device(&*data);
    device.open(QIODevice::ReadOnly);
    QImageReader reader(&device, "jpeg");
    reader.setAutoTransform(autoTransform);
    if (box) {
        // The scaled size must be set before read, so that the decoder can work at the reduced
        // size; a picture that already fits is read as it is.
        if (const auto fitted = fittedBitmapSize(reader.size(), box->width(), box->height(), false))
            reader.setScaledSize(*fitted);
    }
    return reader.read();
}

} // namespace chronoscribe
