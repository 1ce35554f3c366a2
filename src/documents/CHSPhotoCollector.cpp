/*
 * Narrows chosen paths to photos by extension and puts them in natural reading order. Files found
 * in folders and files given singly pass the same filter and duplicate check, and sorting comes
 * last, so input order matters just for ties and for which spelling of a duplicate is kept.
 */
#include "CHSPhotoCollector.h"

#include <QCollator>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

const QStringList& CHSPhotoCollector::acceptedExtensions()
{
    static const QStringList extensions{"tiff", "TIFF", "tif", "TIF", "JPG", "jpg", "JPEG", "jpeg"};
    return extensions;
}

bool CHSPhotoCollector::hasAcceptedExtension(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // A slash after the last dot means the dot belongs to a folder name: "/a.b/photo" has no
    // extension and is refused.
    if (dot < 0 || path.indexOf(QLatin1Char('/'), dot) >= 0)
        return false;
    return acceptedExtensions().contains(path.mid(dot + 1));
}

QStringList CHSPhotoCollector::pAllPhotoURLsFromURLs(const QStringList& paths)
{
    QStringList photos;
    QSet<QString> seen;
    auto add = [&](const QString& path) {
        const QString clean = QDir::cleanPath(path);
        // Keyed by absolute path, so a relative and an absolute spelling of one file count once;
        // the first one met is kept.
        const QString key = QFileInfo(clean).absoluteFilePath();
        if (hasAcceptedExtension(clean) && !seen.contains(key)) {
            seen.insert(key);
            photos << clean;
        }
    };
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (info.isDir()) {
            // Links to folders are not followed, so a link back up the tree cannot loop.
            QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
            while (it.hasNext())
                add(it.next());
        } else if (info.exists()) {
            add(path);
        }
    }
    sortByPath(photos);
    return photos;
}

namespace {
const QCollator& pathCollator()
{
    static const QCollator collator = [] {
        QCollator c;
        // Digit runs compare by value, which puts "IMG_2.jpg" before "IMG_10.jpg".
        c.setNumericMode(true);
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator;
}
}

bool CHSPhotoCollector::compareURLsByPath(const QString& a, const QString& b)
{
    return pathCollator().compare(a, b) < 0;
}

void CHSPhotoCollector::sortByPath(QStringList& paths)
{
    // Stable, because names differing just in case can compare equal; those keep the order in
    // which they were found.
    std::stable_sort(paths.begin(), paths.end(), compareURLsByPath);
}
