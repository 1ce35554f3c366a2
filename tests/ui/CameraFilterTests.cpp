// The camera filter of the multi-photo window: the cameras its photos name
// with their counts, and what checks, Apply, the sheets and the selection do
// with the photos it hides.

#include "UITestSupport.h"

#include "ui/multiphoto/CameraFilterBar.h"
#include "ui/multiphoto/PhotoTableModel.h"
#include "ui/multiphoto/PhotoTableView.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace chronoscribe;

namespace {

class CameraFilterTest : public UITest {
protected:
    QString sample(const QString& file, const QString& name) { return copyOfSamplePhoto(dir(), file, name); }
    // Two photos of a Canon EOS 40D (2008:05:30 15:56:01) and one of a Nikon
    // D70 (2008:03:15 09:52:01), every one checked.
    MultiPhotoWindow* openTwoCameras()
    {
        m_canon = {sample("Canon_40D.jpg", "a.jpg"), sample("Canon_40D.jpg", "b.jpg")};
        m_nikon = sample("Nikon_D70.jpg", "c.jpg");
        return openAndWait({m_canon[0], m_canon[1], m_nikon});
    }
    static QStringList entries(MultiPhotoWindow* document)
    {
        QStringList texts;
        auto* popUp = control<QComboBox>(document, "cameraFilter");
        for (int i = 0; i < popUp->count(); ++i)
            texts << popUp->itemText(i);
        return texts;
    }
    // The rows shown, each where the table draws it: one below the other.
    static QStringList shownNames(MultiPhotoWindow* document)
    {
        QStringList names;
        PhotoTableView* table = document->tableView();
        for (int row = 0; row < int(document->itemDocuments().size()); ++row) {
            if (table->isRowHidden(row))
                continue;
            EXPECT_EQ(table->verticalHeader()->sectionPosition(row),
                      int(names.size()) * table->verticalHeader()->defaultSectionSize());
            names << document->itemDocuments()[size_t(row)]->filePath().section('/', -1);
        }
        return names;
    }
    QString original(MultiPhotoWindow* document, const QString& path) const
    {
        return itemAt(document, path)->dateTimeOriginalString();
    }
    static QString counts(MultiPhotoWindow* document)
    {
        QString text;
        waitUntil(
            [&] {
                QApplication::processEvents();
                text = control<QLabel>(document, "countsLabel")->text();
                return !text.isEmpty();
            },
            2000);
        return text;
    }

    QStringList m_canon;
    QString m_nikon;
};

// The task of a trip with two cameras, by keys alone: the mnemonic reaches
// the pop-up, an arrow chooses the Canon, an hour typed and Ctrl+Return
// move its photos; the Nikon, checked but hidden, keeps its date.
TEST_F(CameraFilterTest, OneCameraChosenIsTheOnlyOneApplyChanges)
{
    MultiPhotoWindow* document = openTwoCameras();
    ASSERT_NE(document, nullptr);
    const QString nikonName = itemAt(document, m_nikon)->camera().displayName();
    EXPECT_EQ(entries(document), (QStringList{"All Cameras (3 photos)", "Canon EOS 40D (2 photos)",
                                              nikonName + " (1 photo)"}));
    auto* popUp = control<QComboBox>(document, "cameraFilter");
    QTest::keyClick(document->window(), Qt::Key_R, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), popUp) << "Came&ra: reaches the pop-up";
    QTest::keyClick(popUp, Qt::Key_Down);
    EXPECT_EQ(popUp->currentText(), "Canon EOS 40D (2 photos)");
    EXPECT_EQ(shownNames(document), (QStringList{"a.jpg", "b.jpg"}));
    EXPECT_TRUE(control<QLabel>(document, "cameraFilterNote")->isVisible());
    EXPECT_EQ(counts(document), "2 of 3 photos shown, 2 of them checked, 0 unsaved in the window");

