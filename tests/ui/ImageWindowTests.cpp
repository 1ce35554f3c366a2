/*
 * Drives one real PreviewWindow with generated photos and checks the picture, overlay text, title
 * and scroll ranges it ends up with. The window lives as long as the suite, so SetUp and TearDown
 * bring it back to a known state: empty, overlay on, actual size chosen. A test writes a photo to
 * its own temporary folder, opens it as an ImageFile and usually passes it to showAndWait. The
 * picture arrives after the call that asks for it has returned, so the tests wait for
 * imageFileDidShow or a condition before they look.
 */
#include "formats/ImageFile.h"
#include "metadata/IfdTypes.h"
#include "settings/AppSettings.h"
#include "TestPhotoBuilder.h"
#include "ui/preview/PreviewOverlayLabel.h"
#include "ui/preview/PreviewPictureWidget.h"
#include "ui/preview/PreviewScrollArea.h"
#include "ui/preview/PreviewWindow.h"
#include "UITestSupport.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <thread>

#include <gtest/gtest.h>

using namespace chronoscribe;

namespace {
// A real picture of the given size, with an Exif segment naming the camera
// model when one is given (ASCII, or UTF-8 when asked).
QByteArray pictureWithModel(int width, int height, const std::string& model, bool utf8 = false)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 160));
    TestTiffBuilder tiff;
    // An empty model adds no entry, so the photo has no model tag at all instead of one with empty
    // text.
    if (!model.empty()) {
        TestEntry entry = tiff.ascii(0x0110, model);
        // Only the declared field type changes; the bytes of the text are the same ones ascii()
        // was given.
        if (utf8)
            entry.type = FieldType::UTF8;
        tiff.ifd0.push_back(entry);
    }
    return testPictureWithExif(image, tiff);
}

// Holds the suite's window and the helpers that feed it. What a test changes in the window or in
// the settings would reach the next test, so both are reset around each one.
class ImageWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // Removing the stored key and switching the overlay on undoes a test that ended with it
        // hidden; actualSize() likewise undoes a test that ended fitted.
        AppSettings().remove(ShowInformationKey);
        ctr()->setShowInfo(true);
        ctr()->actualSize();
    }
    void TearDown() override
    {
        // Closing drops the photo, so the next test starts from an empty window. Tests that first
        // show a null photo and expect no signal depend on this.
        ctr()->window()->close();
        waitShown();
    }

    // One window for the suite, as the application keeps one for its run.
    static void SetUpTestSuite() { s_preview = std::make_unique<PreviewWindow>(); }
    // Destroys the window when the suite ends; left in the static pointer it would live on until
    // after main has returned.
    static void TearDownTestSuite() { s_preview.reset(); }
    static PreviewWindow* ctr() { return s_preview.get(); }
    static inline std::unique_ptr<PreviewWindow> s_preview;

    // Writes the bytes under the given name and opens them. A failure is only recorded here,
    // because ASSERT needs a function returning void; the caller gets the null pointer and has to
    // stop by itself.
    std::shared_ptr<ImageFile> photo(const QString& name, const QByteArray& bytes)
    {
        const QString path = testWriteFile(m_dir.path(), name, bytes);
        Error error;
        auto file = ImageFile::fromPath(path, &error);
        EXPECT_TRUE(file) << error.code();
        return file;
    }

    // Until the window shows what it was given last.
    static void waitShown()
    {
        QCoreApplication::processEvents();
        QTest::qWait(0);
        // Three states count as settled: no photo, a decoded picture, or overlay text without a
        // picture, which is how a photo that fails to decode ends. The result is ignored, so
        // running out of time here fails no test.
        waitUntil([] {
            return ctr()->imageFile() == nullptr || ctr()->picture()->hasImage() || !ctr()->overlay()->text().isEmpty();
        });
        QCoreApplication::processEvents();
    }
    static void showAndWait(std::shared_ptr<ImageFile> file)
    {
        // The spy's wait() counts only signals that arrive while it waits, so the window must
        // report from the event loop, after the call below has returned. Passing the photo already
        // shown, or null to an empty window, gives no signal and would fail after 20 seconds. The
        // ASSERT leaves only this helper; the test itself goes on.
        QSignalSpy shown(ctr(), &PreviewWindow::imageFileDidShow);
        ctr()->showWindowWithImageFile(std::move(file));
        ASSERT_TRUE(shown.wait(20000));
    }

    // A press and a release on the picture, with the given movement between.
    static void pressAndRelease(QPoint movement)
    {
        // The events go to the scroll area's viewport, and sendEvent delivers them at once, so
        // their effect can be checked as soon as this returns.
        QWidget* viewport = ctr()->clipView()->viewport();
        const QPoint start(30, 30);
        auto send = [viewport](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
            QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(viewport, &event);
        };
        send(QEvent::MouseButtonPress, start, Qt::LeftButton);
        // A null movement sends no move event, which makes a plain click. For {40, 0} the pointer
        // goes from (30, 30) over (50, 30) to (70, 30) and is released there.
        if (!movement.isNull()) {
            send(QEvent::MouseMove, start + movement / 2, Qt::LeftButton);
            send(QEvent::MouseMove, start + movement, Qt::LeftButton);
        }
        send(QEvent::MouseButtonRelease, start + movement, Qt::NoButton);
    }

    QTemporaryDir m_dir;
};

