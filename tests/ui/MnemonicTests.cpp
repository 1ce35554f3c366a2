// Alt and a letter reach one place of the photo window in every language:
// a letter shared by two places only moves the focus between them, and a
// menu that shares its letter with a field cannot be opened by it.

#include "UITestSupport.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTranslator>

using namespace chronoscribe;

namespace {

class MnemonicTest : public UITest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        if (QLatin1String(GetParam()) != QLatin1String("en")) {
            ASSERT_TRUE(m_table.load(QStringLiteral(":/i18n/chronoscribe_") + QLatin1String(GetParam())));
            QCoreApplication::installTranslator(&m_table);
        }
        UITest::SetUp();
    }
    void TearDown() override
    {
        UITest::TearDown();
        QCoreApplication::removeTranslator(&m_table);
    }
    QTranslator m_table;
};

// The letter of a text's mnemonic, "&Year" or "年(&Y)"; none for none.
QString mnemonicOf(const QString& text)
{
    const QKeySequence key = QKeySequence::mnemonic(text);
    return key.isEmpty() ? QString() : key.toString().section(QLatin1Char('+'), -1).toLower();
}

TEST_P(MnemonicTest, EveryLetterOfThePhotoWindowReachesOnePlace)
{
    MultiPhotoWindow* document = openAndWait({writeTestPhoto(dir(), "a.jpg", "2024:01:31 10:00:00"),
                                              writeTestPhoto(dir(), "b.jpg", "2024:01:31 10:00:00")});
    ASSERT_NE(document, nullptr);
    QWidget* window = document->window();
    QMultiMap<QString, QString> places;
    for (QAction* menu : static_cast<QMainWindow*>(window)->menuBar()->actions())
        places.insert(mnemonicOf(menu->text()), menu->text());
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window))
            continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy())
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            text = button->text();
        places.insert(mnemonicOf(text), text);
    }
    for (const QString& letter : places.uniqueKeys())
        if (!letter.isEmpty())
            EXPECT_EQ(places.count(letter), 1) << GetParam() << ": " << qPrintable(QStringList(places.values(letter)).join(" / "));
}

INSTANTIATE_TEST_SUITE_P(Languages, MnemonicTest,
                         ::testing::Values("en", "de", "es", "fr", "it", "ja", "nl", "pl", "pt_BR", "ru", "zh_CN"));

} // namespace
