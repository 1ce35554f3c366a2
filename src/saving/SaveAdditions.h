#pragma once

#include "formats/additions/AddedDates.h"
#include "formats/additions/SidecarAdditions.h"
#include "metadata/DateTarget.h"
#include "saving/SavePlan.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace chronoscribe {

// Gives a photo of a save plan the dates it lacks. A JPEG, TIFF, PNG, WebP
// or HEIF is rewritten whole (DateAdditions), its dates changed in place
// going into the same rewrite, so that the file goes from its old bytes to
// its new ones in one rename; a raw or a movie, and a HEIF the rewrite
// refuses, gets the dates in its XMP sidecar (the one there is, else a new
// one named as the setting "SidecarNaming" says: "NAME.EXT.xmp" by default,
// "NAME.xmp"). The journal's record of each such file keeps what undo needs
// (JournalRewrite). A rewritten photo's XMP packet (PacketAdditions)
// and its sidecar, where it has one, gain the XMP twins of the dates added
// that they lack; a packet that cannot take them is left as it is, since the
// dates themselves are in the Exif. Nothing is written here.
namespace SaveAdditions {
struct Added {
    std::vector<AddedDates::Field> fields; // what the file gains
    QString path;                          // the photo, or its sidecar
    bool toSidecar = false;
    // The files whose XMP packet gained the twins of the dates added to a
    // rewritten photo: the photo itself, its sidecar.
    QStringList twinsIn;
};

// Adds the dates to the plan's photo; false with the reason when they
// cannot be added (the photo is then refused whole). A photo that holds
// every field already gains nothing and keeps its plan.
bool add(SavePlan::Photo& photo, const AddedDates& dates, Added* added, QString* reason);

// False with the reason when a date-time of the dates was not added: the
// photo holds its field already in a form no date is read from (a clock
// never set, "0000:00:00 00:00:00"), so that a date typed for it would be
// written nowhere.
bool everyDateTimeAdded(const AddedDates& dates, const Added& added, QString* reason);

// The offset tags a photo without any gains under a new zone (the offset
// text it waits to get), one for each date it is given: the zone of its
// clock is then known. A movie gains none, its header times being UTC by
// their format; nothing without an offset text.
AddedDates offsetTagsFor(const ImageFile& photo, const QString& offsetText, const DateStrings& dates);

// The sidecar name the setting gives a photo that has none.
SidecarAdditions::Naming naming();
} // namespace SaveAdditions

} // namespace chronoscribe
