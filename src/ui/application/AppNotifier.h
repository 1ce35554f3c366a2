#pragma once

#include <QObject>

namespace chronoscribe {

class ImageFile;

// The application's notifications, one signal each. Senders and receivers do
// not know one another; every window connects to the shared instance.
class AppNotifier : public QObject {
    Q_OBJECT
public:
    static AppNotifier& defaultCenter();

signals:
    // A document window became main, or the main or last one closed (null).
    void documentDidChange(QObject* document);
    // A document window is closing; the windows that follow it let go of it.
    void documentWillClose(QObject* document);
    // The photo to follow in the information and preview windows, or null.
    void imageFileDidChange(ImageFile* imageFile);
    void imageFileDidSave(ImageFile* imageFile);
    // The dates a photo waits to get at the save changed (an edit, an undo).
    void imageFileDidEdit(ImageFile* imageFile);
    void listSizeDidChange();
    void appEffectiveAppearanceDidChange(bool dark);
};

} // namespace chronoscribe
