#pragma once

#include <QObject>

namespace chronoscribe {

class ImageFile;

// The photo a document window has selected, as the preview and information
// windows ask for it. The documents implement it, so those windows follow
// whichever document is in front without knowing the documents' classes.
class PhotoSelection {
public:
    virtual ImageFile* selectedImageFile() const = 0;

protected:
    ~PhotoSelection() = default;
};

} // namespace chronoscribe

Q_DECLARE_INTERFACE(chronoscribe::PhotoSelection, "org.chronoscribe.PhotoSelection")
