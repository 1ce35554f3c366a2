#include "changes/ZoneChange.h"

#include "changes/OffsetTags.h"
#include "datetime/ZoneOffset.h"
#include "formats/ImageFile.h"
#include "formats/twins/PhotoTwins.h"

#include <algorithm>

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
    return OffsetTags::hasAny(photo) ? std::nullopt : std::optional(ZoneChange{0, *to, true});
}

bool ZoneChange::namesZoneOutsideTags(const ImageFile& photo)
{
    const auto twins = photo.twins();
    const auto zoned = [](const std::vector<DateTwin>& list) {
        return std::any_of(list.begin(), list.end(), [](const DateTwin& twin) {
            return twin.isWritable() && twin.form->zoneSeconds().has_value();
        });
    };
    const auto zonedText = [](const DateField& field) {
        const auto form = field.form == DateField::Form::IsoText ? DateTwinForm::fromText(field.asRead.trimmed())
                                                                 : std::nullopt;
        return form && form->zoneSeconds() && form->zone() != "Z";
    };
    return zoned(twins->twins)
        || std::any_of(twins->sidecars.begin(), twins->sidecars.end(), [&](const auto& s) { return zoned(s.twins); })
        || std::any_of(photo.dateFields().begin(), photo.dateFields().end(), zonedText);
}

} // namespace chronoscribe