    QTest::keyClick(document->window(), Qt::Key_U, Qt::AltModifier);
    QTest::keyClicks(QApplication::focusWidget(), "1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(original(document, m_canon[0]), "2008:05:30 16:56:01");
    EXPECT_EQ(original(document, m_canon[1]), "2008:05:30 16:56:01");
    EXPECT_EQ(original(document, m_nikon), "2008:03:15 09:52:01") << "hidden, so left as it is";
    EXPECT_TRUE(itemAt(document, m_nikon)->isEdit()) << "its check is kept";
    EXPECT_EQ(counts(document), "2 of 3 photos shown, 2 of them checked, 2 unsaved in the window");

    // The sheets list the shown photos only.
    EXPECT_EQ(document->engine().editTargetDocuments().size(), 2u);
    // Uncheck All leaves the hidden photo's check; All Cameras shows it again.
    menuCommand(document, &MenuActions::uncheckAll)->trigger();
    EXPECT_FALSE(menuCommand(document, &MenuActions::applyChange)->isEnabled()) << "no shown photo is checked";
    EXPECT_TRUE(itemAt(document, m_nikon)->isEdit());
    QTest::keyClick(popUp, Qt::Key_Up);
    EXPECT_EQ(shownNames(document).size(), 3);
    EXPECT_FALSE(control<QLabel>(document, "cameraFilterNote")->isVisible());
    EXPECT_TRUE(menuCommand(document, &MenuActions::applyChange)->isEnabled()) << "the Nikon is a target again";
    EXPECT_EQ(counts(document), "1 of 3 photos checked, 2 unsaved");
}

// A selection that spans hidden rows (Select All does) names only the
// photos shown: Save, Paste and Revert act on what the user sees.
TEST_F(CameraFilterTest, TheSelectionHoldsOnlyThePhotosShown)
{
    MultiPhotoWindow* document = openTwoCameras();
    ASSERT_NE(document, nullptr);
    typeInto(control<QLineEdit>(document, "hourField"), "2");
    menuCommand(document, &MenuActions::applyChange)->trigger();
    ASSERT_EQ(document->editedFileCount(), 3u);
    auto* popUp = control<QComboBox>(document, "cameraFilter");
    popUp->setCurrentIndex(2);
    emit popUp->activated(2);
    ASSERT_EQ(shownNames(document), QStringList{"c.jpg"});
    document->tableView()->setFocus();
    QTest::keyClick(document->tableView(), Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(document->selectedDocuments().size(), 1u);
    EXPECT_EQ(document->selectedDocuments().front()->filePath(), m_nikon);
    EXPECT_EQ(menuCommand(document, &MenuActions::save)->text(), "&Save 1 Photo");

    // With Show Checked Photos Only as well: unchecked photos leave the selection.
    popUp->setCurrentIndex(0);
    emit popUp->activated(0);
    document->setEditTarget(document->itemDocuments().size() - 1, false);
    for (size_t row = 0; row < document->itemDocuments().size(); ++row)
        if (document->itemDocuments()[row]->filePath() == m_canon[0])
            document->setEditTarget(int(row), false);
    menuCommand(document, &MenuActions::showCheckedOnly)->trigger();
    QTest::keyClick(document->tableView(), Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(document->selectedDocuments().size(), 1u);
    EXPECT_EQ(menuCommand(document, &MenuActions::save)->text(), "&Save 1 Photo");
}

// The list follows the photos as they are read, and falls back to every
// camera when the chosen one's photos are gone.
TEST_F(CameraFilterTest, ThePhotosOfOneCameraGoneShowEveryCameraAgain)
{
    MultiPhotoWindow* document = openTwoCameras();
    ASSERT_NE(document, nullptr);
    auto* filter = document->cameraFilter();
    auto* popUp = control<QComboBox>(document, "cameraFilter");
    popUp->setCurrentIndex(2);
    emit popUp->activated(2);
    ASSERT_TRUE(filter->camera().has_value());
    MultiPhotoWindow::ItemList kept;
    for (const auto& item : document->itemDocuments())
        if (item->filePath() != m_nikon)
            kept.push_back(item);
    document->setItemDocuments(kept);
    EXPECT_FALSE(filter->camera().has_value());
    EXPECT_EQ(entries(document), (QStringList{"All Cameras (2 photos)", "Canon EOS 40D (2 photos)"}));
    EXPECT_EQ(shownNames(document).size(), 2);
}

} // namespace
