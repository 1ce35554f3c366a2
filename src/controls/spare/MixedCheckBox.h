#pragma once

#include <QCheckBox>

namespace chronoscribe {

// A checkbox that can show the mixed state (several differing values) but
// that clicking only turns on and off: mixed goes to off, off to on, on to off.
class MixedCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit MixedCheckBox(const QString& text = {}, QWidget* parent = nullptr);

    // The state after a click, for any state.
    static Qt::CheckState nextState(Qt::CheckState state);

protected:
    void nextCheckState() override;
};

} // namespace chronoscribe
