// Draws the timeline of many photos of three cameras off-screen and times
// its frames while it pans and zooms (bench/bench_timeline.sh).
//
//   chronoscribe-bench-timeline OUTDIR PHOTOS
//
// The photos are small JPEGs written once into OUTDIR/NN/ (1,000 to a
// folder), each with Make, Model, BodySerialNumber and DateTimeOriginal:
//
//   FF D8  FF E1 len "Exif\0\0"  TIFF "II*\0" 8
//          IFD0: Make, Model, ExifIFD pointer
//          Exif IFD: DateTimeOriginal, BodySerialNumber
//   then the tables, frame and scan of an 8x8 picture made by Qt.
//
// Their times fall on 20 shooting days, 09:00 to 19:00; the second camera's
// clock is 1 h 03 min 20 s behind, the third's 7 minutes ahead.

#include "library/PhotoItem.h"
#include "timeline/TimeScale.h"
#include "timeline/TimelineModel.h"
#include "timeline/TimelinePainter.h"
#include "timeline/TimelineStyle.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTimeZone>
#include <QtConcurrent>

#include <algorithm>
#include <cstdio>
#include <random>

using namespace chronoscribe;

namespace {
constexpr double aimMilliseconds = 16;
constexpr int frames = 240;
constexpr int width = 1600;

struct Camera {
    const char* make;
    const char* model;
    const char* serial;
    qint64 clockError;
};
constexpr Camera cameras[] = {{"Canon", "Canon EOS R5", "032021001234", 0},
                              {"NIKON CORPORATION", "NIKON Z 6", "6012345", -3800},
                              {"FUJIFILM", "X-T4", "93A12345", 420}};

void put16(QByteArray& out, quint16 v)
{
    out.append(char(v & 0xFF)).append(char(v >> 8));
}
void put32(QByteArray& out, quint32 v)
{
    put16(out, quint16(v & 0xFFFF));
    put16(out, quint16(v >> 16));
}

// One IFD of ASCII entries (and an optional LONG pointer), its values after it.
QByteArray ifd(quint32 at, const std::vector<std::pair<quint16, QByteArray>>& texts, quint16 pointerTag = 0,
               quint32 pointer = 0)
{
    const quint16 count = quint16(texts.size() + (pointerTag ? 1 : 0));
    QByteArray table, values;
    quint32 valueAt = at + 2 + 12 * count + 4;
    put16(table, count);
    std::vector<std::pair<quint16, QByteArray>> sorted = texts;
    std::sort(sorted.begin(), sorted.end());
    auto pointerWritten = false;
    for (const auto& [tag, text] : sorted) {
        if (pointerTag && !pointerWritten && pointerTag < tag) {
            put16(table, pointerTag), put16(table, 4), put32(table, 1), put32(table, pointer);
            pointerWritten = true;
        }
        const QByteArray value = text + '\0';
        put16(table, tag), put16(table, 2), put32(table, quint32(value.size()));
        if (value.size() <= 4) {
            table.append(value.leftJustified(4, '\0'));
        } else {
            put32(table, valueAt + quint32(values.size()));
            values.append(value);
            if (values.size() % 2)
                values.append('\0');
        }
    }
    if (pointerTag && !pointerWritten)
        put16(table, pointerTag), put16(table, 4), put32(table, 1), put32(table, pointer);
    put32(table, 0);
    return table + values;
}

QByteArray photoBytes(const Camera& camera, const QString& original, const QByteArray& picture)
{
    const std::vector<std::pair<quint16, QByteArray>> ifd0Texts = {{0x010F, camera.make}, {0x0110, camera.model}};
    // Laid out once to learn where the Exif IFD starts, then again pointing at it.
    const quint32 exifAt = quint32(8 + ifd(8, ifd0Texts, 0x8769, 0).size());
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    tiff += ifd(8, ifd0Texts, 0x8769, exifAt);
    tiff += ifd(exifAt, {{0x9003, original.toLatin1()}, {0xA431, camera.serial}});
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xFF\xE1", 2);
    segment.append(char((payload.size() + 2) >> 8)).append(char((payload.size() + 2) & 0xFF));
    return picture.left(2) + segment + payload + picture.mid(2);
}

QByteArray smallPicture()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

QStringList writePhotos(const QString& out, int count)
{
    std::mt19937 random(20240501);
    const qint64 firstDay = QDateTime(QDate(2024, 5, 1), QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch();
    const QByteArray picture = smallPicture();
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const Camera& camera = cameras[i % 3];
        const qint64 moment = firstDay + qint64(random() % 20) * 86400 + 9 * 3600 + qint64(random() % 36000);
        const QString original = QDateTime::fromSecsSinceEpoch(moment + camera.clockError, QTimeZone::utc())
                                     .toString(QStringLiteral("yyyy:MM:dd HH:mm:ss"));
        const QString folder = QStringLiteral("%1/%2").arg(out).arg(i / 1000, 3, 10, QLatin1Char('0'));
        const QString path = QStringLiteral("%1/IMG_%2.jpg").arg(folder).arg(i, 6, 10, QLatin1Char('0'));
        paths << path;
        if (QFile::exists(path))
            continue;
        QDir().mkpath(folder);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(photoBytes(camera, original, picture)) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return {};
        }
    }
    return paths;
}

