/*
 * Reads a photo's camera texts from its TIFF entries into a value that can be compared, sorted and
 * shown. The factories pass through the constructor, which trims, so identities built by hand and
 * from files compare alike. An absent or unreadable entry becomes an empty text rather than an
 * error.
 */
#include "clock/CameraIdentity.h"

#include "formats/ImageFile.h"
#include "metadata/EntryText.h"
#include "metadata/TiffSummary.h"

namespace chronoscribe {

namespace {
constexpr uint16_t tagMake = 0x010F;
constexpr uint16_t tagModel = 0x0110;
constexpr uint16_t tagBodySerialNumber = 0xA431;
constexpr uint16_t tagCameraSerialNumber = 0xC62F;

QString textOf(const TiffSummary& tiff, uint16_t tag, uint32_t ifdID)
{
    const auto entry = tiff.entryWithIFDTag(tag, ifdID);
    if (!entry)
        return {};
    return textOfASCIIOrUTF8Entry(*entry).value_or(QString()).trimmed();
}
}

CameraIdentity::CameraIdentity(QString make, QString model, QString serialNumber)
    : m_make(std::move(make).trimmed()), m_model(std::move(model).trimmed()),
      m_serialNumber(std::move(serialNumber).trimmed())
{
}

CameraIdentity CameraIdentity::ofTiff(const TiffSummary& tiff)
{
    // The text is trimmed before this test, so a serial of blanks alone also gives way to the IFD0
    // tag.
    QString serial = textOf(tiff, tagBodySerialNumber, Ifd::Exif);
    if (serial.isEmpty())
        serial = textOf(tiff, tagCameraSerialNumber, Ifd::TIFF);
    return CameraIdentity(textOf(tiff, tagMake, Ifd::TIFF), textOf(tiff, tagModel, Ifd::TIFF), serial);
}

CameraIdentity CameraIdentity::ofPhoto(const ImageFile& photo)
{
    const auto tiff = photo.tiffSummary();
    return tiff ? ofTiff(*tiff) : CameraIdentity();
}

QString CameraIdentity::displayName() const
{
    // With no Make the Model stands alone, and may itself be empty, so an unknown camera gives an
    // empty name.
    if (m_make.isEmpty() || m_model.startsWith(m_make, Qt::CaseInsensitive))
        return m_model;
    if (m_model.isEmpty())
        return m_make;
    return m_make + u' ' + m_model;
}

// Orders by Make, then Model, then serial number. The comparisons are case-sensitive like the
// defaulted equality, so two identities are equivalent here exactly when they are equal; sorted
// containers and grouping rely on that.
std::strong_ordering CameraIdentity::operator<=>(const CameraIdentity& other) const
{
    if (const int c = m_make.compare(other.m_make); c != 0)
        return c <=> 0;
    if (const int c = m_model.compare(other.m_model); c != 0)
        return c <=> 0;
    return m_serialNumber.compare(other.m_serialNumber) <=> 0;
}

} // namespace chronoscribe
