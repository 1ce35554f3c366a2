#include "presentation/DateClipboardText.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace chronoscribe;

namespace {
// The fields as one line of texts, "-" for a date left as it is; "refused"
// when the text gives no fields.
QString shown(const std::optional<DateFields>& fields)
{
    if (!fields)
        return QStringLiteral("refused");
    QStringList texts;
    for (const auto& field : *fields)
        texts << (field ? QString::asprintf("%d-%d-%d %d:%d:%d", field->years, field->months, field->days, field->hours,
                                            field->minutes, field->seconds)
                        : QStringLiteral("-"));
    return texts.join(QStringLiteral(" | "));
}

struct PasteCase {
    const char* text;
    const char* fields;
};

TEST(DateClipboardText, CopiedDatesAreTitledLinesAndAnAbsentDateHasNoValue)
{
    const DateStrings dates = {QStringLiteral("2008:05:30 15:56:01"), QString(), QStringLiteral("2009:01:02 03:04:05")};
    EXPECT_EQ(DateClipboardText::textOf(dates),
              QStringLiteral("Date Time Original: 2008:05:30 15:56:01\n"
                             "Date Time Digitized:\n"
                             "Date Time Edited: 2009:01:02 03:04:05"));
    EXPECT_EQ(shown(DateClipboardText::fieldsOf(DateClipboardText::textOf(dates))),
              QStringLiteral("2008-5-30 15:56:1 | - | 2009-1-2 3:4:5"));
}

TEST(DateClipboardText, PasteTakesOneDateTimeOrTitledLinesInAnyLanguageAndNothingElse)
{
    const PasteCase cases[] = {
        // One date and time, TIFF or ISO, goes to every date.
        {"2008:05:30 15:56:01", "2008-5-30 15:56:1 | 2008-5-30 15:56:1 | 2008-5-30 15:56:1"},
        {"  2008-05-30T15:56:01\n", "2008-5-30 15:56:1 | 2008-5-30 15:56:1 | 2008-5-30 15:56:1"},
        {"2008-05-30 15:56:01", "2008-5-30 15:56:1 | 2008-5-30 15:56:1 | 2008-5-30 15:56:1"},
        // The numbers as written: whether they make a date is the change's to say.
        {"2008:02:30 25:00:00", "2008-2-30 25:0:0 | 2008-2-30 25:0:0 | 2008-2-30 25:0:0"},
        // Titled lines, in any order, from any platform, titles in any case.
        {"Date Time Edited: 2001:02:03 04:05:06\r\nDate Time Original: 2008:05:30 15:56:01\r\n",
         "2008-5-30 15:56:1 | - | 2001-2-3 4:5:6"},
        {"date time digitized : 2008-05-30T15:56:01", "- | 2008-5-30 15:56:1 | -"},
        {"Date Time Original:\nDate Time Digitized: 2008:05:30 15:56:01\nDate Time Edited:",
         "- | 2008-5-30 15:56:1 | -"},
        // Titles as the other languages write them, their colons included.
        {"Aufnahmedatum: 2008:05:30 15:56:01\nÄnderungsdatum:", "2008-5-30 15:56:1 | - | -"},
        {"Date de prise de vue\u00A0: 2008:05:30 15:56:01", "2008-5-30 15:56:1 | - | -"},
        {"Fecha y hora de edición: 2008:05:30 15:56:01", "- | - | 2008-5-30 15:56:1"},
        {"撮影日時：2008:05:30 15:56:01\nデジタル化日時： 2008:05:31 00:00:00",
         "2008-5-30 15:56:1 | 2008-5-31 0:0:0 | -"},
        // Anything else is refused whole.
        {"", "refused"},
        {"hello", "refused"},
        {"2008:05:30", "refused"},
        {"2008:05-30 15:56:01", "refused"},
        {"2008:05:30 15:56:01 extra", "refused"},
        {"2008:05:30 15:56:01\n2008:05:31 15:56:01", "refused"},
        {"Date Time Original: yesterday", "refused"},
        {"Date Time Original: 2008:05:30 15:56:01\nCamera: Canon", "refused"},
        {"Date Time Original: 2008:05:30 15:56:01\nDate Time Original: 2009:05:30 15:56:01", "refused"},
        {"Date Time Original:\nDate Time Digitized:\nDate Time Edited:", "refused"},
        {"Date Time Original 2008:05:30 15:56:01", "refused"},
    };
    for (const PasteCase& c : cases)
        EXPECT_EQ(shown(DateClipboardText::fieldsOf(QString::fromUtf8(c.text))), QString::fromUtf8(c.fields)) << c.text;
}
} // namespace
