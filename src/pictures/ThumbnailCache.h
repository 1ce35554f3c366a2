#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

namespace chronoscribe {

// The thumbnails the desktop shares (the freedesktop.org Thumbnail Managing
// Standard), so that what a file manager made is shown here and what is made
// here serves it. Under $XDG_CACHE_HOME/thumbnails, one folder per size
// ("normal" fits 128 x 128, "large" 256 x 256, "x-large" 512, "xx-large"
// 1024), each thumbnail a PNG named by the MD5 of its file's URI in hex,
// upright, carrying in tEXt chunks that URI (Thumb::URI), the file's
// modification time in seconds (Thumb::MTime) and its size (Thumb::Size). A
// thumbnail whose texts do not match the file as it is now is out of date
// and is not used; one that cannot be read is not used either, and the next
// write replaces it.
//
// The folders are the user's own (0700), the files too (0600); a folder that
// is a symbolic link or belongs to someone else is neither read nor written,
// so that no write ends up elsewhere. A thumbnail is written to a temporary
// file beside it and renamed over, so a reader never sees half of one.
class ThumbnailCache {
public:
    enum class Size {
        Normal,
        Large
    };

    // The cache under the given "thumbnails" folder.
    explicit ThumbnailCache(QString folder);
    // The user's: $XDG_CACHE_HOME/thumbnails, or ~/.cache/thumbnails.
    static ThumbnailCache standard();

    // file:// and the absolute path, each byte outside the characters a
    // path may carry as they stand written %XX, as the desktop writes it.
    static QByteArray uriOf(const QString& path);
    static int pixels(Size size);
    // The name of a thumbnail in its size folder: the URI's MD5 in hex, ".png".
    static QString fileNameOf(const QByteArray& uri);

    // The largest side of the picture that the thumbnail reader wants
    // (smaller ones are not read); a null image when none matches the file.
    QImage read(const QString& path, int wantedSide) const;
    // Whether that size holds a thumbnail that matches the file.
    bool holds(const QString& path, Size size) const;
    // Keeps the upright picture, fitted into the size, as the file's
    // thumbnail; false when it could not be written.
    bool write(const QString& path, const QImage& upright, Size size) const;

private:
    struct Stamp {
        QByteArray uri;
        QByteArray modified;
        QByteArray bytes;
    };

    static std::optional<Stamp> stampOf(const QString& path);
    QString folderOf(Size size) const;
    QImage readFrom(const QString& folder, const Stamp& stamp) const;
    bool ownFolder(const QString& folder, bool create) const;
    static std::optional<QByteArray> pngWithStamp(const QImage& picture, const Stamp& stamp);

    QString m_folder;
};

} // namespace chronoscribe
