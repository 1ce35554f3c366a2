#include "EntryRendering.h"
#include "InfoTableModel.h"
#include "TagDictionary.h"
#include "Translations.h"
#include "ValueVocabularies.h"

#include "TestIFDEntries.h"

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

#include <gtest/gtest.h>

#include <numeric>

using namespace chronoscribe;

namespace {
// A table of the context "IFD" made in the test, installed over the
// program's own for the life of one test.
class TestIFDTranslator : public QTranslator {
public:
    explicit TestIFDTranslator(QHash<QByteArray, QString> words) : m_words(std::move(words))
    {
        QCoreApplication::installTranslator(this);
    }
    ~TestIFDTranslator() override { QCoreApplication::removeTranslator(this); }

    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return qstrcmp(context, "IFD") == 0 ? m_words.value(source) : QString();
    }
    bool isEmpty() const override { return false; }

private:
    QHash<QByteArray, QString> m_words;
};

class TranslationsTest : public ::testing::Test {
protected:
    void SetUp() override { Translations::install(); }
};
}

TEST_F(TranslationsTest, EnglishTableGivesFormatsAndShortWords)
{
    const std::pair<const char*, const char*> cases[] = {
        {"GPS N", "N"},
        {"GPS W", "W"},
        {"GPS Latitude format", "%1 %2"},
        {"GPS Longitude format", "%1 %2"},
        {"Day White Fluorescent 0230", "Day White Fluorescent"},
        {"GPS Below Sea Level", "Below Sea Level"},
        {"Flash", "Flash"},
        {"Little Endian", "Little Endian"},
        // Keys without a translation show as themselves.
        {"(0x105)", "(0x105)"},
        {"Canon EOS 40D", "Canon EOS 40D"},
        {"", ""},
    };
    for (const auto& [key, text] : cases)
        EXPECT_EQ(Translations::localizedIFDString(QString::fromUtf8(key)), QString::fromUtf8(text)) << key;
}

namespace {
QStringList everyKey()
{
    QStringList keys;
    for (uint32_t ifdID : {Ifd::TIFF, Ifd::Exif, Ifd::Interoperability, Ifd::GPS}) {
        for (uint32_t tag = 0; tag <= 0xFFFF; ++tag) {
            for (uint32_t version : {0u, 230u}) {
                const QString title = titleWithTag(uint16_t(tag), ifdID, version);
                if (!title.startsWith("(0x"))
                    keys << title;
            }
        }
    }
    const std::pair<uint32_t, uint16_t> enumerated[] = {
        {Ifd::TIFF, 0x0103}, {Ifd::TIFF, 0x0106}, {Ifd::TIFF, 0x0112}, {Ifd::TIFF, 0x0128}, {Ifd::TIFF, 0x0213},
        {Ifd::Exif, 0x8822}, {Ifd::Exif, 0x9207}, {Ifd::Exif, 0x9208}, {Ifd::Exif, 0xA001}, {Ifd::Exif, 0xA300},
        {Ifd::Exif, 0xA301}, {Ifd::Exif, 0xA401}, {Ifd::Exif, 0xA402}, {Ifd::Exif, 0xA403},
    };
    // Every listed value is below 256 but for three.
    std::vector<uint32_t> values(256);
    std::iota(values.begin(), values.end(), 0u);
    values.insert(values.end(), {32766, 32773, 65535});
    for (uint32_t value : values) {
        for (const auto& [ifdID, tag] : enumerated) {
            for (uint32_t version : {0u, 230u}) {
                const QString word = enumeratedValueText(value, tag, ifdID, version);
                if (word != QString::number(value))
                    keys << word;
            }
        }
        if (flashText(value) != QString::number(value))
            keys << flashText(value);
        for (uint16_t tag : {0xA210, 0xA217, 0xA406, 0xA407, 0xA408, 0xA409, 0xA40A, 0xA40C})
            keys << exifDirectListText(tag, value);
        keys << gpsAltitudeRefText(value, 2300) << gpsAltitudeRefText(value, 2400);
    }
    keys << "Little Endian"
         << "Big Endian"
         << "GPS N"
         << "GPS S"
         << "GPS E"
         << "GPS W"
         << "Unknown"
         << "Infinity"
         << "GPS Latitude format"
         << "GPS Longitude format"
         << "JFIF Version"
         << "Density Unit"
         << "X Density"
         << "Y Density"
         << "Thumbnail Width"
         << "Thumbnail Height"
         << "dpi"
         << "dpc"
         << "No Units";
    keys.removeDuplicates();
    keys.removeAll(QString());
    keys.removeAll(QString(""));
    return keys;
}
}

