#include "ui/help/HelpWindow.h"
#include "UITestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTranslator>

#include <cctype>
#include <set>

using namespace chronoscribe;

namespace {
const char* const localeVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// The locale variables as a desktop sets them, put back as they were after.
class LocaleEnvironment {
public:
    LocaleEnvironment(const char* language, const char* lang)
    {
        for (const char* name : localeVariables) {
            m_saved.emplace_back(name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray());
            qunsetenv(name);
        }
        if (*language)
            qputenv("LANGUAGE", language);
        qputenv("LANG", lang);
    }
    ~LocaleEnvironment()
    {
        for (const auto& [name, value] : m_saved) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

private:
    std::vector<std::pair<const char*, QByteArray>> m_saved;
};

QString readGuide(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

const QString englishGuide = QStringLiteral(":/help/chronoscribe-help.md");

struct GuideChoice {
    const char* language;
    const char* lang;
    const char* guide; // the language of the guide shown, "" for English
};

const GuideChoice guideChoices[] = {
    {"de", "en_US.UTF-8", "de"},
    {"de_AT:fr", "en_US.UTF-8", "de"},
    // The first language with a guide, not the first asked for.
    {"eo:de", "en_US.UTF-8", "de"},
    {"", "de_DE.UTF-8", "de"},
    {"eo:fr", "en_US.UTF-8", "fr"},
    {"fr_CA", "fr_CA.UTF-8", "fr"},
    {"", "es_MX.UTF-8", "es"},
    {"", "ja_JP.UTF-8", "ja"},
    {"it_CH", "en_US.UTF-8", "it"},
    {"nl_BE", "en_US.UTF-8", "nl"},
    // Portuguese without a guide of its own reads the Brazilian one.
    {"pt", "en_US.UTF-8", "pt_BR"},
    {"", "pt_PT.UTF-8", "pt_BR"},
    {"pl", "pl_PL.UTF-8", "pl"},
    {"", "ru_RU.UTF-8", "ru"},
    {"", "zh_CN.UTF-8", "zh_CN"},
    // Chinese without a region names no script: English, as the menus are.
    {"zh", "en_US.UTF-8", ""},
    // Traditional Chinese has no guide, and the Simplified one is no stand-in.
    {"zh_TW", "zh_TW.UTF-8", ""},
    {"tlh", "en_US.UTF-8", ""},
    // English asked for before German: English.
    {"en:de", "en_US.UTF-8", ""},
    // The C locale translates nothing, whatever LANGUAGE says.
    {"de", "C", ""},
};

class GuideChoiceTest : public ::testing::TestWithParam<GuideChoice> {};
}

TEST_P(GuideChoiceTest, TheGuideOfTheProgramsFirstLanguageThatHasOneElseEnglish)
{
    const GuideChoice& choice = GetParam();
    const LocaleEnvironment environment(choice.language, choice.lang);
    const QString expected = *choice.guide
        ? QStringLiteral(":/help/chronoscribe-help_%1.md").arg(QLatin1String(choice.guide))
        : englishGuide;
    EXPECT_EQ(HelpWindow::guidePath(), expected);
    // The window shows it, rendered: its title is the guide's first heading.
    const QString guide = readGuide(expected);
    ASSERT_FALSE(guide.isEmpty()) << qPrintable(expected);
    const QString title = guide.section(QLatin1Char('\n'), 0, 0).mid(2);
    HelpWindow window;
    EXPECT_TRUE(window.browser()->toPlainText().startsWith(title)) << qPrintable(title);
}

INSTANTIATE_TEST_SUITE_P(Languages, GuideChoiceTest, ::testing::ValuesIn(guideChoices),
                         [](const ::testing::TestParamInfo<GuideChoice>& info) {
                             std::string name = std::string(info.param.language) + "_" + info.param.lang;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// The guide opens within the screen, however small or scaled it is, and no
// larger than a page on a large one.
TEST(HelpWindowTest, OpensWithinTheScreen)
{
    const std::pair<QSize, QSize> cases[] = {
        {QSize(1920, 1080), QSize(640, 720)},
        // 1600 by 1000 pixels at a scale of 200%.
        {QSize(800, 500), QSize(640, 450)},
        {QSize(600, 400), QSize(540, 360)},
    };
    for (const auto& [available, size] : cases)
        EXPECT_EQ(HelpWindow::pageSize(available), size) << available.width() << "x" << available.height();
    HelpWindow window;
    EXPECT_EQ(window.size(), HelpWindow::pageSize(window.screen()->availableGeometry().size()));
}

namespace {
// A menu item's text as a reader sees it: without its mnemonic, "&Open..."
// or "開く(&O)..." as "Open..." or "開く...".
QString plainMenuText(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s*\\(&[^)]\\)")));
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

void collectMenuTexts(const QList<QAction*>& actions, QStringList& texts)
{
    for (QAction* action : actions) {
        if (action->isSeparator())
            continue;
        texts << plainMenuText(action->text());
        if (action->menu())
            collectMenuTexts(action->menu()->actions(), texts);
    }
}

// What a window of many photos names things by: every menu and menu item in
// the order of the menus, then the texts of its buttons, labels and pop-up
// menus (the panel, the timeline) in the order they were made.
QStringList windowTexts(MultiPhotoWindow* document)
{
    QStringList texts;
    collectMenuTexts(static_cast<QMainWindow*>(document->window())->menuBar()->actions(), texts);
    for (QWidget* widget : document->window()->findChildren<QWidget*>()) {
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << plainMenuText(button->text());
        else if (auto* label = qobject_cast<QLabel*>(widget))
            texts << plainMenuText(label->text());
        else if (auto* popUp = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < popUp->count(); ++i)
                texts << popUp->itemText(i);
    }
    return texts;
}

// A guide's sections: what stands before its first "## " heading, then each
// section with its heading.
QStringList sectionsOf(const QString& guide)
{
    QStringList sections{QString()};
    for (const QString& line : guide.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("## ")))
            sections << QString();
        sections.last() += line + QLatin1Char('\n');
    }
    return sections;
}

QStringList headingLevels(const QString& guide)
{
    QStringList levels;
    for (const QString& line : guide.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1Char('#')))
            levels << line.section(QLatin1Char(' '), 0, 0);
    return levels;
}

// What a section names in bold, each part of a menu path ("File > Open...")
// on its own, with the paths apart.
struct BoldNames {
    QStringList parts;
    QStringList paths;
};

BoldNames boldNames(const QString& section)
{
    BoldNames names;
    static const QRegularExpression bold(QStringLiteral("\\*\\*(.+?)\\*\\*"),
                                         QRegularExpression::DotMatchesEverythingOption);
    for (const QRegularExpressionMatch& match : bold.globalMatch(section)) {
        // Wrapped lines join with a space; a no-break space stays, as the
        // program's texts have it ("Modifier\u00a0:").
        static const QRegularExpression lineBreak(QStringLiteral("[ ]*\n[ ]*"));
        const QString span = match.captured(1).replace(lineBreak, QStringLiteral(" ")).trimmed();
        const QStringList parts = span.split(QStringLiteral(" > "));
        names.parts << parts;
        if (parts.size() > 1)
            names.paths << span;
    }
    return names;
}

// The lists of a guide, an item a line: its indentation and its mark. A
// wrapped line that happens to begin with "-" or "+" starts a list of its own.
QStringList listItems(const QString& guide)
{
    static const QRegularExpression item(QStringLiteral("^(\\s*)([-+*]|\\d+[.)]) "));
    QStringList items;
    for (const QString& line : guide.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = item.match(line);
        if (match.hasMatch())
            items << match.captured(1) + match.captured(2);
    }
    return items;
}

// The examples of commands, without their comments: the program's own words
// in every language.
QStringList commandExamples(const QString& guide)
{
    QStringList commands;
    for (const QString& line : guide.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("    ")))
            commands << line.section(QLatin1Char('#'), 0, 0).trimmed();
    return commands;
}

// The guide as the window shows it: emphasis that Markdown does not take (a
// "**" closing after punctuation, straight before a letter) shows its stars,
// and Japanese and Chinese run on without spaces, so that a line of them
// wrapped in the source shows as a space in the sentence.
void expectRendersCleanly(const QString& guide)
{
    QTextDocument rendered;
    rendered.setMarkdown(guide);
    const QString plain = rendered.toPlainText();
    const auto around = [&](qsizetype at) { return qPrintable(plain.mid(std::max<qsizetype>(0, at - 40), 80)); };
    const qsizetype stars = plain.indexOf(QStringLiteral("**"));
    EXPECT_LT(stars, 0) << around(stars);
    static const QRegularExpression spacedIdeographs(
        QStringLiteral("[\\p{Han}\\p{Hiragana}\\p{Katakana}\\x{3000}-\\x{303F}\\x{FF00}-\\x{FFEF}] "
                       "[\\p{Han}\\p{Hiragana}\\p{Katakana}\\x{3000}-\\x{303F}\\x{FF00}-\\x{FFEF}]"));
    const QRegularExpressionMatch spaced = spacedIdeographs.match(plain);
    EXPECT_FALSE(spaced.hasMatch()) << around(spaced.capturedStart());
}

// A section of a translated guide beside the English one: its menu paths name
// menus and items there are, and every menu item the English section names,
// it names as the menus in its language do.
void expectNamesTheMenus(const QString& englishSection, const QString& section, const QStringList& englishMenus,
                         const QStringList& menus)
{
    const BoldNames englishNames = boldNames(englishSection);
    const BoldNames names = boldNames(section);
    const QString heading = section.section(QLatin1Char('\n'), 0, 0);
    for (const QString& path : names.paths)
        for (const QString& part : path.split(QStringLiteral(" > ")))
            EXPECT_TRUE(menus.contains(part)) << qPrintable(heading) << ": " << qPrintable(path);
    for (const QString& part : englishNames.parts) {
        std::set<QString> translations;
        for (qsizetype i = 0; i < englishMenus.size(); ++i)
            if (englishMenus[i] == part)
                translations.insert(menus[i]);
        if (translations.empty())
            continue;
        const bool named = std::any_of(names.parts.cbegin(), names.parts.cend(),
                                       [&](const QString& name) { return translations.count(name) > 0; });
        EXPECT_TRUE(named) << qPrintable(heading) << " names \"" << qPrintable(part) << "\", in the menus \""
                           << qPrintable(*translations.begin()) << "\"";
    }
}

QStringList translatedGuides()
{
    QStringList languages;
    for (const QString& name :
         QDir(QStringLiteral(":/help")).entryList({QStringLiteral("chronoscribe-help_*.md")}, QDir::Files))
        languages << name.mid(int(qstrlen("chronoscribe-help_"))).chopped(3);
    return languages;
}

// The guide of each language beside the English one and the menus as the
// program shows them in that language.
class TranslatedGuideTest : public UITest {
protected:
    // Two windows of many photos: one with English menus, one with the
    // language's table over the English one, as the application installs them.
    std::pair<QStringList, QStringList> menusInEnglishAnd(const QString& language)
    {
        const QString folder = dir() + QLatin1Char('/') + language;
        QDir().mkpath(folder + QStringLiteral("/en"));
        QDir().mkpath(folder + QStringLiteral("/translated"));
        MultiPhotoWindow* english = openAndWait(
            {writeTestPhoto(folder, "en/a.jpg", "2024:01:31 10:00:00"), writeTestPhoto(folder, "en/b.jpg", "2024:01:31 11:00:00")});
        if (!english)
            return {};
        QTranslator table;
        if (!table.load(QStringLiteral(":/i18n/chronoscribe_") + language))
            return {};
        QCoreApplication::installTranslator(&table);
        MultiPhotoWindow* translated = openAndWait({writeTestPhoto(folder, "translated/a.jpg", "2024:01:31 10:00:00"),
                                                    writeTestPhoto(folder, "translated/b.jpg", "2024:01:31 11:00:00")});
        QStringList texts = translated ? windowTexts(translated) : QStringList();
        QCoreApplication::removeTranslator(&table);
        return {windowTexts(english), texts};
    }
};
}

