#include "UITestSupport.h"

#include "controls/DatePicker.h"
#include "controls/DatePickerField.h"
#include "controls/DatePickerStepper.h"
#include "formats/ImageFile.h"
#include "ui/info/InfoWindow.h"
#include "ui/preview/PreviewOverlayLabel.h"
#include "ui/preview/PreviewPictureWidget.h"
#include "ui/preview/PreviewWindow.h"
#include "ui/singlephoto/SinglePhotoWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

using namespace chronoscribe;

namespace {
// The windows with the desktop's font at 24 points, as a user who needs large
// text sets it.
class LargeFontTest : public UITest {
protected:
    void SetUp() override
    {
        m_font = QApplication::font();
        QFont large = m_font;
        large.setPointSize(24);
        QApplication::setFont(large);
        UITest::SetUp();
    }
    void TearDown() override
    {
        UITest::TearDown();
        restoreFont();
    }
    // The usual size set as explicitly as the large one was: a font that sets
    // nothing would leave the widgets with the large one.
    void restoreFont()
    {
        QFont usual = m_font;
        usual.setPointSizeF(m_font.pointSizeF());
        QApplication::setFont(usual);
    }

    QFont m_font;
};

// Every control with a text gets at least the room it asks for: a layout
// that squeezes a control below its minimum cuts its text.
void expectNothingSqueezed(QWidget* window)
{
    QCoreApplication::processEvents();
    const auto widgets = window->findChildren<QWidget*>();
    int checked = 0;
    for (QWidget* widget : widgets) {
        if (const auto* field = qobject_cast<DatePickerField*>(widget)) {
            // Laid out by its picker, frameless: the room of its digits alone.
            if (field->isVisibleTo(window)) {
                EXPECT_GE(field->width(), field->fontMetrics().horizontalAdvance(field->text()) + 4);
                EXPECT_GE(field->height(), field->fontMetrics().height());
            }
            continue;
        }
        const auto* label = qobject_cast<QLabel*>(widget);
        const bool texted = (label && !label->wordWrap() && !label->text().isEmpty())
            || qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractButton*>(widget)
            || qobject_cast<QComboBox*>(widget) || qobject_cast<DatePicker*>(widget);
        if (!texted || !widget->isVisibleTo(window))
            continue;
        const QSize least = widget->minimumSizeHint().expandedTo(widget->minimumSize());
        EXPECT_GE(widget->width(), least.width())
            << widget->metaObject()->className() << " " << widget->objectName().toStdString();
        EXPECT_GE(widget->height(), least.height())
            << widget->metaObject()->className() << " " << widget->objectName().toStdString();
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST_F(LargeFontTest, TheMultiPhotoWindowGivesItsPanelRoom)
{
    writeTestPhoto(dir(), "m/a.jpg", "2020:01:01 10:00:00");
    writeTestPhoto(dir(), "m/b.jpg", "2020:01:02 10:00:00");
    MultiPhotoWindow* document = openAndWait({dir() + "/m"});
    ASSERT_NE(document, nullptr);
    expectNothingSqueezed(document->window());
    document->window()->resize(200, 200);
    expectNothingSqueezed(document->window());
}

TEST_F(LargeFontTest, TheOnePhotoWindowGivesItsDatesRoom)
{
    SinglePhotoWindow* single = nullptr;
    const auto connection = QObject::connect(&controller(), &DocumentController::singleFileDocumentDidOpen,
                                             [&single](SinglePhotoWindow* document) { single = document; });
    controller().openFiles({writeTestPhoto(dir(), "s.jpg", "2020:01:01 10:00:00")}, false);
    waitUntil([&] { return single != nullptr; });
    QObject::disconnect(connection);
    ASSERT_NE(single, nullptr);
    expectNothingSqueezed(single->window());
    const DatePickerStepper* stepper = single->picker(Dates::Original)->stepper();
    EXPECT_GE(stepper->height(), stepper->fontMetrics().height()) << "the stepper grows with the font";
    EXPECT_GT(stepper->width(), 13);
}

// The information window is made once: when its font changes, its rows
// become a line of the new font high and its titles are not cut.
TEST_F(LargeFontTest, TheInformationWindowFollowsItsFont)
{
    QWidget* window = delegate().infoWindow().window();
    QTableView* table = delegate().infoWindow().tableView();
    QFont huge = QApplication::font();
    huge.setPointSize(40);
    window->setFont(huge);
    const QFontMetrics metrics = table->fontMetrics();
    EXPECT_GE(table->verticalHeader()->defaultSectionSize(), metrics.height());
    EXPECT_GE(table->columnWidth(0), metrics.horizontalAdvance(QStringLiteral("Date Time Digitized")));

    window->setFont(QFont());
    const QFontMetrics usual = table->fontMetrics();
    EXPECT_LT(table->verticalHeader()->defaultSectionSize(), metrics.height()) << "and back";
    EXPECT_GE(table->verticalHeader()->defaultSectionSize(), usual.height());
}

// The overlay grows with the font, and a fitted picture drawn anew from its
// smooth copy leaves the overlay on top of it.
TEST_F(LargeFontTest, ThePreviewsOverlayHoldsItsTextOverTheFittedPicture)
{
    QImage blue(3000, 2000, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    TestTiffBuilder tiff;
    auto file = ImageFile::fromPath(testWriteFile(dir(), "p.jpg", testPictureWithExif(blue, tiff)));
    ASSERT_TRUE(file);
    PreviewWindow* preview = &delegate().preview();
    preview->setShowInfo(true);
    QWidget* window = preview->window();
    window->resize(640, 480);
    QSignalSpy shown(preview, &PreviewWindow::imageFileDidShow);
    preview->showWindowWithImageFile(file);
    ASSERT_TRUE(shown.wait(20000));
    PreviewOverlayLabel* overlay = preview->overlay();
    EXPECT_GE(overlay->height(), overlay->fontMetrics().height());
    EXPECT_GE(overlay->width(), overlay->fontMetrics().horizontalAdvance(overlay->text()));

    PreviewPictureWidget* picture = preview->picture();
    ASSERT_TRUE(waitUntil([picture] { return picture->isSmooth(); }, 10000));
    QTest::qWait(50);
    ASSERT_TRUE(overlay->isVisible());
    const QPoint plate = overlay->mapTo(window, QPoint(3, overlay->height() - 4));
    ASSERT_TRUE(picture->rect().contains(picture->mapFrom(window, plate))) << "the overlay lies over the picture";
    const QImage drawn = window->screen()->grabWindow(window->winId()).toImage();
    EXPECT_GT(drawn.pixelColor(plate).red(), 30) << "the overlay's grey plate, not the picture alone";
    window->close();
}
}
