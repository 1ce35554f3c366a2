/*
 * Sums up a save's paths in one pass for the folders and two searches, from the front and from the
 * back, for the first and last photo.
 */
#include "journal/JournalPlaces.h"

#include "formats/FileNames.h"
#include "journal/JournalPhoto.h"

#include <QFileInfo>

#include <algorithm>

namespace chronoscribe {

JournalPlaces JournalPlaces::of(const std::vector<QByteArray>& paths)
{
    JournalPlaces places;
    QByteArray lastFolder;
    for (const QByteArray& path : paths) {
        // Most files follow one another in their folder: the list is looked
        // through only when the folder changes.
        const QByteArray folder = path.left(std::max<qsizetype>(path.lastIndexOf('/'), 0));
        // The list is tested too because lastFolder starts empty, just as the folder of a bare
        // file name is; without that test such a folder would never be listed.
        if (places.folders.isEmpty() || folder != lastFolder) {
            const QString shown = JournalPhoto::displayFolder(path);
            if (!places.folders.contains(shown))
                places.folders << shown;
            lastFolder = folder;
        }
    }
    const auto isPhoto = [](const QByteArray& path) { return !JournalPhoto::isSidecar(path); };
    auto first = std::find_if(paths.begin(), paths.end(), isPhoto);
    auto last = std::find_if(paths.rbegin(), paths.rend(), isPhoto);
    // Reached when every path is a sidecar: the ends of the list then stand in. An empty list
    // leaves both names empty.
    if (first == paths.end() && !paths.empty()) {
        first = paths.begin();
        last = paths.rbegin();
    }
    if (first != paths.end()) {
        places.first = QFileInfo(FileNames::decode(*first)).fileName();
        places.last = QFileInfo(FileNames::decode(*last)).fileName();
    }
    return places;
}

} // namespace chronoscribe
