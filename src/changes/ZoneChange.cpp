#include "changes/ZoneChange.h"

#include "changes/OffsetTags.h"
#include "datetime/ZoneOffset.h"
#include "formats/ImageFile.h"

namespace chronoscribe {

std::optional<int> ZoneChange::secondsOf(const QString& offsetText)
{
    const std::optional<ZoneOffset> zone = offsetText.isNull() ? std::nullopt : ZoneOffset::fromOffsetText(offsetText);
    if (!zone || !zone->isFixed())
        return std::nullopt;
    return zone->secondsEastAtInstant(0);
}

std::optional<ZoneChange> ZoneChange::ofPhoto(const ImageFile& photo)
{
    const auto to = secondsOf(photo.pendingOffsetText());
    if (!to)
        return std::nullopt;
    // The zone the clocks were read in: DateTimeOriginal's, as the zone change takes it.
    for (const uint16_t tag : {OffsetTags::TagOffsetTimeOriginal, OffsetTags::TagOffsetTime,
                               OffsetTags::TagOffsetTimeDigitized}) {
        if (const auto from = secondsOf(OffsetTags::textOf(photo, tag)))
            return ZoneChange{*from, *to};
    }
    return std::nullopt;
}

} // namespace chronoscribe
