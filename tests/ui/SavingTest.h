#pragma once

// The multi-photo window's saves: photos with one date each, a shift of one
// year applied through the panel, and the save waited for.

#include "UITestSupport.h"

#include "formats/ImageFile.h"
#include "TestDatedPhotos.h"
#include "ui/multiphoto/MultiPhotoWindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace chronoscribe {

class SavingTest : public UITest {
protected:
    // Photos with one date each, so that a one-year shift changes one span.
    QStringList writePhotos(int count)
    {
        QStringList paths;
        for (int i = 0; i < count; ++i)
            paths << writeTestPhoto(dir(), QStringLiteral("s/p%1.jpg").arg(i), "2020:05:06 07:08:09", {},
                                    "2021:01:01 00:00:00");
        return paths;
    }
    void shiftOneYear(MultiPhotoWindow* document)
    {
        control<QCheckBox>(document, "editedCheck")->setChecked(false);
        typeInto(control<QLineEdit>(document, "yearField"), "1");
        QTest::mouseClick(control<QPushButton>(document, "applyButton"), Qt::LeftButton);
    }
    static QByteArray bytesOf(const QString& path) { return testReadFile(path); }
    // The file as read anew from disk, by a fresh reader.
    static QString originalOnDisk(const QString& path)
    {
        auto photo = ImageFile::fromPath(path);
        return photo ? photo->originalDateTimeOriginalString() : QString();
    }
    static void expectOnlyTheDateChanged(const QByteArray& before, const QByteArray& after)
    {
        ASSERT_EQ(before.size(), after.size());
        int first = -1, last = -1;
        for (int i = 0; i < before.size(); ++i) {
            if (before[i] != after[i]) {
                if (first < 0)
                    first = i;
                last = i;
            }
        }
        ASSERT_GE(first, 0);
        EXPECT_LT(last - first, 19) << "only the bytes of one date differ";
    }
    bool saveAndWait(MultiPhotoWindow* document, bool all)
    {
        QSignalSpy finished(document, &MultiPhotoWindow::didFinishSaving);
        document->saveFileAll({.all = all});
        // Flushing to disk takes what the disk needs on a busy machine.
        return waitUntil([&] { return !finished.isEmpty(); }, 60000);
    }
};

} // namespace chronoscribe
