/*
 * Checks, for each language in the table, that a photo window shows the texts expected in that
 * language. The fixture installs the language's translator before the shared set-up creates the
 * application delegate, then opens two photos with known dates. The tests read texts back from the
 * menus, controls, list headers and undo item, and one asks for plural forms directly through the
 * application object. Expected values come from the test parameter, so a further language is
 * covered by adding a row.
 */
#include "UITestSupport.h"

#include "ui/application/MainMenu.h"
#include "ui/multiphoto/PhotoTableModel.h"
#include "ui/multiphoto/PhotoTableView.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTranslator>

using namespace chronoscribe;

namespace {
// What a desktop in each language sees of the windows.
struct WindowLanguage {
    // Ends the name of the translation resource and also the test's name, so it may hold just
    // letters, digits and underscores: pt_BR works, pt-BR would not.
    const char* language;
    QStringList menus;
    // Looked for inside the window title, not compared with all of it. The 2 matches the two
    // photos the fixture opens.
    const char* titleCount;
    const char* apply;
    const char* original;
    const char* forward;
    const char* fileName;
    const char* undoForward;
    // "%n photo(s) hold its new dates." for one, two and no photos.
    const char* holdNewDates[3];
};

const WindowLanguage windowLanguages[] = {
    {"de",
     {"&Datei", "&Bearbeiten", "&Ansicht", "E&xtras", "&Fenster", "&Hilfe"},
     "(2 Fotos)",
     "An&wenden",
     "Auf&nahme",
     "Vorstellen",
     "Dateiname",
     "&Rückgängig: Vorstellen",
     {"1 Foto enthält die neuen Daten.", "2 Fotos enthalten die neuen Daten.", "0 Fotos enthalten die neuen Daten."}},
    {"it",
     {"&File", "&Modifica", "&Visualizza", "S&trumenti", "Fi&nestra", "&Aiuto"},
     "(2 foto)",
     "A&pplica",
     "S&catto",
     "Avanti",
     "Nome file",
     "&Annulla Avanti",
     {"1 foto contiene le nuove date.", "2 foto contengono le nuove date.", "0 foto contengono le nuove date."}},
    {"nl",
     {"&Bestand", "Be&werken", "Beel&d", "E&xtra", "&Venster", "&Help"},
     "(2 foto’s)",
     "&Toepassen",
     "&Opname",
     "Vooruitzetten",
     "Bestandsnaam",
     "Vooruitzetten &ongedaan maken",
     {"1 foto bevat de nieuwe datums.", "2 foto’s bevatten de nieuwe datums.", "0 foto’s bevatten de nieuwe datums."}},
    // Brazilian Portuguese counts 0 as one.
    {"pt_BR",
     {"&Arquivo", "&Editar", "E&xibir", "&Ferramentas", "&Janela", "Aj&uda"},
     "(2 fotos)",
     "A&plicar",
     "&Captura",
     "Adiantar",
     "Nome do arquivo",
     "&Desfazer Adiantar",
     {"1 foto contém as novas datas.", "2 fotos contêm as novas datas.", "0 foto contém as novas datas."}},
};

// The windows as a desktop in the language sees them: its table over the
// English one, as the application installs them.
class TranslatedWindowTest : public UITest, public ::testing::WithParamInterface<WindowLanguage> {
protected:
    void SetUp() override
    {
        // A failed load ends the set-up here, and googletest then skips the test body, so nothing
        // is compared against untranslated windows.
        ASSERT_TRUE(m_table.load(QStringLiteral(":/i18n/chronoscribe_") + QLatin1String(GetParam().language)));
        QCoreApplication::installTranslator(&m_table);
        // Runs after the translator is installed, so texts looked up while the delegate and its
        // windows are built already come out in the language.
        UITest::SetUp();
        a = writeTestPhoto(dir(), "a.jpg", "2024:01:31 10:00:00", "2024:01:31 10:00:01", "2024:02:01 08:00:00");
        // Its dates differ from those of a.jpg, so the date text searched for in the list can come
        // from a.jpg alone.
        b = writeTestPhoto(dir(), "b.jpg", "2023:06:15 12:30:00", {}, "2023:06:15 12:30:00");
        document = openAndWait({a, b});
        ASSERT_NE(document, nullptr);
    }
    void TearDown() override
    {
        // The windows go first, while the translator they were built with is still installed.
        UITest::TearDown();
        QCoreApplication::removeTranslator(&m_table);
    }
    QAction* menuItem(QAction* MenuActions::*command) const
    {
        auto* menu = document->window()->findChild<MainMenu*>();
        // The undo text depends on the last change, so the menu is refreshed before its action is
        // handed out.
        menu->update();
        return menu->actions().*command;
    }

