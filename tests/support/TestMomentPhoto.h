#pragma once

// The photo of the moment tests: one date in every form other programs
// write it, so that a command that moves dates can be checked to leave one
// moment in all of them.

#include <QString>

// A JPEG written into the folder under the name, with Exif dates
// (DateTimeOriginal and CreateDate 2008:05:30 15:56:01 with sub-seconds
// "25", ModifyDate 2008:06:01 10:00:00), XMP with an offset (+01:00), in
// UTC, without a zone, to the minute or the day, and IPTC with its time's
// offset or a day alone; with offset tags of +01:00, or none.
QString testMomentPhoto(const QString& folder, const QString& name, bool offsetTags);
