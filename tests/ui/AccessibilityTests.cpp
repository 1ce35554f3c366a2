/*
 * Checks what assistive tools are told about the one-photo window, the photo table and the day
 * calculator. Each test opens its window, asks Qt for the accessible interface of a control or
 * cell, and compares role, name and value with a table of expected ones. Some tests also act
 * through the interface and then look at the control itself, so that both directions are covered.
 * The photos are real files written into the test's folder before the window opens.
 */
#include "UITestSupport.h"

#include "controls/BezelButton.h"
#include "controls/DatePicker.h"
#include "controls/DatePickerField.h"
#include "controls/DatePickerStepper.h"
#include "controls/DayPicker.h"
#include "ui/daycalculator/DayCalculatorWindow.h"
#include "ui/multiphoto/PhotoTableModel.h"
#include "ui/multiphoto/PhotoTableView.h"
#include "ui/singlephoto/SinglePhotoWindow.h"

#include <QAccessible>
#include <QFileInfo>
#include <QSpinBox>
#include <QTest>

using namespace chronoscribe;

namespace {
// What an assistive tool learns of a control or cell.
struct Seen {
    QAccessible::Role role;
    QString name;
    QString value;
};

// A missing interface is recorded as a failure, with the control's class, and null is given back.
// seen() accepts that null, so a table of cases goes on to its next row.
QAccessibleInterface* accessible(QObject* object)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(face, nullptr) << object->metaObject()->className();
    return face;
}

Seen seen(QAccessibleInterface* face)
{
    if (!face)
        return {QAccessible::NoRole, {}, {}};
    return {face->role(), face->text(QAccessible::Name), face->text(QAccessible::Value)};
}

// The trace names the control in a failure message, as the comparisons below are the same lines
// for every case.
void expectSeen(const Seen& actual, const Seen& expected, const char* what)
{
    SCOPED_TRACE(what);
    EXPECT_EQ(actual.role, expected.role);
    EXPECT_EQ(actual.name, expected.name);
    EXPECT_EQ(actual.value, expected.value);
}

class AccessibilityTest : public UITest {
protected:
    // Opens one photo and gives its window, or null if none has been announced when the wait ends;
    // the tests assert on that before using it.
    SinglePhotoWindow* openSingle(const QString& path)
    {
        SinglePhotoWindow* opened = nullptr;
        // Connected before the files are opened, so that a signal sent during that call is not
        // missed.
        const auto connection = QObject::connect(&controller(), &DocumentController::singleFileDocumentDidOpen,
                                                 [&opened](SinglePhotoWindow* document) { opened = document; });
        controller().openFiles({path}, false);
        waitUntil([&] { return opened != nullptr; });
        // The slot writes to a local variable, so it must not outlive this function.
        QObject::disconnect(connection);
        return opened;
    }
};

// Every control of the one-photo window's dates names the date it belongs
// to, says what it is and gives its value; a date the photo lacks shows the
// time of its file, to be typed over.
TEST_F(AccessibilityTest, TheDateControlsOfTheOnePhotoWindowAreNamedWithTheirValues)
{
    // The empty text leaves out the digitized date; its picker is the one expected to show the
    // file's time.
    const QString path = writeTestPhoto(dir(), "one.jpg", "2020:05:06 07:08:09", "", "2021:01:02 03:04:05");
    // Formatted as the pickers show a date, so that the two texts can be compared directly.
    const QString fileTime = QFileInfo(path).lastModified().toString(QStringLiteral("yyyy:MM:dd HH:mm:ss"));
    SinglePhotoWindow* document = openSingle(path);
    ASSERT_NE(document, nullptr);
    DatePicker* original = document->picker(Dates::Original);
    DatePicker* edited = document->picker(Dates::Edited);
    struct Case {
        QObject* control;
        Seen expected;
    } const cases[] = {
        {original, {QAccessible::Grouping, "Date Time Original", "2020:05:06 07:08:09"}},
        {original->yearField(), {QAccessible::EditableText, "Year of Date Time Original", "2020"}},
        {original->monthField(), {QAccessible::EditableText, "Month of Date Time Original", "05"}},
        {original->secondField(), {QAccessible::EditableText, "Second of Date Time Original", "09"}},
        {original->stepper(), {QAccessible::SpinBox, "Stepper of Date Time Original", "2020"}},
        {document->picker(Dates::Digitized), {QAccessible::Grouping, "Date Time Digitized", fileTime}},
        {edited, {QAccessible::Grouping, "Date Time Edited", "2021:01:02 03:04:05"}},
        {edited->hourField(), {QAccessible::EditableText, "Hour of Date Time Edited", "03"}},
        {control<BezelButton>(document, "linkButton"), {QAccessible::CheckBox, "Link all dates and times", ""}},
    };
    // Values are compared as shown, with their leading zeros: the month is "05", not "5". The
    // stepper gives the year here because no field is being edited.
    for (const Case& c : cases)
        expectSeen(seen(accessible(c.control)), c.expected, qPrintable(c.expected.name));
    // The picker without a date of its own must still take input.
    EXPECT_FALSE(accessible(document->picker(Dates::Digitized))->state().disabled);
}

