/*
 * Finds out by a runtime cast whether the pop-up can be mixed, and forwards the call if so. The
 * setters run on the calling thread; only isMixed crosses threads.
 */
#include "controls/spare/ComboBoxMixing.h"

#include "controls/spare/MixableComboBox.h"

#include <QMetaObject>
#include <QThread>

namespace chronoscribe {

namespace ComboBoxMixing {

void setMixed(QComboBox* popUp, bool mixed)
{
    if (auto* cell = qobject_cast<MixableComboBox*>(popUp))
        cell->setMixed(mixed);
}

bool isMixed(QComboBox* popUp)
{
    auto* cell = qobject_cast<MixableComboBox*>(popUp);
    if (!cell)
        return false;
    // A blocking queued call to the current thread would deadlock, so this case is answered
    // directly.
    if (QThread::currentThread() == cell->thread())
        return cell->isMixed();
    bool mixed = false;
    // The reference to the local stays valid because the call returns only after the lambda has
    // run.
    QMetaObject::invokeMethod(
        cell, [cell, &mixed] { mixed = cell->isMixed(); }, Qt::BlockingQueuedConnection);
    return mixed;
}

void setMixedTitle(QComboBox* popUp, const QString& title)
{
    if (auto* cell = qobject_cast<MixableComboBox*>(popUp))
        cell->setMixedTitle(title);
}

}

} // namespace chronoscribe
