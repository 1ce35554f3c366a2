/*
 * Checks how a camera's clock error is found from photos that hold both a GPS time and a date of
 * the camera. GPS date and time become UTC seconds, the camera's date is turned into UTC with its
 * own offset or a given zone, and the error is GPS minus camera, positive for a slow clock.
 * synchronise then takes the median for each camera and hands it to that camera's photos as an
 * interval. The first tests take these steps singly, the later ones run a whole batch and a real
 * photo changed by exiftool.
 */
#include "clock/GpsClockError.h"

#include "formats/ImageFile.h"
#include "metadata/Tiff.h"
#include "TestClockPhotos.h"
#include "TestPhotoBuilder.h"
#include "TestQtPrinters.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace chronoscribe;

namespace {
constexpr uint16_t tagGPSDateStamp = 0x001D;
constexpr qint64 day20240101 = 1704067200; // 2024-01-01 00:00:00 UTC

// Builds a TIFF with just the two GPS entries and reads it back. A TIFF that does not parse also
// gives nullopt, the same result as a refused date or time.
std::optional<qint64> gpsOf(const std::string& date, std::vector<std::pair<uint32_t, uint32_t>> time,
                            uint16_t timeType = FieldType::Rational)
{
    TestTiffBuilder b;
    b.gps = {b.ascii(tagGPSDateStamp, date), b.rationals(0x0007, std::move(time))};
    // The values are built as rationals and only the type is changed afterwards, so a test can
    // offer a time under the wrong type.
    b.gps[1].type = timeType;
    const QByteArray bytes = b.build();
    const auto tiff = Tiff::fromBytes(reinterpret_cast<const uint8_t*>(bytes.constData()), 0, uint64_t(bytes.size()));
    return tiff ? GpsClockError::gpsUtcSeconds(*tiff) : std::nullopt;
}

TEST(GpsClockError, ReadsGpsDateAndTimeAsUtcOrNothing)
{
    EXPECT_EQ(gpsOf("2024:01:01", {{13, 1}, {57, 1}, {30, 1}}), day20240101 + 13 * 3600 + 57 * 60 + 30);
    // Minutes may carry a fraction: 5750/100 is 57.5 minutes, the same as 57 minutes and 30
    // seconds in the line above.
    EXPECT_EQ(gpsOf("2024:01:01", {{13, 1}, {5750, 100}, {0, 1}}), day20240101 + 13 * 3600 + 57 * 60 + 30);
    EXPECT_EQ(gpsOf("2023:12:31", {{23, 1}, {59, 1}, {596, 10}}), day20240101); // rounded into the next day
    // January's 31 days and 28 of February make 59 days up to February 29, which 2024 has and
    // 2023, tried below, has not.
    EXPECT_EQ(gpsOf("2024:02:29", {{0, 1}, {0, 1}, {0, 1}}), day20240101 + 59 * 86400);
    EXPECT_FALSE(gpsOf("2024:01:01", {{13, 0}, {57, 1}, {30, 1}})); // an unknown hour is no midnight
    EXPECT_FALSE(gpsOf("2024:01:01", {{24, 1}, {0, 1}, {0, 1}}));
    EXPECT_FALSE(gpsOf("2023:02:29", {{12, 1}, {0, 1}, {0, 1}}));
    EXPECT_FALSE(gpsOf("2024-01-01", {{12, 1}, {0, 1}, {0, 1}}));
    EXPECT_FALSE(gpsOf("2024:01:01", {{12, 1}, {0, 1}, {0, 1}}, FieldType::Long));
    // Hour and minute without a second are refused; the second is not taken as 0.
    EXPECT_FALSE(gpsOf("2024:01:01", {{12, 1}, {0, 1}}));
}

// Halves are rounded away from zero. {10, 1, 3, 1000} sorts to 1, 3, 10, 1000, and the middle two
// give 6.5, so 7. {-3, -4} gives -3.5, so -4.
TEST(GpsClockError, MedianOfAnEvenCountIsTheRoundedMeanOfTheMiddleTwo)
{
    const std::pair<std::vector<qint64>, qint64> cases[] = {
        {{5}, 5},       {{200, 190, 192}, 192}, {{10, 1, 3, 1000}, 7}, {{3, 4}, 4},
        {{-3, -4}, -4}, {{-1, 2}, 1},           {{-2, 1}, -1},         {{-3600, -3601, 9000, -9000}, -3601},
    };
    for (const auto& [values, median] : cases)
        EXPECT_EQ(GpsClockError::median(values), median) << values.size();
}

TEST(GpsClockError, ClockErrorReadsTheDateInItsZone)
{
    const CameraIdentity camera{"Canon", "Canon EOS 40D"};
    const qint64 noon = day20240101 + 12 * 3600;
    // GPS 12:00 UTC; the camera shows 13:03:12 at +01:00, so it is 3 min 12 s fast.
    EXPECT_EQ(
        GpsClockError::clockError(testClockFacts("a", "2024:01:01 13:03:12", "+01:00", camera, noon), std::nullopt),
        -192);
    // The tag wins over the given zone; the zone serves photos without one.
    EXPECT_EQ(GpsClockError::clockError(testClockFacts("a", "2024:01:01 13:03:12", "+01:00", camera, noon),
                                        ZoneOffset::fromText("+05:30")),
              -192);
    // Without an offset tag the given zone counts: 17:30 at +05:30 is 12:00 UTC, exactly the GPS
    // time.
    EXPECT_EQ(GpsClockError::clockError(testClockFacts("a", "2024:01:01 17:30:00", nullptr, camera, noon),
                                        ZoneOffset::fromText("+05:30")),
              0);
    // Berlin in winter and summer; Midnight and a year's end crossed.
    EXPECT_EQ(GpsClockError::clockError(testClockFacts("a", "2024:01:01 13:00:00", nullptr, camera, noon),
                                        ZoneOffset::fromText("Europe/Berlin")),
              0);
    // 182 days after January 1 is July 1. Berlin is then at +02:00, so 13:00 is 11:00 UTC, one
    // hour behind the GPS time. Using the winter offset would give 0.
    EXPECT_EQ(GpsClockError::clockError(testClockFacts("a", "2024:07:01 13:00:00", nullptr, camera, noon + 182 * 86400),
                                        ZoneOffset::fromText("Europe/Berlin")),
              3600);
    // 23:58:00 on December 31 against a GPS time of 00:01:00 on January 1: three minutes, not
    // almost a day.
    EXPECT_EQ(GpsClockError::clockError(testClockFacts("a", "2023:12:31 23:58:00", "+00:00", camera, day20240101 + 60),
                                        std::nullopt),
              180);
    // When there is no result, the note names the one thing missing. Each call below lacks a
    // single fact, so each must give a different note.
    ClockNote why{};
    EXPECT_FALSE(GpsClockError::clockError(testClockFacts("a", "2024:01:01 13:00:00", nullptr, camera, noon),
                                           std::nullopt, &why));
    EXPECT_EQ(why, ClockNote::NoZone);
    EXPECT_FALSE(GpsClockError::clockError(testClockFacts("a", "2024:01:01 13:00:00", "+01:00", camera, {}),
                                           std::nullopt, &why));
    EXPECT_EQ(why, ClockNote::NoGpsTime);
    EXPECT_FALSE(GpsClockError::clockError(testClockFacts("a", nullptr, "+01:00", camera, noon), std::nullopt, &why));
    EXPECT_EQ(why, ClockNote::NoDateTimeOriginal);
}

TEST(GpsClockError, EachCameraGetsTheMedianOfItsOwnPhotos)
{
    const CameraIdentity canon{"Canon", "Canon EOS 40D"};
    const CameraIdentity nikon{"NIKON CORPORATION", "NIKON D70", "2001"};
    // Same make and model as nikon but another serial number, which makes it a camera of its own
    // with its own clock.
    const CameraIdentity otherNikon{"NIKON CORPORATION", "NIKON D70", "2002"};
    const qint64 noon = day20240101 + 12 * 3600;
    // The cameras are mixed on purpose in this order: results for cameras must come in the order
    // of their first photo, and results for photos in the order of the batch.
    const std::vector<PhotoClockFacts> batch = {
        testClockFacts("c1", "2024:01:01 11:56:50", "+00:00", canon, noon),         // +190
        testClockFacts("n1", "2024:01:01 14:00:00", "+01:00", nikon, noon),         // -3600
        testClockFacts("c2", "2024:01:01 11:56:48", "+00:00", canon, noon),         // +192
        testClockFacts("c3", "2024:01:01 11:56:40", "+00:00", canon, noon),         // +200
        testClockFacts("c4", "2024:01:01 09:00:00", "+00:00", canon, std::nullopt), // no GPS
        testClockFacts("n2", "2024:01:01 14:00:01", "+01:00", nikon, noon),         // -3601
        testClockFacts("o1", "2024:01:01 14:00:00", "+01:00", otherNikon, std::nullopt),
    };
    const GpsClockSync sync = GpsClockError::synchronise(batch, std::nullopt);
    ASSERT_EQ(sync.cameras.size(), 3u);
    EXPECT_EQ(sync.cameras[0].camera, canon);
    EXPECT_EQ(sync.cameras[0].errorSeconds, 192);
    // 192 seconds are split into 3 minutes and 12 seconds. For a negative error each part carries
    // the sign: -3601 becomes -1 hour, 0 minutes, -1 second.
    EXPECT_EQ(sync.cameras[0].interval, (DateValues{0, 0, 0, 0, 3, 12}));
    EXPECT_EQ(sync.cameras[0].photosWithGps, 3);
    EXPECT_EQ(sync.cameras[0].photosWithoutGps, 1);
    EXPECT_EQ(sync.cameras[1].camera, nikon);
    EXPECT_EQ(sync.cameras[1].errorSeconds, -3601); // -3600.5, away from zero
    EXPECT_EQ(sync.cameras[1].interval, (DateValues{0, 0, 0, -1, 0, -1}));
    EXPECT_EQ(sync.cameras[2].camera, otherNikon);
    // None of this camera's photos has a GPS time, so its error stays empty; it is neither 0 nor
    // borrowed from the other camera of the same model.
    EXPECT_FALSE(sync.cameras[2].errorSeconds);
    EXPECT_EQ(sync.cameras[2].photosWithoutGps, 1);

    ASSERT_EQ(sync.photos.size(), batch.size());
    const std::optional<DateValues> canonShift = DateValues{0, 0, 0, 0, 3, 12};
    EXPECT_EQ(sync.photos[0].interval, canonShift);
    EXPECT_EQ(sync.photos[3].interval, canonShift);
    // c4 has no GPS time itself but gets the shift of its camera, and its note says that its own
    // time was missing.
    EXPECT_EQ(sync.photos[4].interval, canonShift);
    EXPECT_EQ(sync.photos[4].notes, std::vector{ClockNote::NoGpsTime});
    EXPECT_EQ(sync.photos[5].interval, sync.cameras[1].interval);
    EXPECT_FALSE(sync.photos[6].interval);
    EXPECT_EQ(sync.photos[6].notes, (std::vector{ClockNote::NoGpsTime, ClockNote::NoGpsOfCamera}));
    for (size_t i = 0; i < batch.size(); ++i)
        EXPECT_EQ(sync.photos[i].path, batch[i].path);
}

// What the photo gives, written by exiftool into a copy of a camera's photo.
TEST(GpsClockError, FactsOfAPhotoMatchWhatExiftoolWrote)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("gps.jpg");
    // exiftool overwrites the file it is given, so it works on a copy and the corpus photo stays
    // unchanged.
    ASSERT_TRUE(QFile::copy(QStringLiteral(CHS_CORPUS_DIR "/jpg/Canon_40D.jpg"), path));
    testExiftoolOutput({"-q", "-overwrite_original", "-OffsetTimeOriginal=+02:00", "-SerialNumber=0820500998",
                        "-GPSDateStamp=2008:05:30", "-GPSTimeStamp=13:59:13", path});
    const auto image = ImageFile::fromPath(path);
    ASSERT_TRUE(image);
    const PhotoClockFacts facts = PhotoClockFacts::ofPhoto(*image);
    // The serial number is compared as text, so its leading zero must survive.
    EXPECT_EQ(facts.camera, CameraIdentity("Canon", "Canon EOS 40D", "0820500998"));
    EXPECT_EQ(facts.dateTimeOriginal, QString("2008:05:30 15:56:01"));
    EXPECT_EQ(facts.offsetTimeOriginal, QString("+02:00"));
    EXPECT_TRUE(facts.hasOffsetTags);
    EXPECT_EQ(facts.gpsUtcSeconds, 1212155953); // 2008-05-30 13:59:13 UTC
    // 15:56:01 at +02:00 is 13:56:01 UTC, and the GPS time 13:59:13 is 192 seconds later.
    EXPECT_EQ(GpsClockError::clockError(facts, std::nullopt), 192);
}
}
