#pragma once

// The one-photo window's tests open photos in windows of their own, one at
// a time or several, and reach the window's menu and date pickers.

#include "UITestSupport.h"

#include "controls/DatePicker.h"
#include "TestDatedPhotos.h"
#include "ui/application/MainMenu.h"
#include "ui/singlephoto/SinglePhotoWindow.h"

#include <QTest>

namespace chronoscribe {

class SingleFileDocTest : public UITest {
protected:
    // Opens one photo, which gets a window of its own, and waits for it.
    SinglePhotoWindow* openSingle(const QStringList& paths, int expectedWindows = 1)
    {
        QList<SinglePhotoWindow*> opened;
        const auto connection = QObject::connect(&controller(), &DocumentController::singleFileDocumentDidOpen,
                                                 [&opened](SinglePhotoWindow* document) { opened << document; });
        controller().openFiles(paths, false);
        waitUntil([&] { return opened.size() >= expectedWindows; });
        QObject::disconnect(connection);
        m_opened = opened;
        if (opened.isEmpty())
            return nullptr;
        SinglePhotoWindow* document = opened.last();
        document->window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(document->window(), 2000)) << "the window did not become active";
        return document;
    }
    SinglePhotoWindow* openSingle(const QString& path) { return openSingle(QStringList{path}); }

    QAction* menuAction(SinglePhotoWindow* document, QAction* MenuActions::*command)
    {
        auto* menu = document->window()->findChild<MainMenu*>();
        QAction* action = menu->actions().*command;
        menu->update();
        return action;
    }

    static QString shown(DatePicker* picker) { return picker->dateTimeString(); }
    static QByteArray bytesOf(const QString& path) { return testReadFile(path); }

    QList<SinglePhotoWindow*> m_opened;
};

} // namespace chronoscribe
