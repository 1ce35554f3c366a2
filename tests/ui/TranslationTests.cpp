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
// The windows as a German desktop sees them: the German table over the
// English one, as the application installs them.
class GermanWindowTest : public UITest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_german.load(QStringLiteral(":/i18n/chronoscribe_de")));
        QCoreApplication::installTranslator(&m_german);
        UITest::SetUp();
        a = writeTestPhoto(dir(), "a.jpg", "2024:01:31 10:00:00", "2024:01:31 10:00:01", "2024:02:01 08:00:00");
        b = writeTestPhoto(dir(), "b.jpg", "2023:06:15 12:30:00", {}, "2023:06:15 12:30:00");
        document = openAndWait({a, b});
        ASSERT_NE(document, nullptr);
    }
    void TearDown() override
    {
        UITest::TearDown();
        QCoreApplication::removeTranslator(&m_german);
    }
    QAction* menuItem(QAction* MenuActions::*command) const
    {
        auto* menu = document->window()->findChild<MainMenu*>();
        menu->update();
        return menu->actions().*command;
    }

    QTranslator m_german;
    QString a, b;
    MultiPhotoWindow* document = nullptr;
};

TEST_F(GermanWindowTest, MenusPanelAndListAreInGermanWithTheDatesAsTheyAre)
{
    QStringList menus;
    for (QAction* menu : static_cast<QMainWindow*>(document->window())->menuBar()->actions())
        menus << menu->text();
    EXPECT_EQ(menus, QStringList({"&Datei", "&Bearbeiten", "&Ansicht", "E&xtras", "&Fenster", "&Hilfe"}));
    EXPECT_TRUE(document->window()->windowTitle().contains(QStringLiteral("(2 Fotos)")))
        << qPrintable(document->window()->windowTitle());
    EXPECT_EQ(control<QPushButton>(document, "applyButton")->text(), QStringLiteral("Anw&enden"));
    EXPECT_EQ(control<QCheckBox>(document, "originalCheck")->text(), QStringLiteral("Auf&nahme"));
    EXPECT_EQ(
        control<QComboBox>(document, "modePopUp")
            ->itemText(control<QComboBox>(document, "modePopUp")->findData(QVariant::fromValue(ActionMode::Forward))),
        QStringLiteral("Vorstellen"));
    const QAbstractItemModel* model = document->tableView()->model();
    EXPECT_EQ(model->headerData(PhotoTableModel::FileName, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Dateiname"));
    EXPECT_EQ(model->headerData(PhotoTableModel::DateTimeOriginal, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Aufnahme"));
    // The 19-character date texts are the same in every language.
    bool listed = false;
    for (int row = 0; row < model->rowCount(); ++row)
        listed |= model->data(model->index(row, PhotoTableModel::DateTimeOriginal), Qt::DisplayRole).toString()
            == QStringLiteral("2024:01:31 10:00:00");
    EXPECT_TRUE(listed);
}

// The undo item names the change in German too: the name comes from another
// context than the item's own text.
TEST_F(GermanWindowTest, UndoNamesTheChangeInGerman)
{
    typeInto(control<QLineEdit>(document, "hourField"), "2");
    QPushButton* apply = control<QPushButton>(document, "applyButton");
    ASSERT_TRUE(apply->isEnabled());
    apply->click();
    EXPECT_EQ(menuItem(&MenuActions::undo)->text(), QStringLiteral("&Rückgängig: Vorstellen"));
}

TEST_F(GermanWindowTest, CountedTextsTakeTheGermanPluralForm)
{
    struct Case {
        int count;
        const char* text;
    } const cases[] = {
        {1, "1 Foto enthält die neuen Daten."},
        {2, "2 Fotos enthalten die neuen Daten."},
        {0, "0 Fotos enthalten die neuen Daten."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QCoreApplication::translate("SaveJournal", "%n photo(s) hold its new dates.", nullptr, c.count),
                  QString::fromUtf8(c.text));
}
}
