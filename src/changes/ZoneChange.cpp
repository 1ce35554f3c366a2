/*
 * Works out which zone the clocks of a photo or movie were read in and which one a pending change
 * names, from offset tags, date twins and ISO date texts. ofPhoto gives the pair of zones by which
 * zoned twins move, while zoneOfTwins derives a zone by comparing twins with the original Exif
 * dates. asLocalClocks recasts UTC header times as local clocks, so that twins can follow a change
 * that leaves the header itself alone.
 */
#include "changes/ZoneChange.h"

#include "changes/OffsetTags.h"
#include "datetime/Date.h"
#include "datetime/ZoneOffset.h"
#include "formats/ImageFile.h"
#include "formats/twins/PhotoTwins.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace chronoscribe {

std::optional<int> ZoneChange::secondsOf(const QString& offsetText)
{
    const std::optional<ZoneOffset> zone = offsetText.isNull() ? std::nullopt : ZoneOffset::fromOffsetText(offsetText);
    if (!zone || !zone->isFixed())
        return std::nullopt;
    // A fixed offset is the same at every instant, so instant 0 serves as well as another.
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
        // A tag whose text gives no fixed offset is passed over, and the next one is tried.
        if (const auto from = secondsOf(OffsetTags::textOf(photo, tag)))
            return ZoneChange{*from, *to};
    }
    // With offset tags present but none readable, the old zone stays unknown and no change is
    // given. With no tags, fromSeconds is a mere filler: fromTwins makes the rewriter derive the
    // old zone from each twin.
    return OffsetTags::hasAny(photo) ? std::nullopt : std::optional(ZoneChange{0, *to, true});
}

std::optional<int> ZoneChange::zoneOfTwins(const ImageFile& photo, bool* differing)
{
    // Indexed by followedDate below, so the order here must match the numbering of the dates.
    const std::array<QString, 3> exif{photo.originalDateTimeOriginalString(), photo.originalDateTimeDigitizedString(),
                                      photo.originalDateTimeString()};
    const auto twins = photo.twins();
    std::vector<const DateTwin*> all;
    for (const DateTwin& twin : twins->twins)
        all.push_back(&twin);
    for (const auto& sidecar : twins->sidecars) {
        for (const DateTwin& twin : sidecar.twins)
            all.push_back(&twin);
    }
    std::optional<int> zone;
    *differing = false;
    for (const DateTwin* twin : all) {
        if (!twin->isWritable() || !twin->form->zoneSeconds() || twin->form->zone() == "Z")
            continue;
        const std::optional<Date> clock = twin->form->clock();
        const std::optional<Date> date = Date::fromTiffText(exif[size_t(twin->followedDate)].left(19));
        if (!clock || !date)
            continue;
        // A twin reading 12:00+01:00 beside an Exif clock of 14:00 is 7200 s behind it; 3600 +
        // 7200 = 10800 puts the Exif clock at +03:00.
        const qint64 ahead = qint64((date->millis() - clock->millis()) / 1000.0);
        const int implied = ZoneOffset::impliedSecondsEast(*twin->form->zoneSeconds(), ahead);
        // A twin of another moment than its Exif date's (a later edit, a
        // clock set apart) tells nothing of that date's zone.
        if (std::abs(*twin->form->zoneSeconds() + ahead - implied) > 60)
            continue;
        // Comparing with the previous zone is enough, because the flag is never reset once two
        // neighbours disagree.
        if (zone && *zone != implied)
            *differing = true;
        zone = implied;
    }
    // None means either that the twins disagree or that no twin told a zone; `differing` tells the
    // two apart.
    return *differing ? std::nullopt : zone;
}

namespace {
// The zone of a movie text date that names the moment of its header time.
std::optional<int> movieZone(const ImageFile& photo, const DateStrings& headers)
{
    for (const DateField& field : photo.dateFields()) {
        const auto form = field.form == DateField::Form::IsoText ? DateTwinForm::fromText(field.asRead.trimmed())
                                                                 : std::nullopt;
        const auto clock = form && form->zoneSeconds() && form->zone() != "Z" ? form->clock() : std::nullopt;
        const auto header = Date::fromTiffText(headers[size_t(field.date)].left(19));
        // The text's clock less its offset must come within a minute of the header: 14:00+02:00
        // matches a header of 12:00.
        if (clock && header
            && std::abs(clock->millis() - *form->zoneSeconds() * 1000.0 - header->millis()) <= 60000.0)
            return form->zoneSeconds();
    }
    return std::nullopt;
}
}

void ZoneChange::asLocalClocks(const ImageFile& photo, DateStrings* before, DateStrings* after)
{
    const auto to = secondsOf(photo.pendingOffsetText());
    const auto from = to ? movieZone(photo, *before) : std::nullopt;
    // Copies are needed because a date the movie lacks reads the Original slot, which the loop may
    // already have overwritten; the zone would then be added twice.
    const DateStrings headers = *before, moved = *after;
    for (int date = 0; from && date < Dates::Count; ++date) {
        // A twin of a date the movie lacks (xmp:CreateDate, DateTimeDigitized's
        // twin) stands beside its creation time.
        const int own = headers[size_t(date)].isNull() ? int(Dates::Original) : date;
        const QString& old = headers[size_t(own)];
        const auto header = Date::fromTiffText(old.left(19));
        // Only dates whose header value stays put are recast. With zones of 7200 and 32400 s, a
        // header of 12:00 becomes 14:00 before and 21:00 after.
        if (!photo.isUtcDate(own) || !header || moved[size_t(own)].left(19) != old.left(19))
            continue;
        (*before)[size_t(date)] = Date(header->millis() + *from * 1000.0).tiffString();
        (*after)[size_t(date)] = Date(header->millis() + *to * 1000.0).tiffString();
    }
}

bool ZoneChange::namesZoneOutsideTags(const ImageFile& photo)
{
    const auto twins = photo.twins();
    const auto zoned = [](const std::vector<DateTwin>& list) {
        // Here "Z" counts as naming a zone, while the date fields tested below must name an
        // offset.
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
