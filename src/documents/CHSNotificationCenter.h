#pragma once

#include <QObject>

class CHSImageFile;

// The application's notifications, one signal each. Senders and receivers do
// not know one another; every window connects to the shared instance.
class CHSNotificationCenter : public QObject {
    Q_OBJECT
public:
    static CHSNotificationCenter& defaultCenter();

signals:
    // A document window became main, or the main or last one closed (null).
    void documentDidChange(QObject* document);
    // The photo to follow in the information and preview windows, or null.
    void imageFileDidChange(CHSImageFile* imageFile);
    void imageFileDidSave(CHSImageFile* imageFile);
    void listSizeDidChange();
    void appEffectiveAppearanceDidChange(bool dark);
    // A date picker's field took a new value (the picker is the object).
    void datePikerValueDidChange(QObject* picker);
};
