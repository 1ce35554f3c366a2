/*
 * Makes the picture of a container file by the kind its probe reports. read opens and probes the
 * file, then draws a film strip, decodes the primary HEIF image or decodes an embedded JPEG. The
 * first two come at their own size and pass through fitted, while an embedded JPEG gets the box in
 * its decoder.
 */
#include "pictures/ContainerPicture.h"

#include "formats/ByteSource.h"
#include "formats/ContainerProbe.h"
#include "formats/Error.h"
#include "formats/FileNames.h"
#include "pictures/BitmapScaling.h"
#include "pictures/EmbeddedJpegs.h"

#include <QPainter>

#include <libheif/heif.h>

#include <memory>

namespace chronoscribe {

namespace {

// The largest embedded JPEG stands for the raw picture; with a box, a smaller
// one that still fills the box as the largest would is decoded instead.
QImage embeddedPicture(ByteSource& bytes, FileKind::Kind kind, std::optional<QSizeF> box)
{
    const auto jpegs = EmbeddedJpegs::in(bytes, kind);
    const auto largest = EmbeddedJpegs::largest(jpegs);
    if (!largest)
        return {};
    // Without a box, or when no JPEG covers the fitted size, the largest is decoded.
    const auto chosen = box ? EmbeddedJpegs::smallestCovering(jpegs, largest->size, *box) : std::nullopt;
    return EmbeddedJpegs::decode(bytes, chosen.value_or(*largest), box, true);
}

// The primary image as libheif turns and mirrors it (irot, imir).
QImage heifPicture(const QString& path)
{
    // The context, handle and image are owned in the order they are made, so they are released in
    // reverse, each before the one it came from.
    const std::unique_ptr<heif_context, decltype(&heif_context_free)> context(heif_context_alloc(), heif_context_free);
    if (!context || heif_context_read_from_file(context.get(), FileNames::encode(path).constData(), nullptr).code)
        return {};
    heif_image_handle* rawHandle = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &rawHandle).code)
        return {};
    const std::unique_ptr<heif_image_handle, decltype(&heif_image_handle_release)> handle(rawHandle,
                                                                                          heif_image_handle_release);
    heif_image* rawImage = nullptr;
    // Interleaved RGBA with 8 bits per channel is the layout that Format_RGBA8888 expects below.
    if (heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, nullptr).code)
        return {};
    const std::unique_ptr<heif_image, decltype(&heif_image_release)> image(rawImage, heif_image_release);
    int stride = 0;
    const uint8_t* plane = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    const int width = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int height = heif_image_get_height(image.get(), heif_channel_interleaved);
    if (!plane || width <= 0 || height <= 0)
        return {};
    // The QImage only wraps the plane, which is freed with the heif_image on return, so copy()
    // must give the result its own pixels. The stride is passed because rows may be padded beyond
    // width * 4 bytes.
    return QImage(plane, width, height, stride, QImage::Format_RGBA8888).copy();
}

QImage fitted(const QImage& image, std::optional<QSizeF> box)
{
    if (!box || image.isNull())
        return image;
    const auto scaled = resizedBitmap(image, box->width(), box->height(), false);
    // When scaling fails, the picture is returned at its full size rather than not at all.
    return scaled ? *scaled : image;
}

} // namespace

std::optional<QImage> ContainerPicture::read(const QString& path, std::optional<QSizeF> box)
{
    Error error;
    auto bytes = ByteSource::fromFile(path, &error);
    if (!bytes)
        return std::nullopt;
    const ContainerProbe::Result probe = ContainerProbe::probe(*bytes);
    // A null image, not nullopt: the caller is not sent on to Qt's readers with this file.
    if (probe.lies)
        return QImage();
    switch (probe.kind) {
    case FileKind::Movie:
        return fitted(filmPicture(), box);
    case FileKind::Heif:
    case FileKind::Avif:
        return fitted(heifPicture(path), box);
    // The probe reports one kind for plain TIFF pictures and TIFF-based raws, so the extension
    // decides; a plain TIFF is left to Qt's readers.
    case FileKind::Tiff:
        if (!FileKind::hasRawTiffExtension(path))
            return std::nullopt;
        return embeddedPicture(*bytes, probe.kind, box);
    case FileKind::Raf:
    case FileKind::Orf:
    case FileKind::Rw2:
    case FileKind::Cr3:
        return embeddedPicture(*bytes, probe.kind, box);
    default:
        return std::nullopt;
    }
}

// A strip of film: a dark frame between two rows of sprocket holes.
QImage ContainerPicture::filmPicture()
{
    QImage image(160, 120, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, and the corners outside the rounded frame are never
    // painted.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 40, 44));
    painter.drawRoundedRect(QRectF(8, 4, 144, 112), 8, 8);
    painter.setBrush(QColor(230, 230, 230));
    // Eight holes 17 apart start at x = 16; the last spans 135 to 144, so both rows end flush with
    // the picture area, which runs from 16 to 144.
    for (int i = 0; i < 8; ++i) {
        painter.drawRoundedRect(QRectF(16 + i * 17, 10, 9, 9), 2, 2);
        painter.drawRoundedRect(QRectF(16 + i * 17, 101, 9, 9), 2, 2);
    }
    painter.setBrush(QColor(90, 110, 140));
    painter.drawRect(QRectF(16, 26, 128, 68));
    painter.setBrush(QColor(240, 240, 240));
    const QPointF play[] = {{70, 44}, {70, 76}, {96, 60}};
    painter.drawPolygon(play, 3);
    return image;
}

} // namespace chronoscribe