// The stepper's actions step the field it goes to, as a click would: the year
// from elsewhere, the field being edited otherwise. Its value follows.
TEST_F(AccessibilityTest, TheStepperIncreasesAndDecreasesThroughItsActions)
{
    SinglePhotoWindow* document = openSingle(writeTestPhoto(dir(), "step.jpg", "2020:05:06 07:08:09"));
    ASSERT_NE(document, nullptr);
    // A field only gets the keyboard focus in an active window, and the stepper's choice of field
    // depends on that focus.
    document->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(document->window(), 2000));
    DatePicker* picker = document->picker(Dates::Original);
    QAccessibleInterface* stepper = accessible(picker->stepper());
    QAccessibleActionInterface* actions = stepper->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::increaseAction()));
    EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::decreaseAction()));

    // No field has been given the focus yet, so the year goes from 2020 to 2021.
    actions->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(picker->shownText(), "2021:05:06 07:08:09");
    EXPECT_EQ(stepper->text(QAccessible::Value), "2021");

    // Moving the focus alone changes the value the stepper reports, from the year to the minute.
    picker->minuteField()->setFocus();
    EXPECT_EQ(stepper->text(QAccessible::Value), "08");
    // Two steps take the minute from 08 to 06 and leave the other fields as they were.
    actions->doAction(QAccessibleActionInterface::decreaseAction());
    actions->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(picker->shownText(), "2021:05:06 07:06:09");
    EXPECT_EQ(stepper->text(QAccessible::Value), "06");
    EXPECT_TRUE(document->hasEditedFile());

    // As a spin button: the field's number and bounds; a number set is typed in.
    QAccessibleValueInterface* value = stepper->valueInterface();
    ASSERT_NE(value, nullptr);
    // The number is a plain 6, while the text above is "06"; the bounds 0 and 59 are those of the
    // minute, the field with the focus.
    EXPECT_EQ(value->currentValue().toInt(), 6);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_EQ(value->maximumValue().toInt(), 59);
    value->setCurrentValue(30);
    EXPECT_EQ(picker->shownText(), "2021:05:06 07:30:09");
    // 75 is above 59 and must be ignored: the minute stays 30, neither cut to 59 nor carried over
    // into the hour.
    value->setCurrentValue(75);
    EXPECT_EQ(picker->shownText(), "2021:05:06 07:30:09") << "beyond the field's bounds";
    EXPECT_EQ(document->engine().currentDates()[Dates::Original]->millis(), picker->dateValue()->millis())
        << "the window took the change";
}

// The link button is a check box whose checked state is whether the dates
// are linked; its toggle action links and unlinks them.
TEST_F(AccessibilityTest, TheLinkButtonSaysWhetherTheDatesAreLinked)
{
    SinglePhotoWindow* document = openSingle(writeTestPhoto(dir(), "link.jpg", "2020:05:06 07:08:09"));
    ASSERT_NE(document, nullptr);
    auto* button = control<BezelButton>(document, "linkButton");
    QAccessibleInterface* link = accessible(button);
    EXPECT_TRUE(link->state().checkable);
    // Read rather than assumed, so the test holds whether the dates start linked or not.
    const bool linked = button->isChecked();
    // The state's members are one-bit numbers, turned into bool to compare with the button's
    // answer.
    EXPECT_EQ(bool(link->state().checked), linked);
    ASSERT_NE(link->actionInterface(), nullptr);
    // Goes through the interface, not the button, to show that the action reaches it; the state is
    // then asked for again.
    link->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(button->isChecked(), !linked);
    EXPECT_EQ(bool(link->state().checked), !linked);
}