// The built table must hold every title and word the program shows, or a
// translator working from it would miss them.
TEST_F(TranslationsTest, TheBuiltTableHoldsEveryTitleAndWord)
{
    QTranslator english;
    ASSERT_TRUE(english.load(":/i18n/chronoscribe_en"));
    const QStringList keys = everyKey();
    EXPECT_GT(keys.size(), 300);
    for (const QString& key : keys)
        EXPECT_FALSE(english.translate("IFD", key.toUtf8().constData()).isEmpty()) << qPrintable(key);
}

TEST_F(TranslationsTest, OnlyWordsAreTranslatedNeverTextsFromTheFile)
{
    const TestIFDTranslator german({{"Daylight", "Tageslicht"},
                                    {"Unknown", "Unbekannt"},
                                    {"Little Endian", "Little-Endian (II)"},
                                    {"1 Top-Left", "1 Oben links"}});
    const std::tuple<const char*, TestIFDEntrySpec, const char*> cases[] = {
        {"ASCII stays as the camera wrote it",
         {Ifd::TIFF, 0x010F, FieldType::ASCII, 9, {'D', 'a', 'y', 'l', 'i', 'g', 'h', 't', 0}},
         "Daylight"},
        {"LightSource word", {Ifd::Exif, 0x9208, FieldType::Short, 1, testBig16({1}), 230}, "Tageslicht"},
        {"Orientation word", {Ifd::TIFF, 0x0112, FieldType::Short, 1, testBig16({1})}, "1 Oben links"},
        {"SubjectDistance 0", {Ifd::Exif, 0x9206, FieldType::Rational, 1, testBigRationals({{0, 1}})}, "Unbekannt"},
        {"numbers come back unchanged", {Ifd::Exif, 0xA002, FieldType::Short, 1, testBig16({4032})}, "4,032"},
    };
    for (const auto& [name, spec, text] : cases) {
        const EntryValue object = localizedDataObject(*testIFDEntry(spec));
        ASSERT_TRUE(textOf(object)) << name;
        EXPECT_EQ(*textOf(object), QString::fromUtf8(text)) << name;
    }
    const EntryValue byteOrder = localizedDataObject(*InfoTableModel::littleEndianEntry());
    EXPECT_EQ(*textOf(byteOrder), "Little-Endian (II)");
    // SubjectDistance is translated while rendering, already in dataObject.
    EXPECT_EQ(*textOf(dataObject(*testIFDEntry(std::get<1>(cases[3])))), "Unbekannt");
}

// The window texts whose keys name a message: the built English table must
// give the format with its places, or the windows show the bare key (or, for
// the formats with an English fallback, lose the translator's sentence).
TEST_F(TranslationsTest, TheBuiltTableGivesTheEnglishFormatsOfKeyNames)
{
    QTranslator english;
    ASSERT_TRUE(english.load(":/i18n/chronoscribe_en"));
    struct Case {
        const char* context;
        const char* key;
        const char* disambiguation;
        const char* text;
    };
    const Case cases[] = {
        {"chronoscribe::LoadProgressDialog", "Loading files", "Loading %1 files...", "Loading %1 files..."},
        {"chronoscribe::MultiPhotoWindow", "LocalST_ImagesWindowTitle", "%1 (%2 photos)", "%1 (%2 photos)"},
        {"chronoscribe::DocumentController", "You are opening multiple files.", "You are opening %1 files.",
         "You are opening %1 files."},
        {"chronoscribe::DocumentController", "Could not be opened.", nullptr, "\u201C%1\u201D could not be opened."},
        {"chronoscribe::Document", "Save a file Failed.", nullptr, "\u201C%1\u201D could not be saved."},
        {"chronoscribe::Document", "Save files Failed.", nullptr, "%1 files could not be saved."},
        {"chronoscribe::Document", "Save Completed:", nullptr, "Files saved: %1"},
        {"chronoscribe::DayCalculatorWindow", "day", nullptr, "%1 day"},
        {"chronoscribe::DayCalculatorWindow", "days", nullptr, "%1 days"},
        // A key that is English already is its own translation.
        {"chronoscribe::MainMenu", "&Open...", nullptr, "&Open..."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(english.translate(c.context, c.key, c.disambiguation), QString::fromUtf8(c.text)) << c.key;
}
