/*
 * Finds the dates a save will not carry along and words each one for the user. Twins of the photo
 * come first, then those of its sidecars, each tried with TwinPlan::rewriteOf; XMP packets and PNG
 * texts that could not be read follow whole. An edit in a window is first reduced to the dates
 * that changed and then takes the same path. Nothing is written here.
 */
#include "saving/LeftDates.h"

#include "changes/TwinPlan.h"
#include "formats/ImageFile.h"
#include "formats/twins/PhotoTwins.h"

#include <QCoreApplication>

namespace chronoscribe {

std::vector<LeftDate> LeftDates::of(const ImageFile& photo, const DateStrings& before, const DateStrings& after,
                                    const TwinMoves& moves)
{
    std::vector<LeftDate> left;
    const auto twins = photo.twins();
    const auto check = [&](const QString& path, const DateTwin& twin) {
        const TwinRewriter::Outcome outcome = TwinPlan::rewriteOf(twin, before, after, moves).outcome;
        // Only these two outcomes count as left behind; whatever else rewriteOf answers adds no
        // entry. The offset stays 0, as a twin is described by its text and not by its place.
        if (outcome == TwinRewriter::Outcome::NotWritable || outcome == TwinRewriter::Outcome::OutOfRange)
            left.push_back({path, TwinPlan::sourceOf(twin), twin.value, 0,
                            outcome == TwinRewriter::Outcome::OutOfRange ? LeftDate::Why::NoTextOfItsLength
                                                                         : LeftDate::Why::NotWritable});
    };
    for (const DateTwin& twin : twins->twins)
        check(photo.filePath(), twin);
    for (const PhotoTwins::Sidecar& sidecar : twins->sidecars) {
        for (const DateTwin& twin : sidecar.twins)
            check(sidecar.path, twin);
    }
    // Whatever dates such a packet holds cannot follow.
    for (const PhotoTwins::UnreadPacket& packet : twins->unreadPackets)
        left.push_back({packet.path.isEmpty() ? photo.filePath() : packet.path, packet.pngKeyword, QString(),
                        packet.offset,
                        packet.pngKeyword.isNull() ? LeftDate::Why::PacketDoesNotParse : LeftDate::Why::PngText});
    return left;
}

std::vector<LeftDate> LeftDates::ofEdits(const ImageFile& photo, const DateStrings& before, const DateStrings& current,
                                         const TwinMoves& moves)
{
    DateStrings after;
    for (int date = 0; date < Dates::Count; ++date) {
        // An equal date stays null in `after`, which means no change. A date that is null in
        // `current` ends up null as well, so clearing one does not count as a change either.
        if (current[size_t(date)] != before[size_t(date)])
            after[size_t(date)] = current[size_t(date)];
    }
    return of(photo, before, after, moves);
}

QString LeftDates::description(const LeftDate& date)
{
    switch (date.why) {
    case LeftDate::Why::PacketDoesNotParse:
        return QCoreApplication::translate("LeftDates", "XMP packet at byte %1 left as it is (it does not parse)")
            .arg(date.offset);
    case LeftDate::Why::PngText:
        // Both values go in with one arg call, so that a "%2" inside a keyword from the file is
        // not taken for a place marker.
        return QCoreApplication::translate(
                   "LeftDates", "PNG text \"%1\" at byte %2 left as it is (no form this program can write back)")
            .arg(date.source, QString::number(date.offset));
    case LeftDate::Why::NoTextOfItsLength:
        return QCoreApplication::translate("LeftDates", "%1 %2 left as it is (the new date has no text of its length)")
            .arg(date.source, date.text);
    case LeftDate::Why::NotWritable:
        break;
    }
    return QCoreApplication::translate("LeftDates", "%1 %2 left as it is (no date this program can write back)")
        .arg(date.source, date.text);
}

} // namespace chronoscribe
