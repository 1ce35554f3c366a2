#pragma once

// What the window tests share: photos with known dates written to a temporary
// folder, a fresh application delegate per test, waiting for the event loop,
// and answering modal dialogs by clicking their buttons as a user would.

#include "CHSAppDelegate.h"
#include "CHSDocumentController.h"
#include "CHSMultiFileDoc.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

// A JPEG whose three dates are the given texts; an empty text leaves that entry out.
QByteArray testPhotoWithDates(const QString& original, const QString& digitized, const QString& edited);
QString writeTestPhoto(const QString& dir, const QString& relativePath, const QString& original,
                       const QString& digitized = {}, const QString& edited = {});

// Makes a file read-only while it lives, as a user would: by its mode for an
// ordinary user, by the immutable flag for root, whom no mode stops. Made
// writable again at the end, so that its folder can be removed.
class CHSReadOnlyFile {
public:
    explicit CHSReadOnlyFile(QString path);
    ~CHSReadOnlyFile();
    CHSReadOnlyFile(const CHSReadOnlyFile&) = delete;
    CHSReadOnlyFile& operator=(const CHSReadOnlyFile&) = delete;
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
constexpr int CHSTestPatience = 60000;

// Runs the event loop until the condition holds or the time is up.
bool waitUntil(const std::function<bool()>& condition, int timeoutMilliseconds = CHSTestPatience);

// Clicks the button with the given text in the next modal dialog that shows
// (an alert, a question or a sheet) and records what the dialog said.
class CHSModalAnswer {
public:
    explicit CHSModalAnswer(QString buttonText, int timeoutMilliseconds = CHSTestPatience);
    ~CHSModalAnswer();
    bool answered() const { return *m_answered; }
    const QString& text() const { return *m_text; }
    const QString& informativeText() const { return *m_informativeText; }
    const QStringList& listedPaths() const { return *m_listedPaths; }

private:
    std::shared_ptr<bool> m_answered = std::make_shared<bool>(false);
    std::shared_ptr<QString> m_text = std::make_shared<QString>();
    std::shared_ptr<QString> m_informativeText = std::make_shared<QString>();
    std::shared_ptr<QStringList> m_listedPaths = std::make_shared<QStringList>();
    std::shared_ptr<bool> m_stop = std::make_shared<bool>(false);
};

class UITest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    CHSDocumentController& controller() { return m_delegate->documentController(); }
    CHSAppDelegate& delegate() { return *m_delegate; }
    QString dir() const { return m_dir.path(); }

    // Opens the paths as a panel request and waits for the window.
    CHSMultiFileDoc* openAndWait(const QStringList& paths, bool dropped = false);
    CHSMultiFileDoc* lastMultiFileDoc() const;
    // The item of the photo at the path.
    std::shared_ptr<CHSFileItemDoc> itemAt(CHSMultiFileDoc* document, const QString& path) const;
    // Types into a panel field as a user would: select all, then the text.
    void typeInto(class QLineEdit* field, const QString& text);

    std::unique_ptr<CHSAppDelegate> m_delegate;
    QTemporaryDir m_dir;
    int m_questionsAsked = 0;
    int m_questionAnswer = 0;
};
