/*
 * Builds test photos in memory or on disk, drives the windows as a user would, and sets up and
 * clears away the application around each test. Photos are put together from TIFF entries wrapped
 * in a JPEG segment. Modal dialogs block the code that opens them, so the helpers that answer them
 * start a polling timer first, which then fires inside the dialog's own event loop. Other waiting
 * is done by running the event loop in short steps until a condition holds.
 */
#include "UITestSupport.h"

#include "TestPhotoBuilder.h"
#include "formats/ImageFile.h"
#include "library/PhotoCollector.h"
#include "metadata/IfdTypes.h"
#include "settings/AppSettings.h"
#include "ui/application/Document.h"
#include "ui/application/DocumentWindow.h"
#include "ui/application/MainMenu.h"
#include "ui/application/PathListWidget.h"
#include "ui/application/SavedChangesDialog.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace chronoscribe {

// Mode bits do not stop root from writing, so root needs the immutable flag. m_immutable becomes
// true only if the flag was really set, which tells the destructor whether there is one to clear.
ReadOnlyFile::ReadOnlyFile(QString path) : m_path(std::move(path))
{
    if (::geteuid() == 0)
        m_immutable = setImmutable(true);
    else
        QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

// The flag has to go first: Linux refuses to change the mode of an immutable file, even for root.
ReadOnlyFile::~ReadOnlyFile()
{
    if (m_immutable)
        setImmutable(false);
    QFile::setPermissions(
        m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

// Asks the system instead of trusting m_immutable, so it also gives the right answer when setting
// the flag or the mode had no effect.
bool ReadOnlyFile::isReadOnly() const
{
    return ::access(QFile::encodeName(m_path).constData(), W_OK) != 0;
}

bool ReadOnlyFile::setImmutable(bool on) const
{
    // Opened for reading only, because an immutable file cannot be opened for writing and its flag
    // could then not be cleared.
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        // Changes one bit and keeps the file's other flags, which is why they are read before
        // being written back.
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

// The edited date goes into the main directory and the other two into the Exif one. With all three
// texts empty the JPEG still gets its Exif segment, just without dates.
QByteArray testPhotoWithDates(const QString& original, const QString& digitized, const QString& edited)
{
    TestTiffBuilder tiff;
    if (!edited.isEmpty())
        tiff.ifd0.push_back(tiff.ascii(Ifd::TagDateTime, edited.toStdString()));
    if (!original.isEmpty())
        tiff.exif.push_back(tiff.ascii(Ifd::TagDateTimeOriginal, original.toStdString()));
    if (!digitized.isEmpty())
        tiff.exif.push_back(tiff.ascii(Ifd::TagDateTimeDigitized, digitized.toStdString()));
    return testJPEGWithSegments({{0xE1, testExifPayload(tiff.build())}});
}

// Creates missing folders of relativePath first. Returns an empty string if the file cannot be
// opened for writing.
QString writeTestPhoto(const QString& dir, const QString& relativePath, const QString& original,
                       const QString& digitized, const QString& edited)
{
    const QString path = QDir(dir).filePath(relativePath);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(testPhotoWithDates(original, digitized, edited));
    return path;
}

// Encodes the picture, then splices the Exif segment in straight after the two-byte start marker.
// The caller's builder is changed: it gains the DateTimeOriginal entry.
QByteArray testPictureWithExif(const QImage& picture, TestTiffBuilder& tiff)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", 50);
    tiff.exif.push_back(tiff.ascii(Ifd::TagDateTimeOriginal, "2020:01:01 10:00:00"));
    const QByteArray payload = testExifPayload(tiff.build());
    // The segment length counts its own two bytes and is stored high byte first. A payload of 300
    // bytes gives 302, written as 0x01 0x2E. It must fit 16 bits, so the payload can have at most
    // 65533 bytes.
    const int length = int(payload.size()) + 2;
    QByteArray segment("\xFF\xE1", 2);
    segment += char(length >> 8);
    segment += char(length & 0xFF);
    return jpeg.left(2) + segment + payload + jpeg.mid(2);
}

// The pixels are stored unturned whatever the orientation; the entry only tells a reader how to
// show them.
QByteArray testHalvesWithOrientation(uint16_t orientation)
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            image.setPixelColor(x, y, Qt::red);
    TestTiffBuilder tiff;
    tiff.ifd0.push_back(tiff.shorts(0x0112, {orientation}));
    return testPictureWithExif(image, tiff);
}

// The condition is tested before the first wait, so one that already holds returns true without
// running the event loop.
bool waitUntil(const std::function<bool()>& condition, int timeoutMilliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMilliseconds)
            return false;
        QTest::qWait(5);
    }
    return true;
}

