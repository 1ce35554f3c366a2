/*
 * A push button that keeps its look and style flags in a cell and hands it the painting and the
 * size hint. Each setter writes to the cell and then tells Qt what the change affects: the
 * checkable state, the layout or only the pixels. Space clicks on the key press instead of the
 * release, and a checked button in radio style can't be clicked off. The cell's dark flag follows
 * both the appearance notification and palette changes.
 */
#include "GVButton.h"

#include "CHSNotificationCenter.h"
#include "GVAddition.h"

#include <QKeyEvent>
#include <QPainter>

GVButton::GVButton(QWidget* parent) : GVButton(std::make_unique<GVButtonCell>(), parent) {}

GVButton::GVButton(std::unique_ptr<GVButtonCell> cell, QWidget* parent) : QAbstractButton(parent), m_cell(std::move(cell))
{
    pInitialize();
}

GVButton::~GVButton() = default;

void GVButton::pInitialize()
{
    // The cell may come from a subclass whose constructor has already set its flags, so the
    // checkable state is taken from it here and not assumed.
    m_cell->darkMode = IsAppDarkAppearance();
    setFocusPolicy(Qt::StrongFocus);
    pUpdateCheckable();
    connect(&CHSNotificationCenter::defaultCenter(), &CHSNotificationCenter::appEffectiveAppearanceDidChange, this,
            &GVButton::appEffectiveAppearanceDidChange);
}

void GVButton::pUpdateCheckable()
{
    // Either style needs a checked state. Qt ignores setChecked on a button that is not checkable,
    // so the style has to be set before the state.
    setCheckable(m_cell->onAndOff || m_cell->radioStyle);
}

void GVButton::appEffectiveAppearanceDidChange(bool dark)
{
    m_cell->darkMode = dark;
    update();
}

void GVButton::setIconType(uint64_t type)
{
    m_cell->iconType = type;
    // The size hint comes from the cell, so the layout must ask for it again.
    updateGeometry();
    update();
}

void GVButton::setTypeMask(uint64_t mask)
{
    m_cell->typeMask = mask;
    update();
}

void GVButton::setRadioStyle(bool radio)
{
    m_cell->radioStyle = radio;
    pUpdateCheckable();
}

void GVButton::setOnAndOff(bool onAndOff)
{
    m_cell->onAndOff = onAndOff;
    pUpdateCheckable();
    update();
}

void GVButton::setBordered(bool bordered)
{
    m_cell->bordered = bordered;
    update();
}

void GVButton::setTitle(const QString& title)
{
    m_cell->title = title;
    setText(title); // for shortcuts and accessibility
    updateGeometry();
    update();
}

void GVButton::setAlternateTitle(const QString& title)
{
    m_cell->alternateTitle = title;
    update();
}

void GVButton::setImage(const QPixmap& image)
{
    m_cell->image = image;
    updateGeometry();
    update();
}

void GVButton::setAlternateImage(const QPixmap& image)
{
    m_cell->alternateImage = image;
    update();
}

void GVButton::setHighlightedImage(const QPixmap& image)
{
    m_cell->highlightedImage = image;
    update();
}

void GVButton::setHighlightedAlternateImage(const QPixmap& image)
{
    m_cell->highlightedAlternateImage = image;
    update();
}

QSize GVButton::sizeHint() const
{
    return m_cell->sizeHint(this);
}

void GVButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_cell->drawWithFrame(painter, QRectF(rect()), this);
}

void GVButton::mousePressEvent(QMouseEvent* event)
{
    // A press on the chosen radio button stops here, before Qt can start a click that would
    // uncheck it. Accepting the event keeps it from going on to the parent.
    if (m_cell->radioStyle && isChecked()) {
        event->accept();
        return;
    }
    QAbstractButton::mousePressEvent(event);
}

void GVButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        if (!(m_cell->radioStyle && isChecked()))
            click();
        // Tested after the click, because a handler of the click may have disabled the button.
        if (isEnabled())
            setFocus(Qt::OtherFocusReason);
        update();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void GVButton::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        event->accept(); // the press already clicked
        return;
    }
    QAbstractButton::keyReleaseEvent(event);
}

bool GVButton::event(QEvent* event)
{
    // The grays follow the window becoming active or not, which Qt redraws
    // by itself only when the palette differs between the two.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        update();
    return QAbstractButton::event(event);
}

void GVButton::changeEvent(QEvent* event)
{
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        // Asks for the window's own answer first, so a window with an isDarkMode property keeps
        // its look when the palette changes.
        m_cell->darkMode = isDarkMode(this);
        update();
    }
}
