/*
 * Connects Qt's button behaviour with a BezelButtonPainter that holds the look and does the
 * drawing. The setters write into that cell and then ask for a repaint, a new layout or both,
 * while the checked and pressed states stay in QAbstractButton, where the cell reads them back
 * during paintEvent(). Mouse and key handling is changed so that a radio button that is on stays
 * on and the space key acts on the press.
 */
#include "controls/BezelButton.h"

#include "controls/Appearance.h"

#include <QKeyEvent>
#include <QPainter>

namespace chronoscribe {

BezelButton::BezelButton(QWidget* parent) : BezelButton(std::make_unique<BezelButtonPainter>(), parent)
{
}

// The button owns the cell from here on. It must not be null, since initialize() already uses it.
BezelButton::BezelButton(std::unique_ptr<BezelButtonPainter> cell, QWidget* parent)
    : QAbstractButton(parent), m_cell(std::move(cell))
{
    initialize();
}

BezelButton::~BezelButton() = default;

void BezelButton::initialize()
{
    m_cell->darkMode = isAppDarkAppearance();
    setFocusPolicy(Qt::StrongFocus);
    updateCheckable();
}

void BezelButton::updateCheckable()
{
    // Both styles need the checked state that QAbstractButton keeps only for checkable buttons, so
    // this must run after either flag changes.
    setCheckable(m_cell->onAndOff || m_cell->radioStyle);
}

void BezelButton::setIconType(uint64_t type)
{
    m_cell->iconType = type;
    updateGeometry();
    update();
}

void BezelButton::setTypeMask(uint64_t mask)
{
    m_cell->typeMask = mask;
    update();
}

void BezelButton::setRadioStyle(bool radio)
{
    m_cell->radioStyle = radio;
    updateCheckable();
}

void BezelButton::setOnAndOff(bool onAndOff)
{
    m_cell->onAndOff = onAndOff;
    updateCheckable();
    update();
}

void BezelButton::setBordered(bool bordered)
{
    m_cell->bordered = bordered;
    update();
}

void BezelButton::setTitle(const QString& title)
{
    m_cell->title = title;
    setText(title); // for shortcuts and accessibility
    // The size hint depends on the title, so the layout has to ask for it again before the repaint
    // is enough.
    updateGeometry();
    update();
}

void BezelButton::setAlternateTitle(const QString& title)
{
    m_cell->alternateTitle = title;
    update();
}

void BezelButton::setImage(const QPixmap& image)
{
    m_cell->image = image;
    updateGeometry();
    update();
}

void BezelButton::setAlternateImage(const QPixmap& image)
{
    // BezelButtonPainter::sizeHint() measures only the plain image, so this one needs no new
    // layout.
    m_cell->alternateImage = image;
    update();
}

void BezelButton::setHighlightedImage(const QPixmap& image)
{
    m_cell->highlightedImage = image;
    update();
}

void BezelButton::setHighlightedAlternateImage(const QPixmap& image)
{
    m_cell->highlightedAlternateImage = image;
    update();
}

QSize BezelButton::sizeHint() const
{
    return m_cell->sizeHint(this);
}

void BezelButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_cell->drawWithFrame(painter, QRectF(rect()), this);
}

void BezelButton::mousePressEvent(QMouseEvent* event)
{
    // Swallowing the press keeps the button from going down, so the release that follows cannot
    // toggle it off.
    if (m_cell->radioStyle && isChecked()) {
        event->accept();
        return;
    }
    QAbstractButton::mousePressEvent(event);
}

void BezelButton::keyPressEvent(QKeyEvent* event)
{
    // Auto-repeat is excluded so that holding the key clicks once.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        if (!(m_cell->radioStyle && isChecked()))
            click();
        // The click may have run a handler that disabled the button, so this is asked afterwards.
        if (isEnabled())
            setFocus(Qt::OtherFocusReason);
        update();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void BezelButton::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        event->accept(); // the press already clicked
        return;
    }
    QAbstractButton::keyReleaseEvent(event);
}

bool BezelButton::event(QEvent* event)
{
    // The grays follow the window becoming active or not, which Qt redraws
    // by itself only when the palette differs between the two.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        update();
    return QAbstractButton::event(event);
}

void BezelButton::changeEvent(QEvent* event)
{
    QAbstractButton::changeEvent(event);
    // The desktop's colour scheme reaches the widgets as a new palette.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) {
        // Asks the window this time, whose "isDarkMode" property takes precedence over the
        // application palette used at construction.
        m_cell->darkMode = isDarkMode(this);
        update();
    }
}

} // namespace chronoscribe
