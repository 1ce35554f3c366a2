/*
 * Checks how a camera's identity is drawn from TIFF tags and when two identities count as the same
 * camera. The first test builds small TIFF blocks in memory, which identityOf parses and hands to
 * CameraIdentity::ofTiff. The second makes identities straight from texts, compares them and looks
 * at their display names.
 */
#include "clock/CameraIdentity.h"

#include "metadata/Tiff.h"
#include "TestPhotoBuilder.h"
#include "TestQtPrinters.h"

#include <gtest/gtest.h>

using namespace chronoscribe;

namespace {
CameraIdentity identityOf(const TestTiffBuilder& b)
{
    const QByteArray bytes = b.build();
    const auto tiff = Tiff::fromBytes(reinterpret_cast<const uint8_t*>(bytes.constData()), 0, uint64_t(bytes.size()));
    return tiff ? CameraIdentity::ofTiff(*tiff) : CameraIdentity();
}

TEST(CameraIdentity, ReadsMakeModelAndSerialTrimmedAndCutAtTheNul)
{
    TestTiffBuilder b;
    // The length 11 is given because the text has a NUL inside; without it std::string would stop
    // after "Canon " and the cut at the NUL would not be tried.
    b.ifd0 = {b.ascii(0x010F, std::string("Canon \0junk", 11)), b.ascii(0x0110, " Canon EOS 40D  "),
              b.ascii(0xC62F, "DNG-1")};
    b.exif = {b.ascii(0xA431, "0820500998 ")};
    EXPECT_EQ(identityOf(b), CameraIdentity("Canon", "Canon EOS 40D", "0820500998"));

    // Without BodySerialNumber the IFD0 CameraSerialNumber serves.
    b.exif = {b.ascii(0x9003, "2024:05:01 20:00:00")};
    EXPECT_EQ(identityOf(b).serialNumber(), QString("DNG-1"));

    TestTiffBuilder bare;
    bare.exif = {bare.ascii(0x9003, "2024:05:01 20:00:00")};
    EXPECT_TRUE(identityOf(bare).isUnknown());
    // A Make of another type is no text.
    bare.ifd0 = {bare.shorts(0x010F, {7}), bare.ascii(0x0110, "X100")};
    EXPECT_EQ(identityOf(bare), CameraIdentity("", "X100"));
}

TEST(CameraIdentity, SameCameraNeedsAllThreeTextsEqual)
{
    const CameraIdentity body{"Canon", "Canon EOS 40D", "42"};
    EXPECT_EQ(body, CameraIdentity(" Canon", "Canon EOS 40D ", "42"));
    EXPECT_NE(body, CameraIdentity("Canon", "Canon EOS 40D", "43"));
    EXPECT_NE(body, CameraIdentity("Canon", "Canon EOS 40D"));
    EXPECT_NE(body, CameraIdentity("Canon", "Canon EOS 50D", "42"));
    EXPECT_NE(body, CameraIdentity("CANON", "Canon EOS 40D", "42"));
    EXPECT_LT(CameraIdentity("Canon", "A"), CameraIdentity("Canon", "B"));

    // The make is not repeated when the model already starts with it; NIKON and D70 are joined by
    // a space, and an empty model leaves no space behind.
    EXPECT_EQ(body.displayName(), QString("Canon EOS 40D"));
    EXPECT_EQ(CameraIdentity("NIKON", "D70").displayName(), QString("NIKON D70"));
    EXPECT_EQ(CameraIdentity("NIKON", "").displayName(), QString("NIKON"));
    EXPECT_EQ(CameraIdentity().displayName(), QString());
}
}
