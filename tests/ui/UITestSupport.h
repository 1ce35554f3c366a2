#pragma once

// What the window tests share: photos with known dates written to a temporary
// folder, a fresh application delegate per test, waiting for the event loop,
// and answering modal dialogs by clicking their buttons as a user would.

#include "TestPhotoBuilder.h"
#include "ui/application/AppController.h"
#include "ui/application/DocumentController.h"
#include "ui/application/MenuActions.h"
#include "ui/multiphoto/MultiPhotoWindow.h"

#include <QImage>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QLineEdit;

namespace chronoscribe {

// A JPEG whose three dates are the given texts; an empty text leaves that entry out.
QByteArray testPhotoWithDates(const QString& original, const QString& digitized, const QString& edited);
QString writeTestPhoto(const QString& dir, const QString& relativePath, const QString& original,
                       const QString& digitized = {}, const QString& edited = {});
// A writable copy of a photo of tests/data/jpg under the given name in dir.
QString copyOfSamplePhoto(const QString& dir, const QString& sample, const QString& name);

// The picture as a JPEG whose Exif segment holds the builder's entries and a
// DateTimeOriginal.
QByteArray testPictureWithExif(const QImage& picture, TestTiffBuilder& tiff);
// A 40 x 20 JPEG stored red on its left half and blue on its right, with the
// given Orientation entry.
QByteArray testHalvesWithOrientation(uint16_t orientation);

// Makes a file read-only while it lives, as a user would: by its mode for an
// ordinary user, by the immutable flag for root, whom no mode stops. Made
// writable again at the end, so that its folder can be removed.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(QString path);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    // False where the filesystem has no way to refuse this process a write.
    bool isReadOnly() const;

private:
    bool setImmutable(bool on) const;
    QString m_path;
    bool m_immutable = false;
};

// How long a test waits for what the windows do. Generous, because saving
// flushes every file to disk and a flush waits for whatever else the machine
// is writing at that moment; a test still ends well before ctest's limit.
constexpr int TestPatience = 60000;

// Runs the event loop until the condition holds or the time is up.
bool waitUntil(const std::function<bool()>& condition, int timeoutMilliseconds = TestPatience);

// Clicks the button with the given text in the next modal dialog that shows
// (an alert, a question or a sheet) and records what the dialog said.
class ModalAnswer {
public:
    explicit ModalAnswer(QString buttonText, int timeoutMilliseconds = TestPatience);
    ~ModalAnswer();
    bool answered() const { return *m_answered; }
    const QString& text() const { return *m_text; }
    const QString& informativeText() const { return *m_informativeText; }
    const QString& detailedText() const { return *m_detailedText; }
    const QStringList& listedPaths() const { return *m_listedPaths; }
    int icon() const { return *m_icon; } // a QMessageBox::Icon
    // The window the dialog showed over; null for none.
    const QWidget* over() const { return *m_over; }

private:
    std::shared_ptr<bool> m_answered = std::make_shared<bool>(false);
    std::shared_ptr<QString> m_text = std::make_shared<QString>();
    std::shared_ptr<QString> m_informativeText = std::make_shared<QString>();
    std::shared_ptr<QString> m_detailedText = std::make_shared<QString>();
    std::shared_ptr<QStringList> m_listedPaths = std::make_shared<QStringList>();
    std::shared_ptr<int> m_icon = std::make_shared<int>(0);
    std::shared_ptr<QPointer<QWidget>> m_over = std::make_shared<QPointer<QWidget>>();
    std::shared_ptr<bool> m_stop = std::make_shared<bool>(false);
};

// Opens File > Saved Changes… of the window and, once the dialog shows, lets
// the step act on it; the dialog is closed afterwards.
void withSavedChanges(class Document* document, const std::function<void(class SavedChangesDialog*)>& step);

class UITest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    DocumentController& controller() { return m_delegate->documentController(); }
    AppController& delegate() { return *m_delegate; }
    QString dir() const { return m_dir.path(); }

    // Opens the paths as a panel request and waits for the window.
    MultiPhotoWindow* openAndWait(const QStringList& paths, bool dropped = false);
    MultiPhotoWindow* lastMultiFileDoc() const;
    // The item of the photo at the path.
    std::shared_ptr<PhotoItem> itemAt(MultiPhotoWindow* document, const QString& path) const;
    // Types into a panel field as a user would: select all, then the text.
    void typeInto(class QLineEdit* field, const QString& text);

    std::unique_ptr<AppController> m_delegate;
    QTemporaryDir m_dir;
    int m_questionsAsked = 0;
    int m_questionAnswer = 0;
};

// A control of a window or sheet found by its object name, as the tests reach
// them; the test fails when there is none.
template <class T>
T* control(const QObject* root, const char* name)
{
    T* found = root->findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}
template <class T>
T* control(const Document* document, const char* name)
{
    return control<T>(static_cast<const QObject*>(document->window()), name);
}
// A command of the window's menus, its enabled state and text brought up to
// date as when its menu opens.
QAction* menuCommand(const Document* document, QAction* MenuActions::*which);

// Chooses a mode in the mode pop-up below root, as a click would.
void chooseActionMode(const QObject* root, ActionMode mode);

} // namespace chronoscribe
