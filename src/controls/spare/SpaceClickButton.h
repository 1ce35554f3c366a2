#pragma once

#include <QPushButton>

namespace chronoscribe {

// A push button that the space key clicks at once (on the press, not the
// release), optionally taking the keyboard focus afterwards. A fully
// transparent button takes no focus.
class SpaceClickButton : public QPushButton {
    Q_OBJECT
public:
    explicit SpaceClickButton(const QString& text = {}, QWidget* parent = nullptr);

    bool firstResponderAfterClick() const { return m_firstResponderAfterClick; }
    void setFirstResponderAfterClick(bool take) { m_firstResponderAfterClick = take; }
    qreal alphaValue() const { return m_alpha; }
    void setAlphaValue(qreal alpha);
    bool acceptsFirstResponder() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    bool m_firstResponderAfterClick = false;
    qreal m_alpha = 1.0;
    Qt::FocusPolicy m_focusPolicy;
};

} // namespace chronoscribe
