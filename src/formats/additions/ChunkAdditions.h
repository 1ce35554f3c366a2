#pragma once

#include "formats/additions/AddedDates.h"
#include "formats/additions/TiffAppender.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace chronoscribe {

// The splices that give a PNG or a WebP the dates it lacks: a new Exif
// chunk, or the one there replaced by its extended copy.
namespace ChunkAdditions {
std::optional<TiffAppender::Result> png(QByteArrayView file, const AddedDates& dates, QString* reason);
std::optional<TiffAppender::Result> webp(QByteArrayView file, const AddedDates& dates, QString* reason);
} // namespace ChunkAdditions

} // namespace chronoscribe
