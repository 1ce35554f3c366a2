#include "pictures/ThumbnailCache.h"

#include "formats/FileNames.h"
#include "metadata/Crc32.h"
#include "pictures/BitmapScaling.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace chronoscribe {

namespace {
struct Folder {
    const char* name;
    int pixels;
};
// Smallest first: the first that is large enough is the cheapest to read.
constexpr Folder folders[] = {{"normal", 128}, {"large", 256}, {"x-large", 512}, {"xx-large", 1024}};

// Thumbnails are a few hundred kilobytes at most.
constexpr qint64 maxThumbnailBytes = 16 * 1024 * 1024;

const char* const uriKey = "Thumb::URI";
const char* const modifiedKey = "Thumb::MTime";
const char* const sizeKey = "Thumb::Size";

// What a path may carry unescaped beside letters and digits, as GLib writes
// file URIs; the desktop's readers find a thumbnail only by the same bytes.
bool standsInPath(uint8_t c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    return c != 0 && std::strchr("-_.!~*'()/&=:@+$,", c) != nullptr;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

std::optional<QByteArray> readAll(const QString& path)
{
    const int fd = ::open(FileNames::encode(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    struct stat status {};
    std::optional<QByteArray> bytes;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= maxThumbnailBytes) {
        QByteArray data(qsizetype(status.st_size), Qt::Uninitialized);
        const ssize_t got = ::pread(fd, data.data(), size_t(data.size()), 0);
        if (got == ssize_t(data.size()))
            bytes = std::move(data);
    }
    ::close(fd);
    return bytes;
}

// A PNG chunk: length(4, big-endian) type(4) data CRC(4, over type and data).
QByteArray textChunk(const char* key, const QByteArray& value)
{
    QByteArray body = QByteArray("tEXt") + key + '\0' + value;
    QByteArray chunk;
    const auto length = uint32_t(body.size() - 4);
    const uint32_t crc = Crc32::update(0, body.constData(), size_t(body.size()));
    for (int shift = 24; shift >= 0; shift -= 8)
        chunk += char((length >> shift) & 0xFF);
    chunk += body;
    for (int shift = 24; shift >= 0; shift -= 8)
        chunk += char((crc >> shift) & 0xFF);
    return chunk;
}
}

ThumbnailCache::ThumbnailCache(QString folder) : m_folder(QDir::cleanPath(std::move(folder)))
{
}

ThumbnailCache ThumbnailCache::standard()
{
    // A relative XDG_CACHE_HOME is to be ignored, as freedesktop.org's XDG
    // Base Directory rules say.
    QString home = QFile::decodeName(qgetenv("XDG_CACHE_HOME"));
    if (home.isEmpty() || !QDir::isAbsolutePath(home))
        home = QDir::homePath() + QStringLiteral("/.cache");
    return ThumbnailCache(home + QStringLiteral("/thumbnails"));
}

QByteArray ThumbnailCache::uriOf(const QString& path)
{
    const QByteArray bytes = FileNames::encode(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    QByteArray uri("file://");
    for (const char c : bytes) {
        if (standsInPath(uint8_t(c)))
            uri += c;
        else
            uri += '%' + QByteArray::number(uint8_t(c), 16).rightJustified(2, '0').toUpper();
    }
    return uri;
}

int ThumbnailCache::pixels(Size size)
{
    return size == Size::Normal ? 128 : 256;
}

QString ThumbnailCache::fileNameOf(const QByteArray& uri)
{
    return QString::fromLatin1(QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex()) + QStringLiteral(".png");
}

std::optional<ThumbnailCache::Stamp> ThumbnailCache::stampOf(const QString& path)
{
    struct stat status {};
    if (::stat(FileNames::encode(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return Stamp{uriOf(path), QByteArray::number(qint64(status.st_mtime)), QByteArray::number(qint64(status.st_size))};
}

QImage ThumbnailCache::read(const QString& path, int wantedSide) const
{
    const auto stamp = stampOf(path);
    if (!stamp || !ownFolder(m_folder, false))
        return {};
    for (const Folder& folder : folders) {
        const QString sub = m_folder + u'/' + QLatin1String(folder.name);
        if (folder.pixels < wantedSide || !ownFolder(sub, false))
            continue;
        QImage picture = readFrom(sub, *stamp);
        if (!picture.isNull())
            return picture;
    }
    return {};
}

QImage ThumbnailCache::readFrom(const QString& folder, const Stamp& stamp) const
{
    auto bytes = readAll(folder + u'/' + fileNameOf(stamp.uri));
    if (!bytes)
        return {};
    // The texts are read with the picture: the reader's own text lookup
    // takes "Thumb::URI" for a key "Thumb" and a value ":URI: ...".
    QImage picture = QImage::fromData(*bytes, "PNG");
    // Thumb::Size is optional; Thumb::URI and Thumb::MTime are not.
    const QString size = picture.text(QLatin1String(sizeKey));
    if (picture.text(QLatin1String(uriKey)).toLatin1() != stamp.uri
        || picture.text(QLatin1String(modifiedKey)).toLatin1() != stamp.modified
        || (!size.isEmpty() && size.toLatin1() != stamp.bytes))
        return {};
    return picture;
}

bool ThumbnailCache::holds(const QString& path, Size size) const
{
    const auto stamp = stampOf(path);
    const QString folder = folderOf(size);
    return stamp && ownFolder(m_folder, false) && ownFolder(folder, false) && !readFrom(folder, *stamp).isNull();
}

QString ThumbnailCache::folderOf(Size size) const
{
    return m_folder + u'/' + QLatin1String(folders[size == Size::Normal ? 0 : 1].name);
}

bool ThumbnailCache::write(const QString& path, const QImage& upright, Size size) const
{
    const auto stamp = stampOf(path);
    // Thumbnails of thumbnails are not made: the cache would feed on itself.
    if (!stamp || upright.isNull() || QFileInfo(path).absoluteFilePath().startsWith(m_folder + u'/'))
        return false;
    const int side = pixels(size);
    const auto fitted = resizedBitmap(upright, side, side, false);
    const auto png = fitted ? pngWithStamp(*fitted, *stamp) : std::nullopt;
    const QString sub = folderOf(size);
    if (!png || !ownFolder(m_folder, true) || !ownFolder(sub, true))
        return false;
    const QByteArray target = FileNames::encode(sub + u'/' + fileNameOf(stamp->uri));
    QByteArray temporary = target + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = ::fchmod(fd, 0600) == 0 && writeAll(fd, *png);
    const bool closed = ::close(fd) == 0;
    if (written && closed && ::rename(temporary.constData(), target.constData()) == 0)
        return true;
    ::unlink(temporary.constData());
    return false;
}

bool ThumbnailCache::ownFolder(const QString& folder, bool create) const
{
    const QByteArray name = FileNames::encode(folder);
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0) {
        if (errno != ENOENT || !create)
            return false;
        // The cache home above may be missing too; it is made as the XDG
        // Base Directory rules ask, 0700.
        if (folder == m_folder && !QDir().mkpath(QFileInfo(folder).path()))
            return false;
        if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
            return false;
        if (::lstat(name.constData(), &status) != 0)
            return false;
    }
    return S_ISDIR(status.st_mode) && status.st_uid == ::geteuid();
}

// The texts go right after IHDR, where readers that stop at the first IDAT
// still meet them.
std::optional<QByteArray> ThumbnailCache::pngWithStamp(const QImage& picture, const Stamp& stamp)
{
    constexpr qsizetype afterHeader = 8 + 4 + 4 + 13 + 4;
    QByteArray png;
    QBuffer device(&png);
    device.open(QIODevice::WriteOnly);
    QImageWriter writer(&device, "png");
    // Qt's quality 80 is zlib's level 1: thumbnails are written in less than
    // half the time, their files a sixth larger.
    writer.setQuality(80);
    if (!writer.write(picture) || png.size() < afterHeader || png.mid(12, 4) != "IHDR")
        return std::nullopt;
    const QByteArray texts = textChunk(uriKey, stamp.uri) + textChunk(modifiedKey, stamp.modified)
        + textChunk(sizeKey, stamp.bytes) + textChunk("Software", "Chronoscribe");
    return png.insert(afterHeader, texts);
}

} // namespace chronoscribe
