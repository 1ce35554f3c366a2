#pragma once

#include <QString>
#include <QStringList>

// Turns what a user chose (files and folders) into the photos to open:
// folders walked to every level, only accepted extensions kept (compared
// case-sensitively, as stored files rely on), no path twice, sorted in the
// order a file manager shows.
class CHSPhotoCollector {
public:
    static const QStringList& acceptedExtensions();
    static bool hasAcceptedExtension(const QString& path);
    static QStringList pAllPhotoURLsFromURLs(const QStringList& paths);
    // Localized standard order: case-insensitive, numbers inside names by value.
    static bool compareURLsByPath(const QString& a, const QString& b);
    static void sortByPath(QStringList& paths);
};