// Returns at once, so create it before the action that opens the dialog. The timer belongs to the
// application and its lambda shares the result fields, so a late tick stays valid after this
// object is gone.
ModalAnswer::ModalAnswer(QString buttonText, int timeoutMilliseconds)
{
    auto* timer = new QTimer(qApp);
    QElapsedTimer* clock = new QElapsedTimer;
    clock->start();
    QObject::connect(timer, &QTimer::timeout, timer,
                     [timer, clock, buttonText, timeoutMilliseconds, answered = m_answered, text = m_text,
                      informative = m_informativeText, detailed = m_detailedText, listed = m_listedPaths, icon = m_icon,
                      over = m_over, stop = m_stop] {
                         // Must run once at most, since it deletes the clock; each caller returns
                         // without touching the clock again. The timer is deleted later because
                         // this code runs inside its own signal.
                         auto finish = [&] {
                             timer->stop();
                             timer->deleteLater();
                             delete clock;
                         };
                         if (*stop || clock->elapsed() > timeoutMilliseconds) {
                             finish();
                             return;
                         }
                         // Any other modal widget, or a box not yet visible, is left alone and
                         // looked at again on the next tick.
                         auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                         if (!box || !box->isVisible())
                             return;
                         // The text must match exactly, a mnemonic ampersand included. A box
                         // without such a button stays open, and polling goes on until the time is
                         // up.
                         for (QAbstractButton* button : box->buttons()) {
                             if (button->text() != buttonText)
                                 continue;
                             *text = box->text();
                             *informative = box->informativeText();
                             *detailed = box->detailedText();
                             *icon = box->icon();
                             *over = box->parentWidget() ? box->parentWidget()->window() : nullptr;
                             if (auto* list = box->findChild<PathListWidget*>())
                                 *listed = list->paths();
                             *answered = true;
                             // Polling ends and the results are recorded before the click, because
                             // the click may close the box or lead to another dialog that this
                             // answer must not touch.
                             finish();
                             button->click();
                             return;
                         }
                     });
    timer->start(10);
}

// Only raises the shared flag; the timer sees it on its next tick and cleans up after itself.
ModalAnswer::~ModalAnswer()
{
    *m_stop = true;
}

void UITest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    // Stored settings are removed before the delegate is created, so that it cannot pick up what
    // an earlier test left.
    AppSettings defaults;
    // Each test's windows open where and as large as their code makes them.
    for (const char* key : {UseSingleWindowKey, TableRowHeightKey, TableLayoutKey, ModificationTimeKey,
                            PhotoWindowSizeKey, WindowPlacesKey, TableColumnsKey, "CHSImageWindow", "CHSInfoWindow"})
        defaults.remove(key);
    m_delegate = std::make_unique<AppController>();
    // Replaces the question with a counter and a preset answer. m_questionAnswer is read when the
    // question comes, so a test can still set it after the set-up.
    controller().askOpenStyle = [this](int) {
        ++m_questionsAsked;
        return m_questionAnswer;
    };
}

