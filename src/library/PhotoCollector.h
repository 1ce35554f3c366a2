#pragma once

#include "library/OpenError.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace chronoscribe {

// Turns what a user chose (files and folders) into the photos to open:
// folders walked to every level, only accepted extensions kept (in any case:
// cameras write .JPG, other programs .Jpg), no path twice, sorted in the
// order a file manager shows. File names that are not UTF-8 are kept as
// FileNames gives them. Hidden files and folders (names that begin with a
// dot: a camera's or another program's own, such as .thumbnails or the ._
// twins another system leaves) are not walked into; a path named is always
// taken, hidden or not.
namespace PhotoCollector {
// How folders are walked.
struct Walk {
    bool hidden = false;    // also the files and folders whose names begin with a dot
    bool recurse = true;    // into the folders below a folder named, to every level
    QStringList extensions; // only files of these accepted extensions; empty for all of them
};
struct Result {
    QStringList photos;
    // What the user will not see opened and should hear of: a file named
    // on its own that is not a photo of an accepted kind (NotAPhoto), a
    // folder or path that could not be read (Unreadable, with the
    // system's reason). A path that does not exist is not listed here.
    QList<OpenError> leftOut;
};

const QStringList& acceptedExtensions();
bool hasAcceptedExtension(const QString& path);
Result collectPhotos(const QStringList& paths, const Walk& walk);
Result collectPhotos(const QStringList& paths);
QStringList allPhotoPathsFromPaths(const QStringList& paths);
// Localized standard order: case-insensitive, numbers inside names by value.
bool comparePaths(const QString& a, const QString& b);
void sortByPath(QStringList& paths);
// Failures in the order of their paths, as an alert lists them.
void sortErrorsByPath(QList<OpenError>& errors);

} // namespace PhotoCollector

} // namespace chronoscribe
