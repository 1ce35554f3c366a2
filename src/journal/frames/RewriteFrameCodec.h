#pragma once

#include "journal/JournalPhoto.h"

#include <QByteArray>

#include <cstdint>

namespace chronoscribe {

class PayloadReader;

// The frames of kinds 6 and 7: a photo or a sidecar of a save given new
// bytes as a whole, with the pieces of the file before that it keeps.
class RewriteFrameCodec {
public:
    // The payload without its save's id: the kind byte, then the body that
    // follows the id (the id is known only once the save is begun).
    static QByteArray body(const JournalPhoto& photo);
    // Checks a rewritten file's frame body (after its save's id) and, when
    // `photo` is given, copies it there. The splices must lie in order inside
    // the file before and give the file after exactly its length.
    static bool read(PayloadReader& in, bool sidecar, JournalPhoto* photo, uint64_t* keptBytes, QByteArray* path);
};

} // namespace chronoscribe