void UITest::TearDown()
{
    // Destroyed first, so that the deletions it posts are among those carried out below. They are
    // sent explicitly because processEvents alone leaves deferred deletions waiting when no event
    // loop is running.
    m_delegate.reset();
    // Windows and documents are deleted later; let that happen now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Returns null if no multi-photo window opened. A single photo that was not dropped gets its
// window built here; anything else goes through the controller's openFiles.
MultiPhotoWindow* UITest::openAndWait(const QStringList& paths, bool dropped)
{
    MultiPhotoWindow* opened = nullptr;
    const QStringList photos = controller().removeExistingPaths(PhotoCollector::allPhotoPathsFromPaths(paths));
    if (photos.size() == 1 && !dropped) {
        // A single photo opens in a window of its own; the tests of the
        // multi-photo window give their one photo such a window directly.
        if (auto photo = ImageFile::fromPath(photos.first())) {
            // If the photo cannot be read, opened stays null and the general route below is tried.
            opened = new MultiPhotoWindow(delegate());
            controller().addDocument(opened);
            opened->setImageFiles({photo});
            opened->afterLoadMultipleFileDocs();
            emit controller().multiFileDocumentDidOpen(opened);
        }
    }
    if (!opened) {
        // The lambda writes to a local variable, so it has to be disconnected before this method
        // returns. If several windows open, the last one is kept.
        const auto connection = QObject::connect(&controller(), &DocumentController::multiFileDocumentDidOpen,
                                                 [&opened](MultiPhotoWindow* document) { opened = document; });
        controller().openFiles(paths, dropped);
        waitUntil([&] { return !controller().isDocumentOpening(); });
        QObject::disconnect(connection);
    }
    if (opened) {
        // Focus moves and ends editing only in the active window, as on a desktop.
        opened->window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(opened->window(), 2000)) << "the window did not become active";
    }
    return opened;
}

// QFile::copy takes over the permissions of the sample and refuses to overwrite, so the name must
// be new in dir and write access is set afterwards.
QString copyOfSamplePhoto(const QString& dir, const QString& sample, const QString& name)
{
    const QString path = dir + QLatin1Char('/') + name;
    EXPECT_TRUE(QFile::copy(QStringLiteral(CHS_CORPUS_DIR "/jpg/") + sample, path)) << qPrintable(sample);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
}

// The second argument is a pointer to a member, such as &MenuActions::undo, applied to the
// window's own set of actions.
QAction* menuCommand(const Document* document, QAction* MenuActions::*which)
{
    auto* menu = document->window()->findChild<MainMenu*>();
    menu->update();
    return menu->actions().*which;
}

// Searches from the end of the document list and skips documents of other types; null if there is
// none.
MultiPhotoWindow* UITest::lastMultiFileDoc() const
{
    const auto& documents = m_delegate->documentController().documents();
    for (auto it = documents.crbegin(); it != documents.crend(); ++it) {
        if (auto* multi = qobject_cast<MultiPhotoWindow*>(*it))
            return multi;
    }
    return nullptr;
}

// Compares path texts exactly, so the path must be spelled as the item holds it. Null if no item
// matches.
std::shared_ptr<PhotoItem> UITest::itemAt(MultiPhotoWindow* document, const QString& path) const
{
    for (const auto& item : document->itemDocuments()) {
        if (item->filePath() == path)
            return item;
    }
    return nullptr;
}

// Backspace removes the selected text first, so passing an empty text leaves the field empty.
void UITest::typeInto(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

void chooseActionMode(const QObject* root, ActionMode mode)
{
    auto* popUp = control<QComboBox>(root, "modePopUp");
    popUp->setCurrentIndex(popUp->findData(QVariant::fromValue(mode)));
    // Setting the index in code does not emit activated, which Qt keeps for a choice by the user,
    // so it is emitted by hand.
    emit popUp->activated(popUp->currentIndex());
}

// Opens File > Saved Changes… of the window and, once the dialog shows, lets
// the step act on it; the dialog is closed afterwards.
void withSavedChanges(Document* document, const std::function<void(SavedChangesDialog*)>& step)
{
    // Set from the timer while trigger() below is still waiting for the dialog to close; the check
    // after it relies on that.
    bool done = false;
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, &done, step] {
        auto* dialog = qobject_cast<SavedChangesDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before the step runs, since a step that runs the event loop would otherwise be
        // entered again by the next tick.
        timer->stop();
        timer->deleteLater();
        step(dialog);
        done = true;
        dialog->reject();
    });
    timer->start(10);
    QAction* item = document->window()->findChild<MainMenu*>()->actions().savedChanges;
    ASSERT_NE(item, nullptr);
    // Refreshed before the check, so that the enabled state reflects the document as it is now.
    document->window()->findChild<MainMenu*>()->update();
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_TRUE(done);
}

} // namespace chronoscribe
