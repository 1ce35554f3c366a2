// Names after dates: the template's fields, the counter for names that
// collide (with each other and with files there), companions and sidecars
// moving with their photo, and names that could leave the folder refused.

#include "TestNames.h"

#include "changes/PatternTexts.h"
#include "changes/RenamePlanner.h"

#include <gtest/gtest.h>

namespace chronoscribe {
namespace {

using Move = RenamePlanner::Move;

// Times differ only within one fixed day, so templates without a date can still tell the photos
// apart. UTC keeps the machine's own time zone out of the expected names.
QDateTime at(int h, int m, int s)
{
    return QDateTime(QDate(2023, 7, 14), QTime(h, m, s), Qt::UTC);
}

// Give it only templates that must parse: the result is dereferenced even after the expectation
// has failed, and the parser's reason is there to explain that failure.
RenameTemplate parsed(const char* text)
{
    QString error;
    const auto parsed = RenameTemplate::parse(QString::fromUtf8(text), &error);
    EXPECT_TRUE(parsed) << error.toStdString();
    return *parsed;
}

TEST(RenameTemplate, FieldsOfTheDate)
{
    // A three-digit year and one-digit parts show the padding: 987 becomes 0987, and month, day,
    // hour, minute and second get two digits each.
    const QDateTime time(QDate(987, 1, 2), QTime(3, 4, 5), Qt::UTC);
    EXPECT_EQ(parsed("%Y%m%d_%H%M%S").baseName(time, "", 0), "09870102_030405");
    EXPECT_EQ(parsed("%Y-%m-%d %H.%M.%S.%f").baseName(time, "123", 0), "0987-01-02 03.04.05.123");
    // With no fraction known, %f still writes a digit, so the text around it keeps its shape.
    EXPECT_EQ(parsed("%S.%f").baseName(time, "", 0), "05.0");
    EXPECT_EQ(parsed("100%% %d").baseName(time, "", 0), "100% 02");
    EXPECT_EQ(parsed("%d%c-x").baseName(time, "", 0), "02-x");
    // The last argument counts from zero while the name shows one more: 0 writes nothing for %c, 2
    // writes _3. A template without %c gets the counter at its end, as 02_2 for 1 below.
    EXPECT_EQ(parsed("%d%c-x").baseName(time, "", 2), "02_3-x");
    EXPECT_EQ(parsed("%d").baseName(time, "", 1), "02_2");
}

TEST(RenameTemplate, TemplatesThatAreNoneAreRefusedWithAReason)
{
    // A slash or a name of dots alone could lead out of the folder, and an empty template names
    // nothing. A percent sign at the very end has no letter to report, so its reason is made with
    // a null QChar.
    const std::pair<const char*, QString> cases[] = {
        {"%Y/%m", PatternTexts::invalidName()},
        {"../%Y", PatternTexts::invalidName()},
        {"..", PatternTexts::invalidName()},
        {"", PatternTexts::invalidName()},
        {"%Y%q", PatternTexts::unknownField('q')},
        {"%Y%", PatternTexts::unknownField(QChar())},
    };
    for (const auto& [text, reason] : cases) {
        QString error;
        EXPECT_FALSE(RenameTemplate::parse(QString::fromUtf8(text), &error)) << text;
        EXPECT_EQ(error, reason) << text;
    }
    QString error;
    // Text far too long is refused at parsing already, before a photo's extension is known. For
    // this and the NUL below only the refusal is checked, not its wording.
    EXPECT_FALSE(RenameTemplate::parse(QString(300, 'x') + "%Y", &error));
    const QString nul = QStringLiteral("%Y") + QChar(0);
    EXPECT_FALSE(RenameTemplate::parse(nul, &error));
}

struct PlanCase {
    const char* name;
    // Every name in the folder, not just the batch: companions and sidecars are found here, and so
    // are the names already in use.
    QStringList folder;
    // The order matters. The first photo of a burst gets the name without a counter, and the first
    // of a raw and jpeg pair gives the date for both: the JPG of 16:00:00 becomes 150200.JPG after
    // its CR2.
    std::vector<RenamePlanner::Photo> photos;
    const char* nameTemplate;
    // Compared in order, each photo's companions and sidecars following it. A photo that keeps its
    // name has no entry here.
    std::vector<Move> moves;
    QStringList refused;
};

// Names there at the start count as in use even if their file leaves in the same batch:
// 150200.jpg, dated 15:02:01, becomes 150201_2.jpg although 150201.jpg itself goes to 150202.jpg.
// Whole names are compared, ending included, so 150200.png is free beside 150200.jpg. A group
// shares one counter: an existing 150200.jpg sends a.cr2 to 150200_2.cr2 because its companion
// a.jpg needs the same base name.
const PlanCase planCases[] = {
    {"each photo its own name",
     {"IMG_0001.JPG", "IMG_0002.jpg"},
     {{"IMG_0001.JPG", at(15, 2, 0), ""}, {"IMG_0002.jpg", at(15, 2, 1), ""}},
     "%Y%m%d_%H%M%S",
     {{"IMG_0001.JPG", "20230714_150200.JPG"}, {"IMG_0002.jpg", "20230714_150201.jpg"}},
     {}},
    {"a burst in one second counts up in the batch's order",
     {"a.jpg", "b.jpg", "c.jpg"},
     {{"b.jpg", at(15, 2, 0), ""}, {"a.jpg", at(15, 2, 0), ""}, {"c.jpg", at(15, 2, 0), ""}},
     "%H%M%S",
     {{"b.jpg", "150200.jpg"}, {"a.jpg", "150200_2.jpg"}, {"c.jpg", "150200_3.jpg"}},
     {}},
    {"the counter where the template puts it",
     {"a.jpg", "b.jpg"},
     {{"a.jpg", at(15, 2, 0), ""}, {"b.jpg", at(15, 2, 0), ""}},
     "IMG%c_%H%M%S",
     {{"a.jpg", "IMG_150200.jpg"}, {"b.jpg", "IMG_2_150200.jpg"}},
     {}},
    {"a file there keeps its name",
     {"150200.jpg", "a.jpg"},
     {{"a.jpg", at(15, 2, 0), ""}},
     "%H%M%S",
     {{"a.jpg", "150200_2.jpg"}},
     {}},
    {"a name that moves away in the batch is not taken",
     {"150200.jpg", "150201.jpg"},
     {{"150200.jpg", at(15, 2, 1), ""}, {"150201.jpg", at(15, 2, 2), ""}},
     "%H%M%S",
     {{"150200.jpg", "150201_2.jpg"}, {"150201.jpg", "150202.jpg"}},
     {}},
    {"raw and jpeg with their sidecars move together",
     {"IMG_0001.CR2", "IMG_0001.JPG", "IMG_0001.xmp", "IMG_0001.CR2.XMP", "IMG_0001.edited.jpg", "IMG_00010.jpg"},
     {{"IMG_0001.CR2", at(15, 2, 0), ""}, {"IMG_0001.JPG", at(16, 0, 0), ""}},
     "%H%M%S",
     {{"IMG_0001.CR2", "150200.CR2"},
      {"IMG_0001.JPG", "150200.JPG"},
      {"IMG_0001.xmp", "150200.xmp"},
      {"IMG_0001.CR2.XMP", "150200.CR2.XMP"}},
     {}},
    {"a companion's name taken counts up the whole group",
     {"a.cr2", "a.jpg", "150200.jpg"},
     {{"a.cr2", at(15, 2, 0), ""}},
     "%H%M%S",
     {{"a.cr2", "150200_2.cr2"}, {"a.jpg", "150200_2.jpg"}},
     {}},
    {"a photo named so already stays",
     {"150200.jpg", "150200.xmp"},
     {{"150200.jpg", at(15, 2, 0), ""}},
     "%H%M%S",
     {},
     {}},
    {"a photo without a date is refused",
     {"a.jpg", "b.png"},
     {{"a.jpg", std::nullopt, ""}, {"b.png", at(15, 2, 0), "5"}},
     "%H%M%S.%f",
     {{"b.png", "150200.5.png"}},
     {"a.jpg"}},
    {"a burst's photo named so already stays, after others took the counters below it",
     {"a.jpg", "b.jpg", "150200_3.jpg", "c.jpg"},
     {{"a.jpg", at(15, 2, 0), ""}, {"b.jpg", at(15, 2, 0), ""}, {"150200_3.jpg", at(15, 2, 0), ""},
      {"c.jpg", at(15, 2, 0), ""}},
     "%H%M%S",
     {{"a.jpg", "150200.jpg"}, {"b.jpg", "150200_2.jpg"}, {"c.jpg", "150200_4.jpg"}},
     {}},
    {"a burst's photo with another ending takes the first counter free for it",
     {"a.jpg", "b.jpg", "c.png"},
     {{"a.jpg", at(15, 2, 0), ""}, {"b.jpg", at(15, 2, 0), ""}, {"c.png", at(15, 2, 0), ""}},
     "%H%M%S",
     {{"a.jpg", "150200.jpg"}, {"b.jpg", "150200_2.jpg"}, {"c.png", "150200.png"}},
     {}},
    {"a name without extension and a hidden one",
     {"scan", ".scan"},
     {{"scan", at(15, 2, 0), ""}, {".scan", at(15, 2, 0), ""}},
     "%H%M%S",
     {{"scan", "150200"}, {".scan", "150200_2"}},
     {}},
};

class RenamePlans : public ::testing::TestWithParam<PlanCase> {};

TEST_P(RenamePlans, MovesAndRefusals)
{
    const PlanCase& c = GetParam();
    const auto plan = RenamePlanner::plan(c.folder, c.photos, parsed(c.nameTemplate));
    EXPECT_EQ(plan.moves, c.moves);
    QStringList refused;
    // Only the names of the refused photos are compared here, so a changed reason would not fail
    // these cases.
    for (const auto& refusal : plan.refused)
        refused << refusal.name;
    EXPECT_EQ(refused, c.refused);
}

// GoogleTest takes only letters, digits and underscores in a parameterised test's name, and the
// cases are titled with sentences.
INSTANTIATE_TEST_SUITE_P(Folders, RenamePlans, ::testing::ValuesIn(planCases),
                         [](const auto& info) { return testNameOf(info.param.name); });

// A burst of one second counts up in order, planned without trying every
// counter again for each photo (quadratic before: seconds for a few thousand).
TEST(RenamePlans, ABurstOfThousandsCountsUpInOrder)
{
    QStringList folder;
    std::vector<RenamePlanner::Photo> photos;
    for (int i = 0; i < 20000; ++i) {
        folder << QStringLiteral("IMG_%1.jpg").arg(i);
        folder << QStringLiteral("IMG_%1.jpg.xmp").arg(i);
        // The sidecar was added last, so the photo's own name is the one before it.
        photos.push_back({folder[folder.size() - 2], at(15, 2, 0), ""});
    }
    const auto plan = RenamePlanner::plan(folder, photos, parsed("%H%M%S"));
    ASSERT_EQ(plan.moves.size(), 40000u);
    EXPECT_EQ(plan.moves[0], (Move{"IMG_0.jpg", "150200.jpg"}));
    EXPECT_EQ(plan.moves[1], (Move{"IMG_0.jpg.xmp", "150200.jpg.xmp"}));
    // Moves come in pairs, the photo at 2i and its sidecar at 2i + 1, so 39999 is the sidecar of
    // photo 19999. Its zero-based counter 19999 is written as _20000.
    EXPECT_EQ(plan.moves[39999], (Move{"IMG_19999.jpg.xmp", "150200_20000.jpg.xmp"}));
}

TEST(RenamePlans, ANameTooLongForTheFileSystemIsRefused)
{
    const QString longBase(250, 'x');
    // The template passes the parser, since 250 letters and two digits of the hour make 252 bytes.
    // Only with .jpeg added does the name reach 257, so the limit has to be checked again for each
    // photo.
    const auto plan = RenamePlanner::plan({"a.jpeg"}, {{"a.jpeg", at(15, 2, 0), ""}},
                                          *RenameTemplate::parse(longBase + "%H", nullptr));
    EXPECT_TRUE(plan.moves.empty());
    ASSERT_EQ(plan.refused.size(), 1u);
    EXPECT_EQ(plan.refused[0].reason, "The new name would be longer than the 255 bytes a file name may have.");
}

} // namespace
} // namespace chronoscribe
