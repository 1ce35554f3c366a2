/*
 * Checks how the environment's language settings become a list of names to look for, and which
 * translation table that list leads to. The first suite compares the list itself. The second walks
 * the list through the tables in the application's resources and translates one word with the
 * first table found. The last test works on a made-up list of tables and checks when a regional
 * one stands in for a bare language. Environments are maps in the test cases, so the settings of
 * the machine play no part.
 */
#include "presentation/Translations.h"

#include <QFileInfo>
#include <QMap>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace chronoscribe;

namespace {
// One environment and the names expected from it, in the order they are to be tried. The first
// field is printed when the case fails.
struct LanguageCase {
    const char* why;
    QMap<QByteArray, QByteArray> environment;
    QStringList names;
};

class RequestedLanguagesTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(RequestedLanguagesTest, AreReadAsGettextReadsThem)
{
    const LanguageCase& c = GetParam();
    // A variable missing from the map is read as a null QByteArray, the way an unset one would be,
    // while a case can also set it to an empty text.
    const QStringList names = Translations::requestedLanguages(
        [&c](const char* name) { return c.environment.value(name); });
    EXPECT_EQ(names, c.names) << c.why;
}

// LANGUAGE comes before LC_ALL, LC_MESSAGES and LANG, but counts only if one of those names a
// locale other than C or POSIX. A name with a region is followed by its bare language, and a
// repeated name keeps its first place: de_DE:de:de_CH gives de_DE, de, de_CH, since the later "de"
// is already listed.
const LanguageCase languageCases[] = {
    {"nothing set is the C locale", {}, {}},
    {"LANG alone", {{"LANG", "de_DE.UTF-8"}}, {"de_DE", "de"}},
    {"LC_MESSAGES over LANG", {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, {"fr_FR", "fr"}},
    {"LC_ALL over LC_MESSAGES and LANG",
     {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}, {"LC_ALL", "es_ES.UTF-8"}},
     {"es_ES", "es"}},
    {"LANGUAGE over LC_ALL", {{"LC_ALL", "de_DE.UTF-8"}, {"LANGUAGE", "fr"}}, {"fr"}},
    {"LANGUAGE lists several, in order",
     {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "fr_CA:de_AT:ja"}},
     {"fr_CA", "fr", "de_AT", "de", "ja"}},
    {"an empty LANGUAGE is not set", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", ""}}, {"de_DE", "de"}},
    {"empty entries of LANGUAGE are skipped", {{"LANG", "de_DE"}, {"LANGUAGE", ":fr::de:"}}, {"fr", "de"}},
    {"an empty LC_ALL is not set", {{"LC_ALL", ""}, {"LANG", "fr_FR.UTF-8"}}, {"fr_FR", "fr"}},
    {"LANGUAGE is ignored in the C locale", {{"LANG", "C"}, {"LANGUAGE", "de"}}, {}},
    {"LANGUAGE is ignored in the POSIX locale", {{"LC_ALL", "POSIX"}, {"LANGUAGE", "de"}}, {}},
    {"LANGUAGE is ignored when no locale is set", {{"LANGUAGE", "de"}}, {}},
    {"C.UTF-8 is a locale of its own, LANGUAGE applies", {{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, {"de"}},
    {"C.UTF-8 alone asks for no language", {{"LANG", "C.UTF-8"}}, {"C"}},
    {"codeset and modifier say nothing of the language", {{"LANG", "de_DE.ISO-8859-15@euro"}}, {"de_DE", "de"}},
    {"a modifier without codeset", {{"LANG", "fr_FR@euro"}}, {"fr_FR", "fr"}},
    {"a name repeated is looked for once",
     {{"LANG", "de_DE"}, {"LANGUAGE", "de_DE:de:de_CH"}},
     {"de_DE", "de", "de_CH"}},
    {"a name that would leave the table folder is dropped", {{"LANG", "de_DE"}, {"LANGUAGE", "../x:fr"}}, {"fr"}},
    {"a region with a table of its own", {{"LANG", "zh_CN.UTF-8"}}, {"zh_CN", "zh"}},
    {"Traditional Chinese falls back to the language alone", {{"LANG", "zh_TW.UTF-8"}, {"LANGUAGE", "zh_TW:zh"}},
     {"zh_TW", "zh"}},
    {"a region in LANG", {{"LANG", "pt_BR.UTF-8"}}, {"pt_BR", "pt"}},
    {"a region in LANGUAGE", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "pt_BR"}}, {"pt_BR", "pt"}},
};

INSTANTIATE_TEST_SUITE_P(Environments, RequestedLanguagesTest, ::testing::ValuesIn(languageCases));

// The table on top is that of the first language asked for that has one:
// a Simplified Chinese table serves zh_CN, and no Chinese one serves zh_TW,
// zh_HK or the language alone.
struct TableCase {
    const char* why;
    QMap<QByteArray, QByteArray> environment;
    // The expected translation of "Make", in UTF-8; "Make" itself means that no table was found.
    const char* make;
};

class TableFoundTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(TableFoundTest, ShowsTheLanguageAskedFor)
{
    const TableCase& c = GetParam();
    QTranslator table;
    // The names are tried in order and the first existing table ends the search. A table that
    // exists but does not load fails the test instead of passing the turn to the next language.
    for (const QString& name :
         Translations::requestedLanguages([&c](const char* name) { return c.environment.value(name); })) {
        const QString path = QStringLiteral(":/i18n/chronoscribe_") + name + QStringLiteral(".qm");
        if (QFileInfo::exists(path)) {
            ASSERT_TRUE(table.load(path));
            break;
        }
    }
    // Without a table the source text stands, which is what the cases for Traditional Chinese
    // expect.
    const QString make = table.isEmpty() ? QStringLiteral("Make") : table.translate("IFD", "Make");
    EXPECT_EQ(make, QString::fromUtf8(c.make)) << c.why;
}

// For zh_TW:ru the names are zh_TW, zh and ru. The first two have no table, so the Russian one is
// used and the Simplified Chinese one is passed over.
const TableCase tableCases[] = {
    {"a region without a table of its own", {{"LANG", "de_AT.UTF-8"}}, "Hersteller"},
    {"Polish", {{"LANG", "pl_PL.UTF-8"}}, "Producent"},
    {"Russian", {{"LC_MESSAGES", "ru_RU.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "Производитель"},
    {"Simplified Chinese by LANG", {{"LANG", "zh_CN.UTF-8"}}, "制造商"},
    {"Simplified Chinese by LANGUAGE", {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "zh_CN"}}, "制造商"},
    {"Traditional Chinese gets no Simplified table", {{"LANG", "zh_TW.UTF-8"}, {"LANGUAGE", "zh_TW:zh"}}, "Make"},
    {"Hong Kong gets no Simplified table", {{"LANG", "zh_HK.UTF-8"}}, "Make"},
    {"the language alone names no script", {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "zh"}}, "Make"},
    {"the next language asked for", {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "zh_TW:ru"}}, "Производитель"},
};

INSTANTIATE_TEST_SUITE_P(Environments, TableFoundTest, ::testing::ValuesIn(tableCases));
TEST(RegionalTablesTest, StandInForALanguageWithoutATableOfItsOwn)
{
    // The tables are listed here rather than read from the resources, so the cases hold whatever
    // languages are built in.
    const QStringList tables{"de", "en", "fr", "nl", "pt_BR", "zh_CN"};
    const struct {
        const char* why;
        QStringList names, looked;
    } cases[] = {
        {"a language with a table keeps it", {"de_AT", "de"}, {"de_AT", "de"}},
        {"the region's table is taken for the bare language", {"pt"}, {"pt_BR"}},
        {"another region of it falls back to it", {"pt_PT", "pt"}, {"pt_PT", "pt_BR"}},
        {"the region asked for is looked in once", {"pt_BR", "pt"}, {"pt_BR"}},
        {"a region is never swapped for another", {"pt_PT"}, {"pt_PT"}},
        {"a language without any table stays as asked", {"sv_SE", "sv", "fr"}, {"sv_SE", "sv", "fr"}},
        {"a prefix of another language is no region of it", {"n"}, {"n"}},
        {"a Chinese region names its script: none stands in for another", {"zh_TW", "zh"}, {"zh_TW", "zh"}},
    };
    // Only a bare language without a table is replaced, in its place in the list: pt becomes
    // pt_BR, and drops out if pt_BR is already there. pt_PT stays as it is. The match needs the
    // whole language before the underscore, so "n" does not find "nl", and zh is exempt although
    // zh_CN exists.
    for (const auto& c : cases)
        EXPECT_EQ(Translations::withRegionalTables(c.names, tables), c.looked) << c.why;
}
}
