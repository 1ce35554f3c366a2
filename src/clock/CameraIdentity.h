#pragma once

#include "metadata/TiffSummary.h"

#include <QString>

#include <compare>

namespace chronoscribe {

class ImageFile;

// Which camera took a photo: Make and Model of IFD0, and the body's serial
// number when the photo has one (Exif BodySerialNumber, else the
// CameraSerialNumber of IFD0; serials kept in maker notes are not read).
// Each text is cut at its first NUL and trimmed of white space.
//
// Two photos come from the same camera when all three texts are equal, an
// absent serial being the empty text: a relation that sorts and groups, so
// the same photos are "the same camera" for a reference and for a batch.
class CameraIdentity {
public:
    CameraIdentity() = default;
    CameraIdentity(QString make, QString model, QString serialNumber = {});

    static CameraIdentity ofTiff(const TiffSummary& tiff);
    // An identity with empty texts for a photo without TIFF structure.
    static CameraIdentity ofPhoto(const ImageFile& photo);

    const QString& make() const { return m_make; }
    const QString& model() const { return m_model; }
    const QString& serialNumber() const { return m_serialNumber; }
    // Neither Make nor Model: the photo names no camera.
    bool isUnknown() const { return m_make.isEmpty() && m_model.isEmpty(); }

    // "Make Model", as the camera column shows it; Make is left out when the
    // model already starts with it ("Canon Canon EOS 40D" reads badly).
    QString displayName() const;

    bool operator==(const CameraIdentity&) const = default;
    std::strong_ordering operator<=>(const CameraIdentity& other) const;

private:
    QString m_make;
    QString m_model;
    QString m_serialNumber;
};

} // namespace chronoscribe
