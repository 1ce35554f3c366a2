#include "UITestSupport.h"

#include "settings/AppSettings.h"
#include "ui/application/OpenDialog.h"

#include <QApplication>
#include <QListView>
#include <QRadioButton>
#include <QTest>

using namespace chronoscribe;

namespace {

class OpenDialogTest : public UITest {};

QRadioButton* radio(const OpenDialog* panel, const QString& text)
{
    for (QRadioButton* button : panel->findChildren<QRadioButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// The panel asks for the desktop's own dialog; the offscreen platform has
// none, so Qt's own shows, with the choice of windows beside its list.
TEST_F(OpenDialogTest, TheDesktopsDialogIsAskedForAndQtsOwnShowsTheChoiceOfWindows)
{
    ASSERT_FALSE(QApplication::testAttribute(Qt::AA_DontUseNativeDialogs));
    AppSettings().setUseSingleWindow(true);
    controller().openDocument();
    OpenDialog* panel = controller().openPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(panel->fileMode(), QFileDialog::ExistingFiles);
    ASSERT_TRUE(panel->showedOpenStyle());
    QRadioButton* separate = radio(panel, "In Separate Windows");
    QRadioButton* one = radio(panel, "In One Window");
    ASSERT_NE(separate, nullptr);
    ASSERT_NE(one, nullptr);
    EXPECT_TRUE(separate->isChecked()) << "the stored style";
    QTest::mouseClick(one, Qt::LeftButton);
    EXPECT_EQ(panel->openStyle(), 0);
    auto* list = panel->findChild<QListView*>("listView");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::ExtendedSelection);
    controller().closeOpenPanel();
}

// Before it shows, and when the desktop's dialog shows instead, the panel has
// no choice of windows of its own: it keeps the style it was given, and the
// controller asks once the photos are known.
TEST_F(OpenDialogTest, APanelThatShowedNoChoiceKeepsTheStyleItWasGiven)
{
    OpenDialog panel;
    EXPECT_FALSE(panel.showedOpenStyle());
    panel.setOpenStyle(1);
    EXPECT_EQ(panel.openStyle(), 1);
    panel.setOpenStyle(7);
    EXPECT_EQ(panel.openStyle(), 0);
}

} // namespace
