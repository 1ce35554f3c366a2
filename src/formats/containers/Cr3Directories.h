#pragma once

#include "metadata/Tiff.h"

#include <QString>

#include <memory>

namespace chronoscribe {

// The directories of a CR3 beside CMT1's IFD0, which the photo keeps: CMT2's
// Exif IFD and CMT4's GPS IFD, each a structure of its own whose entries
// carry their directory's identifier, so that they are listed and rendered
// as a JPEG's are. Read from the file when the information window asks.
// CMT3, Canon's maker note, is not read: its tags are Canon's own, which no
// table here names.
class Cr3Directories {
public:
    std::shared_ptr<const Tiff> exif;
    std::shared_ptr<const Tiff> gps;

    // Null structures for a file that is no CR3 or lacks the box.
    static Cr3Directories read(const QString& path);
};

} // namespace chronoscribe