// The cells of the photo table drawn without text (the thumbnail, the Edit
// check box, the Changed mark) report what they show; a read-only photo's
// name says so.
TEST_F(AccessibilityTest, TheCellsOfThePhotoTableReportTheirMarks)
{
    writeTestPhoto(dir(), "t/a.jpg", "2020:05:06 07:08:09");
    const QString locked = writeTestPhoto(dir(), "t/b.jpg", "2020:05:07 07:08:09");
    // Made before the window opens, so that the photo is already read-only when it is loaded, and
    // kept until the end of the test.
    const ReadOnlyFile readOnly(locked);
    MultiPhotoWindow* document = openAndWait({dir() + "/t"});
    ASSERT_NE(document, nullptr);
    QAccessibleTableInterface* table = accessible(document->tableView())->tableInterface();
    ASSERT_NE(table, nullptr);
    // The row of a.jpg is looked up, so the test does not depend on the order of the photos. With
    // two rows, the other one is 1 - a.
    const int a = document->itemDocuments()[0]->filePath().endsWith("a.jpg") ? 0 : 1;
    // Fetches the cell anew at each use instead of keeping an interface across changes of the
    // table.
    auto cell = [table](int row, int column) { return table->cellAt(row, column); };
    struct Case {
        int column;
        Seen expected;
    } const cases[] = {
        {PhotoTableModel::Thumbnail, {QAccessible::Cell, "Thumbnail of a.jpg", ""}},
        {PhotoTableModel::Edit, {QAccessible::Cell, "Edit", ""}},
        {PhotoTableModel::Edited, {QAccessible::Cell, "No unsaved changes", ""}},
        {PhotoTableModel::FileName, {QAccessible::Cell, "a.jpg", ""}},
        {PhotoTableModel::DateTimeOriginal, {QAccessible::Cell, "2020:05:06 07:08:09", ""}},
        {PhotoTableModel::DateTimeDigitized, {QAccessible::Cell, "No Date-Time", ""}},
    };
    for (const Case& c : cases)
        expectSeen(seen(cell(a, c.column)), c.expected, qPrintable(c.expected.name));
    // The Edit cell has no value text, so its check mark can only be learned from its state.
    EXPECT_TRUE(cell(a, PhotoTableModel::Edit)->state().checkable);
    EXPECT_TRUE(cell(a, PhotoTableModel::Edit)->state().checked);
    // The description is expected only if the file did become read-only; the other checks run
    // either way.
    if (readOnly.isReadOnly()) {
        EXPECT_EQ(cell(1 - a, PhotoTableModel::FileName)->text(QAccessible::Description),
                  "Read-only: its dates cannot be saved.");
    }
    EXPECT_EQ(cell(a, PhotoTableModel::FileName)->text(QAccessible::Description), "");

    // The item is changed directly, not through the model. The signal sent by hand, with empty
    // indexes, announces the change to the view before the cell is read again.
    PhotoItem& item = *document->itemDocuments()[size_t(a)];
    item.setEdit(false);
    document->tableView()->model()->dataChanged({}, {});
    EXPECT_FALSE(cell(a, PhotoTableModel::Edit)->state().checked);
}

// Sets From to a fixed day and leaves To as it opens. Here the fields are spin boxes and show
// numbers without leading zeros, so 4 July 2024 reads "2024-7-4"; in the one-photo window they are
// text fields.
TEST_F(AccessibilityTest, TheDayPickersOfTheCalculatorAreNamedWithTheirDays)
{
    DayCalculatorWindow& calculator = delegate().dayCalculator();
    calculator.fromPicker()->setDateValue(*Date::fromFields(2024, 7, 4, ZoneOffset::gmt()));
    struct Case {
        QObject* control;
        Seen expected;
    } const cases[] = {
        {calculator.fromPicker(), {QAccessible::Grouping, "From", "2024-7-4"}},
        {calculator.fromPicker()->yearField(), {QAccessible::SpinBox, "Year of From", "2024"}},
        {calculator.fromPicker()->dayField(), {QAccessible::SpinBox, "Day of From", "4"}},
        {calculator.toPicker()->monthField(), {QAccessible::SpinBox, "Month of To", ""}},
    };
    for (const Case& c : cases) {
        // A copy, so that a value that depends on the day of the run can be blanked while the role
        // and the name are still compared.
        Seen actual = seen(accessible(c.control));
        if (c.expected.value.isEmpty())
            actual.value.clear(); // today, whatever day that is
        expectSeen(actual, c.expected, qPrintable(c.expected.name));
    }
}
}