    QTranslator m_table;
    QString a, b;
    MultiPhotoWindow* document = nullptr;
};

TEST_P(TranslatedWindowTest, MenusPanelAndListAreTranslatedWithTheDatesAsTheyAre)
{
    const WindowLanguage& language = GetParam();
    QStringList menus;
    // The lists are compared whole, so the order of the menus and their mnemonic ampersands count
    // too.
    for (QAction* menu : static_cast<QMainWindow*>(document->window())->menuBar()->actions())
        menus << menu->text();
    EXPECT_EQ(menus, language.menus);
    EXPECT_TRUE(document->window()->windowTitle().contains(QString::fromUtf8(language.titleCount)))
        << qPrintable(document->window()->windowTitle());
    EXPECT_EQ(control<QPushButton>(document, "applyButton")->text(), QString::fromUtf8(language.apply));
    EXPECT_EQ(control<QCheckBox>(document, "originalCheck")->text(), QString::fromUtf8(language.original));
    // The entry is found by its mode value, so reordering the pop-up does not break the check.
    EXPECT_EQ(
        control<QComboBox>(document, "modePopUp")
            ->itemText(control<QComboBox>(document, "modePopUp")->findData(QVariant::fromValue(ActionMode::Forward))),
        QString::fromUtf8(language.forward));
    const QAbstractItemModel* model = document->tableView()->model();
    EXPECT_EQ(model->headerData(PhotoTableModel::FileName, Qt::Horizontal, Qt::DisplayRole).toString(),
              QString::fromUtf8(language.fileName));
    // The column has the checkbox's word, without its mnemonic.
    EXPECT_EQ(model->headerData(PhotoTableModel::DateTimeOriginal, Qt::Horizontal, Qt::DisplayRole).toString(),
              QString::fromUtf8(language.original).remove(QLatin1Char('&')));
    // The 19-character date texts are the same in every language.
    bool listed = false;
    // Every row is searched, so the check does not depend on how the list is sorted.
    for (int row = 0; row < model->rowCount(); ++row)
        listed |= model->data(model->index(row, PhotoTableModel::DateTimeOriginal), Qt::DisplayRole).toString()
            == QStringLiteral("2024:01:31 10:00:00");
    EXPECT_TRUE(listed);
}

// The undo item names the change in the language too: the name comes from
// another context than the item's own text.
TEST_P(TranslatedWindowTest, UndoNamesTheChangeInTheLanguage)
{
    // Gives Apply a change to make. No mode is chosen here, so the expected undo text relies on
    // the window opening in Forward mode.
    typeInto(control<QLineEdit>(document, "hourField"), "2");
    QPushButton* apply = control<QPushButton>(document, "applyButton");
    ASSERT_TRUE(apply->isEnabled());
    apply->click();
    EXPECT_EQ(menuItem(&MenuActions::undo)->text(), QString::fromUtf8(GetParam().undoForward));
}

TEST_P(TranslatedWindowTest, CountedTextsTakeThePluralFormOfTheLanguage)
{
    // Same order as holdNewDates, index by index. Zero separates the languages: German takes its
    // plural (0 Fotos enthalten), Brazilian Portuguese its singular (0 foto contém).
    const int counts[] = {1, 2, 0};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(QCoreApplication::translate("SaveJournal", "%n photo(s) hold its new dates.", nullptr, counts[i]),
                  QString::fromUtf8(GetParam().holdNewDates[i]));
}

// The name function makes a failing test end in its language, such as /de, where googletest would
// otherwise print an index such as /0.
INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindowTest, ::testing::ValuesIn(windowLanguages),
                         [](const ::testing::TestParamInfo<WindowLanguage>& info) {
                             return std::string(info.param.language);
                         });
}
