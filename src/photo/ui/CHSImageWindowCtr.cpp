/*
 * Runs one preview window: a photo given to setImageFile is decoded on a one-thread pool, then
 * handed back by a queued call to the controller's thread, where picture, overlay text and title
 * are set together. Each accepted change of photo takes a new generation number, and the later
 * steps compare their own number with the current one, so a result that was overtaken is dropped.
 * Notifications of a changed document or selection end in the same setImageFile, but only while
 * the window is on screen. The window frame and the overlay choice are kept in the user defaults.
 */
#include "CHSImageWindowCtr.h"

#include "CHSClipView.h"
#include "CHSDocument.h"
#include "CHSImageFile.h"
#include "CHSImageView2.h"
#include "CHSNotificationCenter.h"
#include "CHSTranslations.h"
#include "CHSUprightPicture.h"
#include "CHSUserDefaults.h"
#include "GVEntryText.h"
#include "IWInfoTextField.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QVBoxLayout>
#include <QWidget>

namespace {
constexpr char frameKey[] = "CHSImageWindow";
constexpr int infomationMargin = 8;
// Qt refuses pictures above 256 MB by default; a photo of 100 megapixels
// needs 400 MB, one of 16-bit colour twice that. Beyond this a file is taken
// for what it most likely is, a forged size.
constexpr int decodeLimitMegabytes = 2048;

// A picture that cannot be read comes back null and unconverted; pLoad still passes it on, and its
// size then reads "0 x 0".
QImage decodedPicture(const QString& path)
{
    QImage image = uprightPicture(path);
    if (image.isNull())
        return image;
    // Drawn as it is stored, so that scrolling never converts pixels.
    const QImage::Format format = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (image.format() != format)
        image.convertTo(format);
    return image;
}
}

namespace {
// Set by the constructor and read by isVisible, which can thus answer without making the
// controller, as sharedImageWindow would.
std::atomic<CHSImageWindowCtr*> madeController{nullptr};
}

CHSImageWindowCtr* CHSImageWindowCtr::sharedImageWindow()
{
    static CHSImageWindowCtr* controller = new CHSImageWindowCtr;
    return controller;
}

bool CHSImageWindowCtr::isVisible()
{
    CHSImageWindowCtr* controller = madeController.load();
    return controller && controller->m_window->isVisible();
}

CHSImageWindowCtr::CHSImageWindowCtr()
{
    madeController = this;
    CHSTranslations::install();
    // One thread turns the pool into a queue: photos are taken in the order they were set, and
    // those overtaken while waiting return at the first check in pLoad.
    m_decoder.setMaxThreadCount(1);
    // For Qt a limit of 0 means no limit, so neither that nor a higher one is lowered here. The
    // setting holds for the whole process.
    if (QImageReader::allocationLimit() != 0 && QImageReader::allocationLimit() < decodeLimitMegabytes)
        QImageReader::setAllocationLimit(decodeLimitMegabytes);

    m_window = new QWidget(nullptr, Qt::Window);
    m_window->setObjectName(QStringLiteral("CHSImageWindowCtr"));
    m_window->resize(640, 480);
    m_clipView = new CHSClipView;
    m_clipView->setImageWindowCtr(this);
    IW_imageView = new CHSImageView2;
    m_clipView->setWidget(IW_imageView);
    // A child of the scroll view rather than of the picture, so the overlay keeps its corner while
    // the picture scrolls beneath it.
    IW_infomation = new IWInfoTextField(m_clipView);
    auto* layout = new QVBoxLayout(m_window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_clipView);
    m_window->installEventFilter(this);
    windowDidLoad();

    CHSNotificationCenter& center = CHSNotificationCenter::defaultCenter();
    connect(&center, &CHSNotificationCenter::documentDidChange, this, [this](QObject* document) {
        // A hidden window follows no document, which spares decoding photos out of sight.
        if (document && isVisible()) {
            setDocument(document);
            followSelection();
        }
    });
    connect(&center, &CHSNotificationCenter::imageFileDidChange, this, [this] {
        if (isVisible())
            followSelection();
    });
    connect(&center, &CHSNotificationCenter::appEffectiveAppearanceDidChange, m_clipView->viewport(),
            qOverload<>(&QWidget::update));
}

void CHSImageWindowCtr::windowDidLoad()
{
    const QVariant frame = CHSUserDefaults::standardUserDefaults().objectForKey(QString::fromLatin1(frameKey));
    if (frame.isValid())
        m_window->restoreGeometry(frame.toByteArray());
    // Hidden until pShow has a text for it; m_showInfo only remembers the choice until then.
    IW_infomation->hide();
    m_showInfo = CHSUserDefaults::standardUserDefaults().boolForKey(CHSShowInfomationKey);
    m_window->setWindowTitle(tr("Chronoscribe"));
}

void CHSImageWindowCtr::showWindowWithImageFile(std::shared_ptr<CHSImageFile> file)
{
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    if (imageFile() || file)
        setImageFile(std::move(file));
}

std::shared_ptr<CHSImageFile> CHSImageWindowCtr::imageFile() const
{
    std::lock_guard guard(m_imageFileLock);
    return m_imageFile;
}