struct Frames {
    double mean = 0, p95 = 0;
};

Frames timeFrames(const TimelineModel& model, TimeScale& scale, const std::function<void(int)>& step)
{
    const TimelineStyle style = TimelineStyle::of(QGuiApplication::palette(), QGuiApplication::font());
    const TimelinePainter painter(model, scale, style);
    QImage image(width, TimelinePainter::heightFor(model.laneCount()), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> times;
    for (int frame = 0; frame < frames; ++frame) {
        step(frame);
        QElapsedTimer timer;
        timer.start();
        QPainter p(&image);
        painter.paint(p, width, {});
        p.end();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    // A look at what was timed: TIMELINE_PNG=FILE keeps the last frame.
    if (const QString keep = qEnvironmentVariable("TIMELINE_PNG"); !keep.isEmpty())
        image.save(keep);
    Frames result;
    for (const double t : times)
        result.mean += t / double(times.size());
    std::sort(times.begin(), times.end());
    result.p95 = times[size_t(double(times.size() - 1) * 0.95)];
    return result;
}

void report(int photos, const char* what, const Frames& frames)
{
    std::printf("timeline, %d photos: %s frame %.1f ms aim <= %.0f ms: %s (95th percentile %.1f ms)\n", photos, what,
                frames.mean, aimMilliseconds, frames.p95 <= aimMilliseconds ? "met" : "not met", frames.p95);
}
}

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: chronoscribe-bench-timeline OUTDIR PHOTOS\n");
        return 2;
    }
    const int count = QString::fromLocal8Bit(argv[2]).toInt();
    const QStringList paths = writePhotos(QString::fromLocal8Bit(argv[1]), count);
    if (paths.size() != count)
        return 1;
    const QList<std::shared_ptr<PhotoItem>> read =
        QtConcurrent::blockingMapped(paths, [](const QString& path) { return PhotoItem::fromPath(path); });
    MultiFileEngine::ItemList items(read.begin(), read.end());
    if (std::any_of(items.begin(), items.end(), [](const auto& item) { return !item; })) {
        std::fprintf(stderr, "a photo could not be read\n");
        return 1;
    }
    QElapsedTimer built;
    built.start();
    TimelineModel model;
    model.setItems(items);
    std::printf("timeline, %d photos: %d lanes built in %.0f ms\n", count, model.laneCount(),
                double(built.nsecsElapsed()) / 1e6);

    TimeScale scale;
    scale.setFolds(TimeScale::gapsOf(model.shownTimes(), 6 * 3600));
    const auto span = *model.span();
    // Pans at a day across the width, the busiest zoom of a trip.
    scale.fit(double(span.first), double(span.first + 86400), width);
    report(count, "pan", timeFrames(model, scale, [&](int) { scale.pan(40); }));
    // Zooms from the whole span to seconds and back out.
    scale.fit(double(span.first), double(span.second), width);
    report(count, "zoom", timeFrames(model, scale, [&](int frame) {
        scale.zoom(frame < frames / 2 ? 1.12 : 1 / 1.12, width / 2.0);
    }));
    return 0;
}
