/*
 * Brings a selected file to the screen in three steps: setImageFile() stores it under a new
 * generation number, decode() does the slow work on the pool's thread, and a queued call hands the
 * result to showDecoded() on this object's thread. A step that finds its number no longer equal to
 * m_generation stops, so an overtaken photo is never shown over a newer one. Emptying the window
 * takes the same queued route through showNothing(). The scale is worked out apart from this by
 * setFitted() and applyScale(), for a new picture, a zoom command or a resize while fitted.
 */
#include "ui/preview/PreviewWindow.h"

#include "formats/ImageFile.h"
#include "library/PhotoSelection.h"
#include "metadata/EntryText.h"
#include "pictures/BitmapScaling.h"
#include "pictures/UprightPicture.h"
#include "presentation/Translations.h"
#include "settings/AppSettings.h"
#include "ui/application/OnScreenKeeper.h"
#include "ui/placement/WindowPlacement.h"
#include "ui/preview/PreviewOverlayLabel.h"
#include "ui/preview/PreviewPictureWidget.h"
#include "ui/preview/PreviewScrollArea.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

namespace chronoscribe {

namespace {
constexpr char frameKey[] = "CHSImageWindow";
constexpr char windowKind[] = "Preview";
constexpr int informationMargin = 8;
constexpr int defaultWidth = 640;
constexpr int defaultHeight = 480;
// Qt refuses pictures above 256 MB by default; a photo of 100 megapixels
// needs 400 MB, one of 16-bit colour twice that. Beyond this a file is taken
// for what it most likely is, a forged size.
constexpr int decodeLimitMegabytes = 2048;

QImage decodedPicture(const QString& path)
{
    // A file that cannot be read comes back as a null image and is passed on as such; the callers
    // do not treat it as an error.
    QImage image = uprightPicture(path);
    if (image.isNull())
        return image;
    // Drawn as it is stored, so that scrolling never converts pixels.
    const QImage::Format format = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    // Done here on the decoding thread, where the conversion of a large picture does not hold up
    // the window.
    if (image.format() != format)
        image.convertTo(format);
    return image;
}
}

namespace {
}

bool PreviewWindow::isVisible() const
{
    return m_window->isVisible();
}

PreviewWindow::PreviewWindow()
{
    Translations::install();
    // With one thread the jobs run in the order they were started. If photos 2 and 3 are chosen
    // while 1 decodes, job 2 finds the generation at 3 and returns at once, and job 3 does the
    // work.
    m_decoder.setMaxThreadCount(1);
    // A limit of 0 means none in Qt and is left alone, as is one already higher than ours. The
    // limit holds for the whole process.
    if (QImageReader::allocationLimit() != 0 && QImageReader::allocationLimit() < decodeLimitMegabytes)
        QImageReader::setAllocationLimit(decodeLimitMegabytes);

    m_window = new QWidget(nullptr, Qt::Window);
    OnScreenKeeper::keepOnScreen(m_window);
    m_window->setObjectName(QStringLiteral("PreviewWindow"));
    m_window->resize(defaultWidth, defaultHeight);
    m_clipView = new PreviewScrollArea;
    m_clipView->setPreviewWindow(this);
    m_picture = new PreviewPictureWidget;
    m_clipView->setWidget(m_picture);
    m_overlay = new PreviewOverlayLabel(m_clipView);
    auto* layout = new QVBoxLayout(m_window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_clipView);
    // The filters let eventFilter() see the window's closing and the scroll area's resizing
    // without subclassing either.
    m_window->installEventFilter(this);
    m_clipView->installEventFilter(this);
    // The picture drawn anew from its smooth copy must not cover the overlay.
    connect(m_picture, &PreviewPictureWidget::smoothed, m_overlay, qOverload<>(&QWidget::update));
    // Needs the window, the scroll area and the picture, since it ends in setFitted(), which reads
    // the picture's image. windowDidLoad() in turn needs the overlay.
    addZoomActions();
    windowDidLoad();
}

void PreviewWindow::frontDocumentDidChange(QObject* document)
{
    // A null document changes nothing here: the preview keeps the document it follows until
    // documentWillClose() or its own closing lets go of it.
    if (document && isVisible()) {
        setDocument(document);
        followSelection();
    }
}

void PreviewWindow::documentWillClose(QObject* document)
{
    if (document == m_document) {
        setImageFile(nullptr);
        setDocument(nullptr);
    }
}

void PreviewWindow::selectionDidChange()
{
    if (isVisible())
        followSelection();
}

void PreviewWindow::appearanceDidChange()
{
    // The background is chosen from the appearance at paint time, so a repaint is enough.
    m_clipView->viewport()->update();
}

PreviewWindow::~PreviewWindow()
{
    // A decoding under way ends first; what it would have shown is dropped
    // with this object's queued calls.
    m_decoder.clear();
    // A running decode() reads m_generation and posts to this object, so the members must outlive
    // it.
    m_decoder.waitForDone();
    // The window was made without a parent, so it has to be deleted here; the widgets inside go
    // with it.
    delete m_window;
}

void PreviewWindow::windowDidLoad()
{
    const AppSettings settings;
    // The frame an older version kept, until the placement has one.
    if (const QByteArray frame = settings.windowFrame(frameKey);
        !frame.isEmpty() && !settings.windowPlace(windowKind).isValid())
        m_window->restoreGeometry(frame);
    WindowPlacement::remember(m_window, windowKind);
    m_overlay->hide();
    m_showInfo = settings.showInformation();
    m_window->setWindowTitle(tr("Chronoscribe"));
}

void PreviewWindow::showWindowWithImageFile(std::shared_ptr<ImageFile> file)
{
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    if (imageFile() || file)
        setImageFile(std::move(file));
}

std::shared_ptr<ImageFile> PreviewWindow::imageFile() const
{
    std::lock_guard guard(m_imageFileLock);
    return m_imageFile;
}

void PreviewWindow::setImageFile(std::shared_ptr<ImageFile> file)
{
    quint64 generation = 0;
    {
        // The lock covers comparing, storing and counting together, so that calls from two threads
        // cannot pair a file with the other's number. Files are compared by pointer, not by path.
        std::lock_guard guard(m_imageFileLock);
        if (file == m_imageFile)
            return;
        m_imageFile = file;
        generation = ++m_generation;
    }
    if (!file) {
        // Queued because the caller may be on another thread, while the widgets belong to the GUI
        // thread. If a photo is set before the call runs, the number has moved on and
        // showNothing() leaves the window alone.
        QMetaObject::invokeMethod(
            this, [this, generation] { showNothing(generation); }, Qt::QueuedConnection);
        return;
    }
    // The lambda holds its own reference, so the file lives until its job ends even if m_imageFile
    // is replaced meanwhile.
    m_decoder.start([this, file, generation] { decode(file, generation); });
}

// On the decoding thread. A selection that moved on meanwhile is not decoded.
void PreviewWindow::decode(std::shared_ptr<ImageFile> file, quint64 generation)
{
    if (generation != m_generation)
        return;
    QImage image = decodedPicture(file->filePath());
    // Asked again, as decoding may have taken long; a stale photo is spared the reading of its
    // metadata.
    if (generation != m_generation)
        return;
    const QString text = informationText(image, *file);
    const QString title = QFileInfo(file->filePath()).fileName();
    QMetaObject::invokeMethod(
        this,
        [this, title, image = std::move(image), text, generation]() mutable {
            showDecoded(title, std::move(image), text, generation);
        },
        Qt::QueuedConnection);
}

// The size is that of the decoded picture, not one recorded in the file. A null image gives "0 x
// 0". The model is added when the file has TIFF data, the entry is there and its text can be read;
// otherwise the size stands alone.
QString PreviewWindow::informationText(const QImage& image, const ImageFile& file)
{
    QString text = QStringLiteral("%1 x %2").arg(image.width()).arg(image.height());
    const auto tiff = file.tiffSummary();
    const std::optional<IfdEntry> model = tiff ? tiff->entryWithIFDTag(0x0110, Ifd::TIFF) : std::nullopt;
    if (!model)
        return text;
    const std::optional<QString> name = textOfASCIIOrUTF8Entry(*model);
    if (!name)
        return text;
    // A UTF-8 name may have a translation; an ASCII one is shown as it is.
    return text
        + QStringLiteral(", %1").arg(model->type() == FieldType::UTF8 ? Translations::localizedIFDString(*name)
                                                                      : *name);
}

void PreviewWindow::showDecoded(const QString& title, QImage image, const QString& text, quint64 generation)
{
    // The last check, on the GUI thread: the selection may have changed while this call waited in
    // the queue.
    if (generation != m_generation)
        return;
    m_window->setWindowTitle(title);
    // Asked before the image is moved away below. The user's choice stays as it was: with room for
    // 1920 x 1040, a photo of 4000 x 3000 opens fitted, and the next one of 800 x 600 opens at
    // actual size if that was chosen.
    const bool fitted = m_chosenFitted || isLargerThanScreen(image.size());
    m_picture->setImage(std::move(image));
    // Must follow setImage(), as the scale is worked out from the picture's current image.
    setFitted(fitted);
    m_overlay->setText(text);
    m_overlay->sizeToFit();
    m_overlay->move(informationMargin, informationMargin);
    m_overlay->raise();
    m_overlay->setVisible(m_showInfo);
    emit imageFileDidShow();
}

void PreviewWindow::showNothing(quint64 generation)
{
    if (generation != m_generation)
        return;
    m_overlay->hide();
    m_picture->setImage(QImage());
    m_overlay->clear();
    m_window->setWindowTitle(tr("Chronoscribe"));
    emit imageFileDidShow();
}

void PreviewWindow::addZoomActions()
{
    auto add = [this](const QString& title, const QKeySequence& keys, void (PreviewWindow::*slot)()) {
        auto* action = new QAction(title, m_window);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setCheckable(true);
        // triggered comes from the user's choice and not from setChecked(), so setFitted() can set
        // the marks without calling the slots again.
        connect(action, &QAction::triggered, this, slot);
        // On the window for the shortcut, and on the scroll area because its context menu is built
        // from its own actions.
        m_window->addAction(action);
        m_clipView->addAction(action);
        return action;
    };
    m_fitAction = add(tr("Fit to Window"), QKeySequence(Qt::CTRL | Qt::Key_0), &PreviewWindow::fitToWindow);
    m_actualSizeAction = add(tr("Actual Size"), QKeySequence(Qt::CTRL | Qt::Key_1), &PreviewWindow::actualSize);
    m_clipView->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Sets the first check marks; there is no image yet, so applyScale() returns early.
    setFitted(false);
}

void PreviewWindow::fitToWindow()
{
    m_chosenFitted = true;
    setFitted(true);
}

void PreviewWindow::actualSize()
{
    m_chosenFitted = false;
    setFitted(false);
}

void PreviewWindow::setFitted(bool fitted)
{
    m_fitted = fitted;
    // Both marks are set each time. Choosing the item already in force makes Qt uncheck it, and
    // this checks it again.
    m_fitAction->setChecked(fitted);
    m_actualSizeAction->setChecked(!fitted);
    applyScale();
}

void PreviewWindow::applyScale()
{
    const QImage& image = m_picture->image();
    if (image.isNull())
        return;
    QSize shown = image.size();
    if (m_fitted) {
        // The viewport's size as if no scroll bars were shown, so bars left from actual size do
        // not make the fitted picture smaller.
        const QSize box = m_clipView->maximumViewportSize();
        // Where no fitted size comes back, the picture keeps its full size.
        shown = fittedBitmapSize(image.size(), box.width(), box.height(), false).value_or(shown);
    }
    m_picture->setShownSize(shown);
}

// Judged by the screen's room for windows, without its panels.
bool PreviewWindow::isLargerThanScreen(QSize size) const
{
    const QScreen* screen = m_window->screen();
    if (!screen)
        return false;
    const QSize room = screen->availableGeometry().size();
    // One side is enough: 1000 x 1200 is too large for a room of 1920 x 1040 because of its
    // height.
    return size.width() > room.width() || size.height() > room.height();
}

void PreviewWindow::showOrHideInformation()
{
    AppSettings settings;
    // Starts from the stored setting, not from m_showInfo, which setShowInfo() can change without
    // saving.
    m_showInfo = !settings.showInformation();
    // Without a picture the overlay stays hidden, but the choice is still saved and showDecoded()
    // applies it to the next photo.
    if (m_picture->hasImage())
        m_overlay->setVisible(m_showInfo);
    settings.setShowInformation(m_showInfo);
}

void PreviewWindow::setDocument(QObject* document)
{
    m_document = document;
}

// The photo selected in the document the window belongs to. Asked on every
// change of selection, so a signal about another photo (the
// information window's) leaves the preview as it is.
void PreviewWindow::followSelection()
{
    // m_document turns null by itself when the document is destroyed. Then, or when the document
    // offers no PhotoSelection, the photo shown stays.
    if (auto* owner = qobject_cast<PhotoSelection*>(m_document.data()))
        setImageFile(ImageFile::sharedImageFile(owner->selectedImageFile()));
}

void PreviewWindow::windowWillClose()
{
    // Also raises the generation, so a photo still being decoded does not appear in the closed
    // window.
    setImageFile(nullptr);
    setDocument(nullptr);
}

bool PreviewWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::Close)
            windowWillClose();
    } else if (watched == m_clipView && event->type() == QEvent::Resize && m_fitted) {
        applyScale();
    }
    // The events are only watched: the base class returns false and they go on to their widget.
    return QObject::eventFilter(watched, event);
}

} // namespace chronoscribe
