#pragma once

#include "changes/TwinRewriter.h"
#include "formats/DateSpans.h"
#include "formats/twins/DateTwin.h"
#include "formats/twins/IptcDateReader.h"
#include "metadata/DateTarget.h"

#include <QString>

#include <vector>

namespace chronoscribe {

struct PhotoTwins;

// How the twins of a photo follow a change of its Exif dates from `before`
// to `after` (both in table order, a null string for an absent date).
//
// A twin follows its own Exif date, and only that: a null string in `after`
// for a date the photo has leaves its twins as they are. Where the photo
// lacks the date, the twin follows the changes made to that date itself
// (`moves`): it takes a set value and moves by a shift's interval on its
// own, never by what another date happened to move.
class TwinPlan {
public:
    // `zones`: the change of zone the save makes (ZoneChange::ofPhoto).
    static TwinRewriter::Rewrite rewriteOf(const DateTwin& twin, const DateStrings& before, const DateStrings& after,
                                           const TwinMoves& moves, const std::optional<ZoneChange>& zones = std::nullopt);

    // The spans to write for `twins`, then one for each digest that the
    // change leaves untrue. `taken` holds the spans already planned in the
    // same file: a twin overlapping one of them, reaching beyond `fileSize`,
    // or over an entry record of the structure (a crafted file) is left out.
    static std::vector<DateSpan>
    spans(const std::vector<DateTwin>& twins, const std::vector<IptcDateReader::Digest>& digests,
          const DateStrings& before, const DateStrings& after, const TwinMoves& moves, uint64_t fileSize,
          const std::vector<DateSpan>& taken, const std::vector<uint64_t>& entryRecords = {},
          const std::optional<ZoneChange>& zones = std::nullopt);

    // A twin that follows one date, as a listing shows it before the save.
    struct Following {
        QString source; // sourceOf, with the sidecar's file name for a sidecar
        QString oldText;
        QString newText;   // the old text where it stays
        bool left = false; // it would follow but cannot be written at its length
    };
    // The twins in the photo and its sidecars that follow `date` (those whose
    // own Exif date it is; xmp:MetadataDate never).
    static std::vector<Following> following(const PhotoTwins& twins, int date, const DateStrings& before,
                                            const DateStrings& after, const TwinMoves& moves);

    // One twin, listed under `source`, whatever date it follows.
    static Following followingOf(const DateTwin& twin, const QString& source, const DateStrings& before,
                                 const DateStrings& after, const TwinMoves& moves);

    static QString shownText(const DateTwin& twin, const QByteArray& text);
    // What a span of the twin holds, as the journal records it.
    static SpanKind kindOf(const DateTwin& twin, const QByteArray& oldBytes);

    // "XMP exif:DateTimeOriginal", "IPTC 2:55+2:60", "sidecar xmp:CreateDate".
    static QString sourceOf(const DateTwin& twin);
    // The source of the twin (or "IPTC digest") whose bytes lie at `offset`;
    // empty for none.
    static QString sourceAt(const std::vector<DateTwin>& twins, const std::vector<IptcDateReader::Digest>& digests,
                            uint64_t offset);
};

} // namespace chronoscribe