TEST_F(TranslatedGuideTest, EveryGuideHasTheEnglishSectionsAndNamesTheMenusAsTheyAre)
{
    const QString english = readGuide(englishGuide);
    const QStringList englishSections = sectionsOf(english);
    const QStringList languages = translatedGuides();
    EXPECT_FALSE(languages.isEmpty());
    for (const QString& language : languages) {
        SCOPED_TRACE(language.toStdString());
        const auto [englishMenus, menus] = menusInEnglishAnd(language);
        ASSERT_FALSE(englishMenus.isEmpty());
        ASSERT_EQ(menus.size(), englishMenus.size());
        const QString guide = readGuide(QStringLiteral(":/help/chronoscribe-help_%1.md").arg(language));
        EXPECT_EQ(headingLevels(guide), headingLevels(english));
        EXPECT_EQ(listItems(guide), listItems(english));
        EXPECT_EQ(commandExamples(guide), commandExamples(english));
        expectRendersCleanly(guide);
        const QStringList sections = sectionsOf(guide);
        ASSERT_EQ(sections.size(), englishSections.size());
        for (qsizetype s = 0; s < sections.size(); ++s)
            expectNamesTheMenus(englishSections[s], sections[s], englishMenus, menus);
    }
}

// The English guide names the menus by their texts too.
TEST_F(TranslatedGuideTest, TheEnglishGuideNamesMenusThereAre)
{
    MultiPhotoWindow* document = openAndWait({writeTestPhoto(dir(), "a.jpg", "2024:01:31 10:00:00"),
                                              writeTestPhoto(dir(), "b.jpg", "2024:01:31 11:00:00")});
    ASSERT_NE(document, nullptr);
    const QStringList menus = windowTexts(document);
    const BoldNames names = boldNames(readGuide(englishGuide));
    ASSERT_FALSE(names.paths.isEmpty());
    for (const QString& path : names.paths)
        for (const QString& part : path.split(QStringLiteral(" > ")))
            EXPECT_TRUE(menus.contains(part)) << qPrintable(path);
}