void CHSImageWindowCtr::setImageFile(std::shared_ptr<CHSImageFile> file)
{
    quint64 generation = 0;
    {
        std::lock_guard guard(m_imageFileLock);
        // Compared by pointer: another object for the same path counts as a new photo and is
        // decoded again.
        if (file == m_imageFile)
            return;
        m_imageFile = file;
        // Photo and number change under one lock, so the highest number belongs to the photo set
        // last. If A takes 1 and B takes 2 while A decodes, A's result finds 2 and is dropped.
        generation = ++m_generation;
    }
    if (!file) {
        // Queued even on the window's own thread, so the caller returns before imageFileDidShow is
        // emitted.
        QMetaObject::invokeMethod(this, [this, generation] { pShowNothing(generation); }, Qt::QueuedConnection);
        return;
    }
    // The lambda holds its own shared pointer, which keeps the file alive until decoding ends even
    // if m_imageFile has moved on.
    m_decoder.start([this, file, generation] { pLoad(file, generation); });
}

// On the decoding thread. A selection that moved on meanwhile is not decoded.
void CHSImageWindowCtr::pLoad(std::shared_ptr<CHSImageFile> file, quint64 generation)
{
    if (generation != m_generation)
        return;
    QImage image = decodedPicture(file->fileURL());
    // Asked again because decoding takes long; an overtaken picture needs neither a text nor a
    // queued call.
    if (generation != m_generation)
        return;
    const QString text = infomationText(image, *file);
    const QString title = QFileInfo(file->fileURL()).fileName();
    // Widgets may be touched only on the GUI thread, so the result travels through the event loop.
    QMetaObject::invokeMethod(
        this, [this, title, image = std::move(image), text, generation]() mutable {
            pShow(title, std::move(image), text, generation);
        },
        Qt::QueuedConnection);
}

QString CHSImageWindowCtr::infomationText(const QImage& image, const CHSImageFile& file)
{
    QString text = QStringLiteral("%1 x %2").arg(image.width()).arg(image.height());
    const auto tiff = file.tiff();
    const GVIFDEntryRef model = tiff ? tiff->entryWithIFDTag(0x0110, GVIFD::TIFF) : nullptr;
    if (!model)
        return text;
    const std::optional<QString> name = textOfASCIIOrUTF8Entry(*model);
    if (!name)
        return text;
    // A UTF-8 name may have a translation; an ASCII one is shown as it is.
    return text + QStringLiteral(", %1").arg(model->type() == GVFieldType::UTF8 ? CHSTranslations::localizedIFDString(*name)
                                                                                : *name);
}

void CHSImageWindowCtr::pShow(const QString& title, QImage image, const QString& text, quint64 generation)
{
    // The last check, for a photo set while this call waited in the queue.
    if (generation != m_generation)
        return;
    m_window->setWindowTitle(title);
    IW_imageView->setImage(std::move(image));
    IW_infomation->setText(text);
    // Measures the label, so it must come after setText.
    IW_infomation->sizeToFit();
    IW_infomation->move(infomationMargin, infomationMargin);
    IW_infomation->raise();
    IW_infomation->setVisible(m_showInfo);
    emit imageFileDidShow();
}

void CHSImageWindowCtr::pShowNothing(quint64 generation)
{
    if (generation != m_generation)
        return;
    IW_infomation->hide();
    IW_imageView->setImage(QImage());
    IW_infomation->clear();
    m_window->setWindowTitle(tr("Chronoscribe"));
    emit imageFileDidShow();
}

void CHSImageWindowCtr::showOrHideInfomation()
{
    CHSUserDefaults& defaults = CHSUserDefaults::standardUserDefaults();
    // The stored choice is flipped, not m_showInfo, so a change made to the setting elsewhere
    // counts: stored false shows the overlay and stores true. Without a picture only the choice
    // changes, and the next pShow applies it.
    m_showInfo = !defaults.boolForKey(CHSShowInfomationKey);
    if (IW_imageView->hasImage())
        IW_infomation->setVisible(m_showInfo);
    defaults.setBool(m_showInfo, CHSShowInfomationKey);
}

void CHSImageWindowCtr::setDocument(QObject* document)
{
    if (document == m_document)
        return;
    // Otherwise the closing of the previous document would empty a window that now follows
    // another.
    if (m_document)
        disconnect(m_document, nullptr, this, nullptr);
    m_document = document;
    if (auto* owner = qobject_cast<CHSDocument*>(document)) {
        connect(owner, &CHSDocument::documentWillClose, this, [this] {
            setImageFile(nullptr);
            setDocument(nullptr);
        });
    }
}

// The photo selected in the document the window belongs to. Asked on every
// change of selection, so a notification about another photo (the
// information window's) leaves the preview as it is.
void CHSImageWindowCtr::followSelection()
{
    if (auto* owner = qobject_cast<CHSDocument*>(m_document.data()))
        setImageFile(CHSImageFile::sharedImageFile(owner->selectedImageFile()));
}

void CHSImageWindowCtr::windowWillClose()
{
    // The controller outlives the closed window, so the photo is let go here; the new number also
    // stops a decode still under way from filling the window later.
    setImageFile(nullptr);
    setDocument(nullptr);
    saveFrame();
}

void CHSImageWindowCtr::saveFrame()
{
    CHSUserDefaults::standardUserDefaults().setObject(m_window->saveGeometry(), QString::fromLatin1(frameKey));
}

bool CHSImageWindowCtr::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        // Changes to a hidden window, such as the restored geometry in windowDidLoad, are not
        // written back.
        if (event->type() == QEvent::Close)
            windowWillClose();
        else if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && m_window->isVisible())
            saveFrame();
    }
    return QObject::eventFilter(watched, event);
}
