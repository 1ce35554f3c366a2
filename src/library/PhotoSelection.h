#pragma once

#include "changes/TwinMoves.h"
#include "metadata/DateTarget.h"

#include <QObject>

#include <optional>

namespace chronoscribe {

class ImageFile;

// The photo a document window has selected, as the preview and information
// windows ask for it. The documents implement it, so those windows follow
// whichever document is in front without knowing the documents' classes.
class PhotoSelection {
public:
    // What a photo of the document waits to get at the next save: the
    // current strings of its dates (null for one it lacks or that stays as
    // read) and how the twins of the dates it lacks move.
    struct Pending {
        DateStrings dates;
        TwinMoves moves;
        bool operator==(const Pending&) const = default;
    };

    virtual ImageFile* selectedImageFile() const = 0;
    // Nothing for a photo the document does not hold.
    virtual std::optional<Pending> pendingOf(const ImageFile&) const { return std::nullopt; }

protected:
    ~PhotoSelection() = default;
};

} // namespace chronoscribe

Q_DECLARE_INTERFACE(chronoscribe::PhotoSelection, "org.chronoscribe.PhotoSelection")