TEST_F(ImageWindowTest, OverlayGivesThePixelSizeAndTheCameraModel)
{
    // The order of the cases matters: the third photo must open unfitted right after two that were
    // fitted for their size, so such fitting must not turn into the lasting choice.
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* text;
        bool fitted; // larger than the screen
    } const cases[] = {
        {"model.jpg", pictureWithModel(4000, 3000, "X100"), "4000 x 3000, X100", true},
        {"nomodel.jpg", pictureWithModel(4000, 3000, ""), "4000 x 3000", true},
        {"utf8.jpg", pictureWithModel(640, 480, "Caméra", true), "640 x 480, Caméra", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto file = photo(QString::fromLatin1(c.name), c.bytes);
        ASSERT_TRUE(file);
        showAndWait(file);
        EXPECT_EQ(ctr()->overlay()->text(), QString::fromUtf8(c.text));
        EXPECT_TRUE(ctr()->overlay()->isVisible());
        EXPECT_EQ(ctr()->overlay()->height(), 18);
        EXPECT_EQ(ctr()->window()->windowTitle(), QString::fromLatin1(c.name));
        const QSize size = ctr()->picture()->image().size();
        EXPECT_EQ(ctr()->isFitted(), c.fitted);
        // A fitted picture's size depends on the screen and the window, so only the unfitted case
        // has a size that can be stated.
        if (!c.fitted) {
            EXPECT_EQ(ctr()->picture()->size(), size) << "one point per pixel";
        }
    }
}

