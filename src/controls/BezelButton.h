#pragma once

#include "controls/BezelButtonPainter.h"

#include <QAbstractButton>

#include <memory>

namespace chronoscribe {

// A custom-drawn push button for button bars: its bezel can be rounded at
// either end (typeMask) so that buttons join into one bar, it can show a
// built-in plus or minus sign (iconType) or images with pressed variants, it
// can behave as a radio button or an on/off button, and the space key
// presses it. It follows the light and dark appearance.
class BezelButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit BezelButton(QWidget* parent = nullptr);
    BezelButton(std::unique_ptr<BezelButtonPainter> cell, QWidget* parent = nullptr);
    ~BezelButton() override;

    BezelButtonPainter& cell() const { return *m_cell; }

    uint64_t iconType() const { return m_cell->iconType; }
    void setIconType(uint64_t type);
    uint64_t typeMask() const { return m_cell->typeMask; }
    void setTypeMask(uint64_t mask);
    bool radioStyle() const { return m_cell->radioStyle; }
    void setRadioStyle(bool radio);
    bool onAndOff() const { return m_cell->onAndOff; }
    void setOnAndOff(bool onAndOff);
    void setBordered(bool bordered);
    void setTitle(const QString& title);
    void setAlternateTitle(const QString& title);
    void setImage(const QPixmap& image);
    void setAlternateImage(const QPixmap& image);
    QPixmap highlightedImage() const { return m_cell->highlightedImage; }
    void setHighlightedImage(const QPixmap& image);
    QPixmap highlightedAlternateImage() const { return m_cell->highlightedAlternateImage; }
    void setHighlightedAlternateImage(const QPixmap& image);

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void initialize();
    void updateCheckable();

    std::unique_ptr<BezelButtonPainter> m_cell;
};

} // namespace chronoscribe
