#pragma once

#include <QString>

class QComboBox;

namespace chronoscribe {

// The mixed state offered on any pop-up: it takes effect only on a
// MixableComboBox, and a plain pop-up is left alone (not even redrawn).
namespace ComboBoxMixing {
void setMixed(QComboBox* popUp, bool mixed);
// False for a plain pop-up. Safe from any thread: asked from another one, the
// answer is fetched from the main thread, which this call waits for.
bool isMixed(QComboBox* popUp);
void setMixedTitle(QComboBox* popUp, const QString& title);
}

} // namespace chronoscribe
