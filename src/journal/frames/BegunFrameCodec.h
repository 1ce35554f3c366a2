#pragma once

#include "journal/JournalFormat.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <optional>
#include <vector>

namespace chronoscribe {

class PayloadReader;

// Reads the begun frames (kinds 1 and 8) after their kind byte. Every check
// is made whatever the detail, so that an outline and a whole reading agree
// on which frames are whole.
class BegunFrameCodec {
public:
    // `wholeId`, when not 0, is a record read whole whatever the detail;
    // *files gets the number of files its frame lists, and *countedPaths,
    // in a summary, the paths its photos are counted from.
    static std::optional<JournalRecord> read(PayloadReader& in, bool renaming, JournalFormat::Detail detail,
                                             uint64_t wholeId, std::vector<QByteArray>* countedPaths,
                                             uint32_t* files);
    // The photos of a begun frame already checked, one at a time.
    static void visitPhotos(QByteArrayView payload, const JournalRecord& record,
                            const JournalFormat::PhotoVisitor& visitor);
};

} // namespace chronoscribe
