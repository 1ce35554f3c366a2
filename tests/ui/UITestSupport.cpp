#include "UITestSupport.h"

#include "CHSImageFile.h"
#include "CHSPhotoCollector.h"
#include "CHSURLListViewCtr.h"
#include "CHSUserDefaults.h"
#include "GVIFDTypes.h"
#include "TestPhotoBuilder.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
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

CHSReadOnlyFile::CHSReadOnlyFile(QString path) : m_path(std::move(path))
{
    if (::geteuid() == 0)
        m_immutable = setImmutable(true);
    else
        QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

CHSReadOnlyFile::~CHSReadOnlyFile()
{
    if (m_immutable)
        setImmutable(false);
    QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                      QFileDevice::ReadOther);
}

bool CHSReadOnlyFile::isReadOnly() const
{
    return ::access(QFile::encodeName(m_path).constData(), W_OK) != 0;
}

bool CHSReadOnlyFile::setImmutable(bool on) const
{
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

QByteArray testPhotoWithDates(const QString& original, const QString& digitized, const QString& edited)
{
    TestTiffBuilder tiff;
    if (!edited.isEmpty())
        tiff.ifd0.push_back(tiff.ascii(GVIFD::TagDateTime, edited.toStdString()));
    if (!original.isEmpty())
        tiff.exif.push_back(tiff.ascii(GVIFD::TagDateTimeOriginal, original.toStdString()));
    if (!digitized.isEmpty())
        tiff.exif.push_back(tiff.ascii(GVIFD::TagDateTimeDigitized, digitized.toStdString()));
    return testJPEGWithSegments({{0xE1, testExifPayload(tiff.build())}});
}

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

CHSModalAnswer::CHSModalAnswer(QString buttonText, int timeoutMilliseconds)
{
    auto* timer = new QTimer(qApp);
    QElapsedTimer* clock = new QElapsedTimer;
    clock->start();
    QObject::connect(timer, &QTimer::timeout, timer,
                     [timer, clock, buttonText, timeoutMilliseconds, answered = m_answered, text = m_text,
                      informative = m_informativeText, listed = m_listedPaths, stop = m_stop] {
                         auto finish = [&] {
                             timer->stop();
                             timer->deleteLater();
                             delete clock;
                         };
                         if (*stop || clock->elapsed() > timeoutMilliseconds) {
                             finish();
                             return;
                         }
                         auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                         if (!box || !box->isVisible())
                             return;
                         for (QAbstractButton* button : box->buttons()) {
                             if (button->text() != buttonText)
                                 continue;
                             *text = box->text();
                             *informative = box->informativeText();
                             if (auto* list = box->findChild<CHSURLListViewCtr*>())
                                 *listed = list->paths();
                             *answered = true;
                             finish();
                             button->click();
                             return;
                         }
                     });
    timer->start(10);
}

CHSModalAnswer::~CHSModalAnswer()
{
    *m_stop = true;
}

void UITest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    CHSUserDefaults& defaults = CHSUserDefaults::standardUserDefaults();
    for (const char* key : {CHSUseSingleWindowKey, CHSTableViewRowHeightKey, CHSTableViewInformationKey})
        defaults.removeObjectForKey(QString::fromLatin1(key));
    m_delegate = std::make_unique<CHSAppDelegate>();
    controller().askOpenStyle = [this](int) {
        ++m_questionsAsked;
        return m_questionAnswer;
    };
}

void UITest::TearDown()
{
    m_delegate.reset();
    // Windows and documents are deleted later; let that happen now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

CHSMultiFileDoc* UITest::openAndWait(const QStringList& paths, bool dropped)
{
    CHSMultiFileDoc* opened = nullptr;
    const QStringList photos = controller().pRemoveExistingURLs(CHSPhotoCollector::pAllPhotoURLsFromURLs(paths));
    if (photos.size() == 1 && !dropped) {
        // A single photo opens in a window of its own; the tests of the
        // multi-photo window give their one photo such a window directly.
        if (auto photo = CHSImageFile::imageFileWithURL(photos.first())) {
            opened = new CHSMultiFileDoc;
            controller().addDocument(opened);
            opened->setImageFiles({photo});
            opened->afterLoadMultipleFileDocs();
            emit controller().multiFileDocumentDidOpen(opened);
        }
    }
    if (!opened) {
        const auto connection = QObject::connect(&controller(), &CHSDocumentController::multiFileDocumentDidOpen,
                                                 [&opened](CHSMultiFileDoc* document) { opened = document; });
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

CHSMultiFileDoc* UITest::lastMultiFileDoc() const
{
    const auto& documents = m_delegate->documentController().documents();
    for (auto it = documents.crbegin(); it != documents.crend(); ++it) {
        if (auto* multi = qobject_cast<CHSMultiFileDoc*>(*it))
            return multi;
    }
    return nullptr;
}

std::shared_ptr<CHSFileItemDoc> UITest::itemAt(CHSMultiFileDoc* document, const QString& path) const
{
    for (const auto& item : document->itemDocuments()) {
        if (item->fileURL() == path)
            return item;
    }
    return nullptr;
}

void UITest::typeInto(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}