// The preview shows a photo upright, as the one-photo window does; the
// overlay gives the size of the picture shown.
TEST_F(ImageWindowTest, ThePictureIsShownUprightAsItsOrientationSays)
{
    // The expected sizes show the turn: 1 and 3 keep 40 x 20, while 6 and 8 swap the sides. The
    // red half comes out left, right, top and bottom in that order.
    struct Case {
        uint16_t orientation;
        QSize size;
        QPoint red; // a point well inside the red half as shown
        const char* text;
    } const cases[] = {
        {1, {40, 20}, {5, 10}, "40 x 20"},
        {3, {40, 20}, {35, 10}, "40 x 20"},
        {6, {20, 40}, {10, 5}, "20 x 40"},
        {8, {20, 40}, {10, 35}, "20 x 40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        auto file = photo(QStringLiteral("o%1.jpg").arg(c.orientation), testHalvesWithOrientation(c.orientation));
        ASSERT_TRUE(file);
        showAndWait(file);
        const QImage& shown = ctr()->picture()->image();
        ASSERT_EQ(shown.size(), c.size);
        const QColor red = shown.pixelColor(c.red);
        // The point opposite the red one through the centre, so it lies in the other half
        // whichever way the picture is turned. For orientation 1, red (5, 10) gives (40 - 1 - 5,
        // 20 - 1 - 10) = (34, 9).
        const QColor other = shown.pixelColor(c.size.width() - 1 - c.red.x(), c.size.height() - 1 - c.red.y());
        // Limits instead of exact colours, since a JPEG does not keep pixel values exactly.
        EXPECT_GT(red.red(), 200) << red.name().toStdString();
        EXPECT_LT(red.blue(), 60) << red.name().toStdString();
        EXPECT_GT(other.blue(), 200) << other.name().toStdString();
        EXPECT_EQ(ctr()->overlay()->text(), QString::fromLatin1(c.text));
    }
}

TEST_F(ImageWindowTest, APictureThatNoLongerDecodesShowsNothingAndZeroByZero)
{
    auto file = photo("gone.jpg", pictureWithModel(64, 48, "X100"));
    ASSERT_TRUE(file);
    // The file is overwritten after it was opened, so decoding finds no picture. The model still
    // appears because it was read from the file before that, while the size comes from the decoded
    // picture and falls to 0 x 0.
    QFile damaged(file->filePath());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("not a picture any more");
    damaged.close();
    showAndWait(file);
    EXPECT_FALSE(ctr()->picture()->hasImage());
    EXPECT_EQ(ctr()->overlay()->text(), QStringLiteral("0 x 0, X100"));
}

TEST_F(ImageWindowTest, TheSamePhotoIsNotDecodedTwice)
{
    auto file = photo("same.jpg", pictureWithModel(64, 48, "X100"));
    showAndWait(file);
    // Created after the first showing, so its count starts at zero and covers only the repeated
    // call.
    QSignalSpy shown(ctr(), &PreviewWindow::imageFileDidShow);
    ctr()->setImageFile(file);
    // Gives an unwanted signal time to arrive; without running the event loop a count of zero
    // would prove nothing.
    QTest::qWait(50);
    EXPECT_EQ(shown.count(), 0);
}

TEST_F(ImageWindowTest, ShowingNoPhotoEmptiesTheWindowOnlyWhenItShowsOne)
{
    // TearDown of the test before, or a new window, leaves nothing shown, so this null changes
    // nothing. The null further down replaces a photo and is therefore reported by the signal.
    QSignalSpy shown(ctr(), &PreviewWindow::imageFileDidShow);
    ctr()->showWindowWithImageFile(nullptr);
    QTest::qWait(20);
    EXPECT_EQ(shown.count(), 0) << "an empty window is only brought forward";
    EXPECT_TRUE(ctr()->isVisible());

    showAndWait(photo("shown.jpg", pictureWithModel(64, 48, "X100")));
    showAndWait(nullptr);
    EXPECT_FALSE(ctr()->picture()->hasImage());
    EXPECT_FALSE(ctr()->overlay()->isVisible());
    EXPECT_TRUE(ctr()->overlay()->text().isEmpty());
    EXPECT_EQ(ctr()->window()->windowTitle(), QStringLiteral("Chronoscribe"));
}

TEST_F(ImageWindowTest, AClickTogglesTheOverlayAndTheSettingButADragDoesNot)
{
    showAndWait(photo("click.jpg", pictureWithModel(2000, 1500, "X100")));
    ctr()->actualSize(); // larger than the screen, it opened fitted
    // This object is made before the clicks and asked again after them, so it has to return the
    // stored setting as it is at the time of asking.
    AppSettings defaults;
    ASSERT_TRUE(defaults.showInformation());

    pressAndRelease({});
    EXPECT_FALSE(ctr()->overlay()->isVisible());
    EXPECT_FALSE(defaults.showInformation());

    QScrollBar* horizontal = ctr()->clipView()->horizontalScrollBar();
    ASSERT_GT(horizontal->maximum(), 0);
    // The picture follows the pointer: a drag 40 to the right lowers the scroll value from 500 to
    // 460. setValue clamps to the range, so the maximum has to be at least 500 for this to hold.
    horizontal->setValue(500);
    pressAndRelease({40, 0});
    EXPECT_FALSE(ctr()->overlay()->isVisible());
    EXPECT_FALSE(defaults.showInformation());
    EXPECT_EQ(horizontal->value(), 460) << "the drag scrolled the picture";

    pressAndRelease({});
    EXPECT_TRUE(ctr()->overlay()->isVisible());
    EXPECT_TRUE(defaults.showInformation());
}

TEST_F(ImageWindowTest, WithTheOverlayOffANewPhotoUpdatesItsTextButKeepsItHidden)
{
    showAndWait(photo("first.jpg", pictureWithModel(64, 48, "X100")));
    // Hides the overlay, which SetUp had switched on; the same call shows it again at the end.
    ctr()->showOrHideInformation();
    ASSERT_FALSE(ctr()->overlay()->isVisible());
    showAndWait(photo("second.jpg", pictureWithModel(320, 240, "")));
    EXPECT_FALSE(ctr()->overlay()->isVisible());
    EXPECT_EQ(ctr()->overlay()->text(), QStringLiteral("320 x 240"));
    ctr()->showOrHideInformation();
    EXPECT_TRUE(ctr()->overlay()->isVisible());
}

// The window decodes on a thread of its own: the event loop keeps running
// while a large photo decodes, and of several selections made meanwhile only
// the last one ends up shown.
TEST_F(ImageWindowTest, LargePhotosDecodeWithoutBlockingAndTheLastSelectionWins)
{
    // The pictures are generated and opened before the timing part starts, so that work does not
    // count as the window blocking.
    auto large = photo("large.jpg", pictureWithModel(8000, 6000, "Big"));
    auto middle = photo("middle.jpg", pictureWithModel(4000, 3000, "Middle"));
    auto last = photo("last.jpg", pictureWithModel(100, 80, "Last"));
    ctr()->showWindowWithImageFile(nullptr);

    QSignalSpy shown(ctr(), &PreviewWindow::imageFileDidShow);
    bool timerFired = false;
    // A zero timer fires only once the event loop runs again, so it cannot fire during the three
    // setImageFile calls.
    QTimer::singleShot(0, [&] { timerFired = true; });
    ctr()->setImageFile(large);
    EXPECT_FALSE(ctr()->picture()->hasImage()) << "setImageFile does not decode on the calling thread";
    ctr()->setImageFile(middle);
    ctr()->setImageFile(last);
    ASSERT_TRUE(waitUntil([&] { return timerFired; }));
    // The title is compared with the last name, not merely with a changed one, so a superseded
    // photo appearing on the way would not end the wait.
    ASSERT_TRUE(waitUntil([&] { return ctr()->window()->windowTitle() == QStringLiteral("last.jpg"); }, 30000));
    // Leaves time for a late result of the large or middle photo, which would change the text or
    // raise the count to 2.
    QTest::qWait(50);
    EXPECT_EQ(ctr()->overlay()->text(), QStringLiteral("100 x 80, Last"));
    EXPECT_EQ(shown.count(), 1) << "the superseded selections never reach the window";
}

TEST_F(ImageWindowTest, SetImageFileMayBeCalledFromAnotherThread)
{
    auto file = photo("thread.jpg", pictureWithModel(64, 48, "X100"));
    ctr()->showWindowWithImageFile(nullptr);
    QSignalSpy shown(ctr(), &PreviewWindow::imageFileDidShow);
    // The thread keeps its own shared pointer to the photo. join() blocks this thread and with it
    // the event loop, so setImageFile must return without needing an answer from here, or the test
    // would hang. The signal is then received inside wait().
    std::thread worker([file] { ctr()->setImageFile(file); });
    worker.join();
    ASSERT_TRUE(shown.wait(10000));
    EXPECT_EQ(ctr()->overlay()->text(), QStringLiteral("64 x 48, X100"));
}

TEST_F(ImageWindowTest, ClosingTheWindowEmptiesIt)
{
    showAndWait(photo("closing.jpg", pictureWithModel(64, 48, "X100")));
    ctr()->window()->close();
    // The photo is gone as soon as close() returns, but the picture may be cleared a little later,
    // hence the wait before the last check.
    EXPECT_EQ(ctr()->imageFile(), nullptr);
    EXPECT_FALSE(ctr()->isVisible());
    waitUntil([] { return !ctr()->picture()->hasImage(); });
    EXPECT_FALSE(ctr()->picture()->hasImage());
}

namespace {
// Vertical stripes two pixels wide, black and blue: sampled at a tenth of its
// size each pixel drawn is black or blue, smoothed they are all half blue.
QByteArray stripes(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // x / 2 numbers the stripes and its parity picks the colour: columns 0 and 1 are black, 2 and
    // 3 blue, 4 and 5 black again.
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            image.setPixel(x, y, (x / 2) % 2 ? 0xFF0000FF : 0xFF000000);
    TestTiffBuilder tiff;
    return testPictureWithExif(image, tiff);
}

// The share of the pixels, in percent, that are neither dark nor full blue.
int halfBlueShare(const QImage& image)
{
    // A pixel counts when its blue lies from 81 to 175, so pure black (0) and full blue (255) both
    // stay out. An image without pixels gives 0, as the divisor is at least 1.
    int half = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            half += std::abs(image.pixelColor(x, y).blue() - 128) < 48;
    return 100 * half / qMax(1, image.width() * image.height());
}
}

// Ctrl+0 fits the whole picture into the window, never enlarging it, and it
// follows the window's size; Ctrl+1 goes back to one pixel per point. The
// choice holds for the next photo. Both are in the picture's context menu.
TEST_F(ImageWindowTest, FitToWindowAndActualSizeFollowTheirKeys)
{
    QWidget* window = ctr()->window();
    // Smaller than the 480 x 320 picture both ways, so fitting has to shrink it and actual size
    // has to scroll.
    window->resize(240, 180);
    showAndWait(photo("fit.jpg", pictureWithModel(480, 320, "X100")));
    window->activateWindow();
    // The key shortcuts reach their actions only in the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, 2000));
    PreviewPictureWidget* picture = ctr()->picture();
    PreviewScrollArea* clip = ctr()->clipView();
    ASSERT_FALSE(ctr()->isFitted()) << "smaller than the screen: at its own size";
    EXPECT_EQ(picture->size(), QSize(480, 320));

    // Fitted means inside the viewport and touching it in at least one direction; without the
    // second part a picture shrunk too far would pass. maximumViewportSize() gives the room as if
    // there were no scroll bars, so bars still about to vanish do not disturb the result.
    auto fitsInto = [clip](QSize size) {
        const QSize box = clip->maximumViewportSize();
        return size.width() <= box.width() && size.height() <= box.height()
            && (size.width() == box.width() || size.height() == box.height());
    };
    QTest::keyClick(window, Qt::Key_0, Qt::ControlModifier);
    EXPECT_TRUE(ctr()->isFitted());
    EXPECT_TRUE(fitsInto(picture->size())) << picture->width() << "x" << picture->height();
    // 480 / 320 is 1.5; the tolerance covers rounding to whole pixels.
    EXPECT_NEAR(double(picture->width()) / picture->height(), 1.5, 0.02);
    // Lets the pending layout work run, as the scroll ranges may be updated only then.
    QCoreApplication::processEvents();
    EXPECT_EQ(clip->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(clip->verticalScrollBar()->maximum(), 0);

    window->resize(200, 300);
    QCoreApplication::processEvents();
    EXPECT_TRUE(fitsInto(picture->size())) << "it follows the window";
    // Larger than the picture in both directions, so the scale stops at 1.
    window->resize(700, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(picture->size(), QSize(480, 320)) << "never enlarged";
    // Back to a size that needs shrinking, otherwise the next photo would have the same size
    // fitted or not.
    window->resize(240, 180);
    QCoreApplication::processEvents();

    showAndWait(photo("next.jpg", pictureWithModel(480, 320, "")));
    EXPECT_TRUE(ctr()->isFitted()) << "the choice holds for the next photo";
    EXPECT_TRUE(fitsInto(picture->size()));

    QTest::keyClick(window, Qt::Key_1, Qt::ControlModifier);
    EXPECT_FALSE(ctr()->isFitted());
    EXPECT_EQ(picture->size(), QSize(480, 320));
    QCoreApplication::processEvents();
    EXPECT_GT(clip->horizontalScrollBar()->maximum(), 0);

    // With this policy Qt builds the context menu from the widget's own actions, so finding both
    // there means they are in the menu.
    EXPECT_EQ(clip->contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_TRUE(clip->actions().contains(ctr()->fitAction()));
    EXPECT_TRUE(clip->actions().contains(ctr()->actualSizeAction()));
    EXPECT_TRUE(ctr()->actualSizeAction()->isChecked());
    EXPECT_FALSE(ctr()->fitAction()->isChecked());
}

// A photo larger than the room the screen has for windows opens fitted, even
// when one pixel per point was chosen; one that fits the screen does not.
// The fitted picture is drawn from a smooth copy once it is made.
TEST_F(ImageWindowTest, APhotoLargerThanTheScreenOpensFittedAndSmoothed)
{
    QWidget* window = ctr()->window();
    window->resize(320, 240);
    const QSize room = window->screen()->availableGeometry().size();
    ctr()->actualSize();
    // Ten times the window's width makes fitting draw at about a tenth: 3200 pixels for a window
    // 320 wide. At that scale a drawn pixel covers several two-pixel stripes.
    showAndWait(photo("screen.jpg", stripes(window->width() * 10, room.height() / 2)));
    EXPECT_TRUE(ctr()->isFitted());
    PreviewPictureWidget* picture = ctr()->picture();
    EXPECT_LT(picture->width(), room.width());
    // The fitted picture is first drawn without the smooth copy, so grabbing before this wait
    // could catch the sampled stripes.
    ASSERT_TRUE(waitUntil([picture] { return picture->isSmooth(); }, 10000));
    // Four pixels are cut off at each side, so the border does not count towards the share.
    const QImage drawn = picture->grab(picture->rect().adjusted(4, 4, -4, -4)).toImage();
    EXPECT_GT(halfBlueShare(drawn), 90) << "the stripes are smoothed, not sampled";

    // Eight pixels narrower than the available room, it fits and returns to actual size although
    // the photo before was fitted.
    showAndWait(photo("room.jpg", pictureWithModel(room.width() - 8, 100, "")));
    EXPECT_FALSE(ctr()->isFitted());
}
}
