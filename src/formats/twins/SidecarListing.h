#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <set>

namespace chronoscribe {

// The names of a folder that may be XMP sidecars (ending in ".xmp" in any
// case), listed once for all the photos of the folder: a folder of
// thousands of photos, most without sidecars, then costs one readdir and a
// stat of the folder for each photo, instead of sixteen failing lookups.
//
// A listing is kept for the process and checked at every use against the
// folder's device, inode, change and modification times: adding, removing
// or renaming a name changes them, so a sidecar made after the listing (by
// this program or another) is never missed. A listing made within a clock
// tick of the folder's last change might miss a name added in that same
// tick; it is used once and the folder listed again at the next use.
class SidecarListing {
public:
    struct Names {
        std::set<QByteArray> exact;   // the names as the file system holds them
        std::set<QString> caseFolded; // the same, decoded and case folded
    };

    // The names in folder (its path's bytes); null when the folder cannot be
    // listed (a folder that may be searched but not read), for which the
    // caller looks names up one by one.
    static std::shared_ptr<const Names> namesIn(const QByteArray& folder);
    // How many times a folder was listed, for the tests that keep it once.
    static unsigned listingsMade();
};

} // namespace chronoscribe
