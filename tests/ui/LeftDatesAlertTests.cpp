// A save that leaves dates behind (here an XMP packet cut short, whose dates
// cannot follow) tells which dates of which photos, in a box that stays
// within the screen: the first few in it, every one in its detail.

#include "SingleFileDocTest.h"
#include "TestPhotoBuilder.h"

#include "controls/DatePickerField.h"
#include "library/PhotoItem.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

using namespace chronoscribe;

namespace {
class LeftDatesAlertTest : public SingleFileDocTest {
protected:
    // A photo whose XMP packet is cut short; its byte offset in *at.
    QString brokenPhoto(const QString& name, qsizetype* at = nullptr)
    {
        // The packet ends inside the value of the xmp namespace attribute, with the quote, the tag
        // and both outer elements still open, so no XML parser can read it as a whole.
        const QByteArray packet = "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/"
                                  "02/22-rdf-syntax-ns#'><rdf:Description xmlns:xmp='http://ns.ad";
        TestTiffBuilder b;
        b.exif.push_back(b.ascii(0x9003, "2008:05:30 15:56:01"));
        // Two APP1 segments: an Exif one whose date can be changed, and the XMP one. The length 29
        // is given because the XMP signature is 28 characters and a closing NUL, which a plain
        // conversion from the literal would drop.
        const QByteArray jpeg = testJPEGWithSegments(
            {{0xE1, testExifPayload(b.build())}, {0xE1, QByteArray("http://ns.adobe.com/xap/1.0/", 29) + packet}});
        // The search is for the packet itself, so the offset lies behind the signature, which is
        // the position the alert quotes.
        if (at)
            *at = jpeg.indexOf(packet);
        return testWriteFile(dir(), name, jpeg);
    }
};

TEST_F(LeftDatesAlertTest, TheMultiPhotoWindowsSaveNamesEveryDateLeftAndListsTheLongListInTheDetail)
{
    QStringList paths;
    qsizetype at = 0;
    // The seven files have the same bytes, so the offset written over in each round holds for all
    // of them.
    for (int i = 0; i < 7; ++i)
        paths << brokenPhoto(QStringLiteral("p%1.jpg").arg(i), &at);
    MultiPhotoWindow* document = openAndWait(paths);
    ASSERT_NE(document, nullptr);
    typeInto(control<QLineEdit>(document, "hourField"), "1");
    QTest::mouseClick(control<QPushButton>(document, "applyButton"), Qt::LeftButton);
    // Put in place before the save, since the box opens while the save runs and something has to
    // press its button.
    ModalAnswer ok("OK");
    QSignalSpy finished(document, &MultiPhotoWindow::didFinishSaving);
    document->saveFileAll({.all = true});
    ASSERT_TRUE(waitUntil([&] { return !finished.isEmpty(); }));
    ASSERT_TRUE(ok.answered()) << "the save told of the dates it left";
    EXPECT_EQ(ok.icon(), int(QMessageBox::Warning));
    EXPECT_EQ(ok.text(), "7 dates could not follow the change and were left as they are.");
    const QString line = QStringLiteral("%1: XMP packet at byte %2 left as it is (it does not parse)");
    EXPECT_TRUE(ok.informativeText().contains(line.arg(paths[0]).arg(at))) << qPrintable(ok.informativeText());
    // Seven dates were left and five are listed in the box, so the rest is 7 - 5 = 2, and the last
    // path must be missing from the text.
    EXPECT_TRUE(ok.informativeText().contains("2 more")) << qPrintable(ok.informativeText());
    EXPECT_FALSE(ok.informativeText().contains(paths[6]));
    for (const QString& path : paths) {
        EXPECT_TRUE(ok.detailedText().contains(line.arg(path).arg(at))) << qPrintable(path);
        // Exif keeps dates as plain ASCII, so the raw bytes can be searched: 15:56:01 moved
        // forward by one hour is 16:56:01.
        EXPECT_TRUE(testReadFile(path).contains("2008:05:30 16:56:01")) << "the Exif date was saved";
    }

    // A save that leaves nothing says nothing more.
    const QString good = writeTestPhoto(dir(), "good.jpg", "2008:05:30 15:56:01");
    ModalAnswer none("OK", 500);
    MultiPhotoWindow* other = openAndWait({good});
    ASSERT_NE(other, nullptr);
    typeInto(control<QLineEdit>(other, "hourField"), "1");
    QTest::mouseClick(control<QPushButton>(other, "applyButton"), Qt::LeftButton);
    QSignalSpy saved(other, &MultiPhotoWindow::didFinishSaving);
    other->saveFileAll({.all = true});
    ASSERT_TRUE(waitUntil([&] { return !saved.isEmpty(); }));
    EXPECT_FALSE(none.answered());
}

TEST_F(LeftDatesAlertTest, TheOnePhotoWindowsSaveNamesTheDateItLeft)
{
    qsizetype at = 0;
    const QString path = brokenPhoto("one.jpg", &at);
    SinglePhotoWindow* document = openSingle(path);
    ASSERT_NE(document, nullptr);
    DatePickerField* hour = document->picker(Dates::Original)->hourField();
    hour->setFocus();
    // One step up in the hour field turns 15 into 16, the single change that the save has to
    // write.
    QTest::keyClick(hour, Qt::Key_Up);
    ModalAnswer ok("OK");
    // This save reports by its return value, and the box has been answered by then, so no signal
    // is waited for as in the window of several photos.
    ASSERT_TRUE(document->saveFileAll({}));
    ASSERT_TRUE(ok.answered());
    EXPECT_EQ(ok.text(), "1 date could not follow the change and was left as it is.");
    EXPECT_TRUE(ok.informativeText().contains(
        QStringLiteral("%1: XMP packet at byte %2 left as it is (it does not parse)").arg(path).arg(at)))
        << qPrintable(ok.informativeText());
    EXPECT_TRUE(ok.detailedText().isEmpty()) << "one line needs no detail";
    EXPECT_TRUE(testReadFile(path).contains("2008:05:30 16:56:01"));
}
} // namespace
