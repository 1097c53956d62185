/*
 * Clicks the main window's boxes and lists as a user would and checks which byte of the document's
 * record changes. A test builds an Editor, puts a raw byte into the record, reselects the sample
 * and works out the expected record before it clicks. Pickers run inside the click that opens
 * them, so their handler is queued with WhenOpen beforehand, while the two choice lists stay open
 * in the window and are clicked in a second step. Comparing whole records shows that nothing but
 * the intended byte moved.
 */
#include "app/MainWindow.h"
#include "app/WindowAccess.h"
#include "msp/MspRecord.h"
#include "pickers/NotePicker.h"
#include "pickers/SliderPicker.h"
#include "support/Files.h"
#include "support/PickerDriver.h"
#include "support/ScriptedDialogs.h"
#include "support/TestRegistry.h"
#include "ui/ClickLabel.h"
#include "ui/ListBox.h"
#include "ui/Twips.h"
#include "ui/ValueBox.h"

#include <QCheckBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <climits>

using namespace picker_driver;

namespace {

// Slots count from 1 in the record's arrays and rows count from 0 in List1, so slot 2 is row 1.
// Mixing the two up would check a neighbouring sample.
constexpr int Slot = 2;  // the selected sample
constexpr int SelectedIndex = Slot - 1;
// Has to lie outside every slider range: 0 and negative numbers such as FINE TUNE's -64 are real
// picks.
constexpr int NoPick = INT_MIN;  // the slider is closed without a drag

using R = msp::MspRecord;
using FieldRef = std::uint8_t &(*)(R &);

// The byte each box edits, stated here independently of the commands.
FieldRef FieldOf(const QString &box)
{
    // Each accessor returns a reference into the record it is given, so the result can be read or
    // assigned but must not outlive that record. Text33 and Text34 share one byte, as do Text35
    // and Text36, so test values for these four are whole bytes that carry both settings.
    static const QHash<QString, FieldRef> fields = {
        {"Text21", [](R &r) -> std::uint8_t & { return r.Reverb; }},
        {"Text22", [](R &r) -> std::uint8_t & { return r.Level; }},
        {"Text23", [](R &r) -> std::uint8_t & { return r.Octave; }},
        {"Text24", [](R &r) -> std::uint8_t & { return r.Effects; }},
        {"Text25", [](R &r) -> std::uint8_t & { return r.EffectAmount1; }},
        {"Text26", [](R &r) -> std::uint8_t & { return r.EffectAmount2; }},
        {"Text27", [](R &r) -> std::uint8_t & { return r.EffectAmount3; }},
        {"Text37", [](R &r) -> std::uint8_t & { return r.FineTune; }},
        {"Text15", [](R &r) -> std::uint8_t & { return r.StartKey[Slot]; }},
        {"Text16", [](R &r) -> std::uint8_t & { return r.EndKey[Slot]; }},
        {"Text17", [](R &r) -> std::uint8_t & { return r.Volume[Slot]; }},
        {"Text18", [](R &r) -> std::uint8_t & { return r.Pitch[Slot].PitchMode; }},
        {"Text19", [](R &r) -> std::uint8_t & { return r.Pitch[Slot].Key; }},
        {"Text20", [](R &r) -> std::uint8_t & { return r.Pitch[Slot].Fine; }},
        {"Text28", [](R &r) -> std::uint8_t & { return r.Attack[Slot]; }},
        {"Text29", [](R &r) -> std::uint8_t & { return r.Decay[Slot]; }},
        {"Text30", [](R &r) -> std::uint8_t & { return r.Sustain[Slot]; }},
        {"Text31", [](R &r) -> std::uint8_t & { return r.Release[Slot]; }},
        {"Text32", [](R &r) -> std::uint8_t & { return r.CutOff[Slot]; }},
        {"Text33", [](R &r) -> std::uint8_t & { return r.Dca[Slot]; }},
        {"Text34", [](R &r) -> std::uint8_t & { return r.Dca[Slot]; }},
        {"Text35", [](R &r) -> std::uint8_t & { return r.Dcf[Slot]; }},
        {"Text36", [](R &r) -> std::uint8_t & { return r.Dcf[Slot]; }},
    };
    // A name missing from the table gives a null pointer, which the callers would call at once, so
    // a new box needs its entry before a test names it.
    return fields.value(box);
}

const QStringList SampleBoxes = {"Text15", "Text16", "Text17", "Text18", "Text19", "Text20", "Text28", "Text29",
                                 "Text30", "Text31", "Text32", "Text33", "Text34", "Text35", "Text36"};

// A shown main window holding three samples with distinct bytes, the second
// one selected, and the chain that shows all three effect amounts.
struct Editor {
    // The window keeps using this object, so it is declared first: members are built in this order
    // and destroyed in reverse, and the window never outlives its dialogs.
    ScriptedDialogs dialogs;
    MainWindow form{dialogs};

    explicit Editor(int samples = 3)
    {
        msp::MspRecord record = testing_support::RecordWithSamples(samples);
        record.Effects = 8;
        // start leaves the document unmodified; the tests that expect isModified to turn true, or
        // to stay false, begin from that.
        form.document().start(record);
        form.move(0, 0);
        form.show();
        Reload();
    }

    // Shows the record as it now stands, with the second sample selected.
    void Reload()
    {
        form.RefreshView();
        Widget<ListBox>(form, "List1")->SetListIndex(SelectedIndex);
    }

    ValueBox *Box(const QString &name) const { return form.findChild<ValueBox *>(name); }
    std::uint8_t Field(const QString &box) const
    {
        msp::MspRecord record = form.document().record();
        return FieldOf(box)(record);
    }
    void SetField(const QString &box, int raw)
    {
        // Edits a copy and starts the document afresh with it, so the change itself doesn't count
        // as a modification. The window isn't refreshed here; a test calls Reload before it
        // clicks. raw is cut to 8 bits.
        msp::MspRecord record = form.document().record();
        FieldOf(box)(record) = static_cast<std::uint8_t>(raw);
        form.document().start(record);
    }
};

void ClickItem(ListBox *list, int item)
{
    // Item rectangles are in the viewport's coordinates, so the click goes to the viewport, not to
    // the list. The item has to exist.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(item)).center());
}

// Clicks `control` and says whether a popup opened (it is closed at once).
bool ClickOpensPopup(QWidget *control)
{
    bool opened = false;
    // Queued before the click because a modal popup runs its own event loop inside the click, and
    // mouseClick wouldn't return until it closes. The timer fires in that loop and shuts the
    // popup.
    QTimer::singleShot(0, [&opened] {
        if (QWidget *popup = QApplication::activeModalWidget()) {
            opened = true;
            popup->close();
        }
    });
    QTest::mouseClick(control, Qt::LeftButton);
    // With no popup the timer may not have fired yet. It runs here, while the local flag it refers
    // to still exists, and finds no modal widget.
    QCoreApplication::processEvents();
    return opened;
}

}  // namespace

// Qt Test runs each private slot as a test, once for every row of the slot with the same name and
// _data. Each run builds its own Editor, so no edit carries over.
class EditCommandsTest : public QObject {
    Q_OBJECT
private slots:

    void sliderEditStoresThePickedValue_data()
    {
        // raw is the byte before the click and stored the whole byte after it. opensAt is the text
        // in the slider as it opens, range its scale from bottom to top, and shows the text of the
        // box once the slider has closed.
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("raw");
        QTest::addColumn<QString>("opensAt");
        QTest::addColumn<QString>("range");
        QTest::addColumn<int>("pick");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shows");
        auto row = [](const char *name, const char *box, int raw, const char *opensAt, const char *range, int pick,
                      int stored, const char *shows) {
            QTest::newRow(name) << box << raw << opensAt << range << pick << stored << shows;
        };
        // These boxes work in halves of the byte. Raw 3 is 1.5 and the slider opens at 2; closing
        // it without a drag still writes its value back, so 2 * 2 = 4 is stored. A half goes to
        // the even neighbour: raw 1 is 0.5 and opens at 0, raw 7 is 3.5 and opens at 4.
        row("REVERB raw 3 opens one above its box", "Text21", 3, "2", "0..63", NoPick, 4, "2");
        row("REVERB raw 1", "Text21", 1, "0", "0..63", NoPick, 0, "0");
        // 127.5 opens as 128, beyond the top of the scale. Writing that back would give 256, which
        // no byte holds; an untouched slider leaves 255 alone. The box drops the half and shows
        // 127.
        row("REVERB raw 255 stays", "Text21", 255, "128", "0..63", NoPick, 255, "127");
        row("LEVEL raw 254", "Text22", 254, "127", "0..63", NoPick, 254, "127");
        row("LEVEL picks 63", "Text22", 64, "32", "0..63", 63, 126, "63");
        row("first effect amount", "Text25", 10, "5", "0..63", 10, 20, "10");
        row("DELAY amount raw 7", "Text26", 7, "4", "0..63", NoPick, 8, "4");
        row("CHORUS amount picks 0", "Text27", 9, "4", "0..63", 0, 0, "0");
        // The byte is the shown value plus 64, so -64, 0 and 64 become 0, 64 and 128.
        row("FINE TUNE picks -64", "Text37", 64, "0", "-64..64", -64, 0, "-64");
        row("FINE TUNE picks 0", "Text37", 0, "-64", "-64..64", 0, 64, "0");
        row("FINE TUNE picks 64", "Text37", 64, "0", "-64..64", 64, 128, "64");
        row("VOLUME", "Text17", 127, "127", "0..127", 100, 100, "100");
        // The rows fit a factor of 2.55 between the shown value and the byte: 42 / 2.55 is 16.47
        // and opens at 16, which goes back as 40.8, stored as 41. Picks 1 and 99 give 2.55 and
        // 252.45, stored as 3 and 252.
        row("FINE raw 42 opens at 16", "Text20", 42, "16", "0..99", NoPick, 41, "16");
        row("FINE picks 1", "Text20", 0, "0", "0..99", 1, 3, "1");
        row("FINE picks 99", "Text20", 0, "0", "0..99", 99, 252, "99");
        // Attack, decay and release run backwards: the shown value is 127, 99 or 96 minus the
        // byte. Raw 50 shows 127 - 50 = 77.
        row("ATTACK picks 0", "Text28", 0, "127", "0..127", 0, 127, "0");
        row("ATTACK picks 127", "Text28", 50, "77", "0..127", 127, 0, "127");
        // 127 - 200 = -73 lies below the scale. Without a drag such a byte is kept, not pulled to
        // the nearest end.
        row("ATTACK raw 200 stays", "Text28", 200, "-73", "0..127", NoPick, 200, "-73");
        row("DECAY picks 0", "Text29", 0, "99", "0..99", 0, 99, "0");
        row("DECAY raw 120 stays", "Text29", 120, "-21", "0..99", NoPick, 120, "-21");
        row("SUSTAIN", "Text30", 0, "0", "0..127", 64, 64, "64");
        // The scale ends at 64 although the byte counts down from 96, so picks reach only 96 to
        // 32, and raw 0 opens at 96, above the scale.
        row("RELEASE picks 0", "Text31", 0, "96", "0..64", 0, 96, "0");
        row("RELEASE picks 64", "Text31", 0, "96", "0..64", 64, 32, "64");
        row("RELEASE raw 97 stays", "Text31", 97, "-1", "0..64", NoPick, 97, "-1");
        row("CUT OFF raw 1 stays", "Text32", 1, "1", "3..127", NoPick, 1, "1");
        row("CUT OFF picks 3", "Text32", 127, "127", "3..127", 3, 3, "3");
        // Two settings share a byte: OFFS is the high hex digit, SLOP the low one. Picking 5 for
        // OFFS turns 0x14 into 0x54, picking 7 for SLOP turns 0x54 into 0x57. For DCF the order of
        // the boxes is reversed, Text36 for OFFS and Text35 for SLOP.
        row("DCA OFFS keeps SLOP", "Text33", 0x14, "1", "0..7", 5, 0x54, "5");
        row("DCA SLOP keeps OFFS", "Text34", 0x54, "4", "1..7", 7, 0x57, "7");
        row("DCF OFFS keeps SLOP", "Text36", 0x34, "3", "0..7", 5, 0x54, "5");
        row("DCF SLOP keeps OFFS", "Text35", 0x54, "4", "1..7", 7, 0x57, "7");
    }

    void sliderEditStoresThePickedValue()
    {
        QFETCH(QString, box);
        QFETCH(int, raw);
        QFETCH(QString, opensAt);
        QFETCH(QString, range);
        QFETCH(int, pick);
        QFETCH(int, stored);
        QFETCH(QString, shows);
        Editor editor;
        editor.SetField(box, raw);
        editor.Reload();
        // Taken after SetField and changed in one byte only, so the comparison further down also
        // fails when the edit touches any other byte.
        R expected = editor.form.document().record();
        FieldOf(box)(expected) = static_cast<std::uint8_t>(stored);

        // Values are copied out of the handler and compared after the click, since a failing
        // QCOMPARE inside the lambda would leave only the lambda and not the test.
        QString shownAtOpen, scale;
        WhenOpen<SliderPicker>([&](SliderPicker &slider) {
            shownAtOpen = slider.Text1->text();
            scale = slider.Label1[2]->text() + ".." + slider.Label1[0]->text();
            if (pick != NoPick) DragTo(slider, pick);
            QTest::mouseClick(slider.Text1, Qt::LeftButton);
        });
        QTest::mouseClick(editor.Box(box), Qt::LeftButton);

        QCOMPARE(shownAtOpen, opensAt);
        QCOMPARE(scale, range);
        QCOMPARE(int(editor.Field(box)), stored);
        QVERIFY(editor.form.document().record() == expected);
        QCOMPARE(Widget<ListBox>(editor.form, "List1")->ListIndex(), SelectedIndex);
        QCOMPARE(editor.Box(box)->text(), shows);
        // Expected for untouched sliders too, even where the byte comes out the same, as with
        // LEVEL raw 254.
        QVERIFY(editor.form.document().isModified());
    }

    void noteEditStoresThePickedKey_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("raw");
        QTest::addColumn<int>("handedIn");
        QTest::addColumn<double>("x");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shows");
        // START is stored as one less than the note: 59 opens at note 60, and picking 60 stores
        // 59. Note 0 would give -1 and is held at 0, the same byte as note 1, so both rows show
        // C#-2, the name of note 1. END and KEY store the note itself.
        QTest::newRow("START picks note 0") << "Text15" << 59 << 60 << 100.0 << false << 0 << "C#-2";
        QTest::newRow("START picks note 1") << "Text15" << 59 << 60 << 200.0 << true << 0 << "C#-2";
        QTest::newRow("START picks note 60") << "Text15" << 0 << 1 << 7100.0 << false << 59 << "C3";
        QTest::newRow("END picks note 60") << "Text16" << 127 << 127 << 7100.0 << false << 60 << "C3";
        // Notes above 127 are accepted here. 129 is 69 semitones above 60, five octaves and nine
        // semitones, so C3 becomes A8.
        QTest::newRow("KEY picks note 129") << "Text19" << 60 << 60 << 15040.0 << false << 129 << "A8";
    }

    void noteEditStoresThePickedKey()
    {
        QFETCH(QString, box);
        QFETCH(int, raw);
        QFETCH(int, handedIn);
        QFETCH(double, x);
        QFETCH(bool, upper);
        QFETCH(int, stored);
        QFETCH(QString, shows);
        Editor editor;
        editor.SetField(box, raw);
        editor.Reload();
        R expected = editor.form.document().record();
        FieldOf(box)(expected) = static_cast<std::uint8_t>(stored);

        int noteAtOpen = -1;
        WhenOpen<NotePicker>([&](NotePicker &keyboard) {
            noteAtOpen = keyboard.HighlightedNote();
            // The smaller y meets the black keys, where x 200 is note 1; the larger one stays on
            // the white keys.
            PressKeyboard(keyboard, x, upper ? 100 : 1000);
        });
        QTest::mouseClick(editor.Box(box), Qt::LeftButton);

        QCOMPARE(noteAtOpen, handedIn);
        QCOMPARE(int(editor.Field(box)), stored);
        QVERIFY(editor.form.document().record() == expected);
        QCOMPARE(Widget<ListBox>(editor.form, "List1")->ListIndex(), SelectedIndex);
        QCOMPARE(editor.Box(box)->text(), shows);
        QVERIFY(editor.form.document().isModified());
    }

    void togglesFlipTheirValue_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("raw");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shows");
        // 0 and 1 swap; 7 is neither, so it stays and is shown as a number. ROTOR is the top bit
        // of the Effects byte: 0x05 with 0x80 set is 0x85, and the effect type below it is kept.
        QTest::newRow("PITCH 0") << "Text18" << 0 << 1 << "FIXED";
        QTest::newRow("PITCH 1") << "Text18" << 1 << 0 << "STANDARD";
        QTest::newRow("PITCH 7 stays") << "Text18" << 7 << 7 << "7";
        QTest::newRow("ROTOR on") << "Text24" << 0x05 << 0x85 << "ON";
        QTest::newRow("ROTOR off") << "Text24" << 0x85 << 0x05 << "OFF";
    }

    void togglesFlipTheirValue()
    {
        QFETCH(QString, box);
        QFETCH(int, raw);
        QFETCH(int, stored);
        QFETCH(QString, shows);
        Editor editor;
        editor.SetField(box, raw);
        editor.Reload();
        R expected = editor.form.document().record();
        FieldOf(box)(expected) = static_cast<std::uint8_t>(stored);
        QTest::mouseClick(editor.Box(box), Qt::LeftButton);
        QVERIFY(editor.form.document().record() == expected);
        QCOMPARE(Widget<ListBox>(editor.form, "List1")->ListIndex(), SelectedIndex);
        QCOMPARE(editor.Box(box)->text(), shows);
        QVERIFY(editor.form.document().isModified());
    }

    void choiceListsOpenOnTheCurrentValue_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("raw");
        QTest::addColumn<int>("highlighted");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shows");
        // Items run from -2 upwards, so the item is the octave plus 2 and +2 is item 4. Negative
        // octaves wrap in the byte: -1 is 255 and -2 is 254. Octave +3 has no item and highlights
        // the first one.
        QTest::newRow("OCTAVE +2") << "Text23" << 0 << 2 << 4 << 2 << "+2";
        QTest::newRow("OCTAVE -1") << "Text23" << 0 << 2 << 1 << 255 << "-1";
        QTest::newRow("OCTAVE -2 highlighted") << "Text23" << 254 << 0 << 2 << 0 << "0";
        QTest::newRow("OCTAVE +3 has no item") << "Text23" << 3 << 0 << 0 << 254 << "-2";
        // For Label33 the item number is the effect type in the low seven bits. The ROTOR bit
        // stays: 0x83 opens at 3, and item 4 gives 0x84. Type 12 has no item, opens at 0 and
        // becomes 0x80.
        QTest::newRow("DELAY keeps ROTOR") << "Label33" << 0x83 << 3 << 4 << 0x84 << "DELAY";
        QTest::newRow("OFF") << "Label33" << 0x03 << 3 << 0 << 0x00 << "OFF";
        QTest::newRow("type 12 has no item") << "Label33" << 0x8C << 0 << 0 << 0x80 << "OFF";
        QTest::newRow("the highlighted item") << "Label33" << 0x05 << 5 << 5 << 0x05 << "DELAY + CHORUS";
    }

    void choiceListsOpenOnTheCurrentValue()
    {
        QFETCH(QString, box);
        QFETCH(int, raw);
        QFETCH(int, highlighted);
        QFETCH(int, item);
        QFETCH(int, stored);
        QFETCH(QString, shows);
        Editor editor;
        msp::MspRecord record = editor.form.document().record();
        // field refers into the local copy, so it has to be set before start receives the record.
        std::uint8_t &field = box == "Text23" ? record.Octave : record.Effects;
        ListBox *list = box == "Text23" ? Widget<ListBox>(editor.form, "List2") : Widget<ListBox>(editor.form, "List3");
        QWidget *opener = editor.form.findChild<QWidget *>(box);
        field = static_cast<std::uint8_t>(raw);
        editor.form.document().start(record);
        editor.Reload();
        const R before = editor.form.document().record();

        QTest::mouseClick(opener, Qt::LeftButton);
        QVERIFY(list->isVisible());
        // bottomLeft lies on the opener's last pixel row, so one pixel more puts the list directly
        // under it without overlap.
        QCOMPARE(list->pos(), opener->geometry().bottomLeft() + QPoint(0, 1));
        QCOMPARE(list->ListIndex(), highlighted);
        QVERIFY(editor.form.document().record() == before);
        QVERIFY(!editor.form.document().isModified());

        ClickItem(list, item);
        QVERIFY(!list->isVisible());
        const R &after = editor.form.document().record();
        QCOMPARE(int(box == "Text23" ? after.Octave : after.Effects), stored);
        QCOMPARE(opener->property("text").toString(), shows);
        QCOMPARE(Widget<ListBox>(editor.form, "List1")->ListIndex(), SelectedIndex);
        QCOMPARE(Widget<ValueBox>(editor.form, "Text17")->text(), QString::number(editor.form.document().record().Volume[Slot]));  // shown again
        QVERIFY(editor.form.document().isModified());
    }

    void anOpenListClosesOnEscOrAClickElsewhereWithoutAChoice_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("how");
        for (const char *box : {"Text23", "Label33"}) {
            QTest::newRow(qPrintable(QString(box) + " Esc")) << box << "Esc";
            QTest::newRow(qPrintable(QString(box) + " click on the window")) << box << "window";
            QTest::newRow(qPrintable(QString(box) + " click on a button")) << box << "button";
        }
    }

    void anOpenListClosesOnEscOrAClickElsewhereWithoutAChoice()
    {
        QFETCH(QString, box);
        QFETCH(QString, how);
        Editor editor;
        // Keyboard focus is given only in an active window; without the wait the focus checks
        // would depend on how soon the window is activated.
        QTRY_VERIFY(editor.form.isActiveWindow());
        QWidget *opener = editor.form.findChild<QWidget *>(box);
        ListBox *list = box == "Text23" ? Widget<ListBox>(editor.form, "List2") : Widget<ListBox>(editor.form, "List3");
        const R before = editor.form.document().record();

        QTest::mouseClick(opener, Qt::LeftButton);
        QVERIFY(list->isVisible());
        QVERIFY(list->hasFocus());
        QTest::keyClick(list, Qt::Key_Down);  // moves the highlight, chooses nothing
        QVERIFY(list->isVisible());
        if (how == "Esc") QTest::keyClick(list, Qt::Key_Escape);
        else if (how == "window") QTest::mouseClick(Widget<QFrame>(editor.form, "Shape1")->parentWidget(), Qt::LeftButton, {}, {5, 5});
        else QTest::mouseClick(Widget<QCheckBox>(editor.form, "Check1"), Qt::LeftButton);

        QVERIFY(!list->isVisible());
        QVERIFY(editor.form.document().record() == before);
        QVERIFY(!editor.form.document().isModified());
        // Only Esc is expected to hand the focus back; after a click it may belong to what was
        // clicked.
        if (how == "Esc") QVERIFY(opener->hasFocus());
    }

    void theKeyboardChoosesInAnOpenList()
    {
        Editor editor;
        QTRY_VERIFY(editor.form.isActiveWindow());
        Widget<ValueBox>(editor.form, "Text23")->setFocus();
        QTest::keyClick(Widget<ValueBox>(editor.form, "Text23"), Qt::Key_Return);
        QVERIFY(Widget<ListBox>(editor.form, "List2")->isVisible());
        // End goes to +2, the last item, and Up back to +1, so the byte stored after Return is 1.
        QTest::keyClick(Widget<ListBox>(editor.form, "List2"), Qt::Key_End);
        QTest::keyClick(Widget<ListBox>(editor.form, "List2"), Qt::Key_Up);
        QVERIFY(!editor.form.document().isModified());
        QTest::keyClick(Widget<ListBox>(editor.form, "List2"), Qt::Key_Return);
        QVERIFY(!Widget<ListBox>(editor.form, "List2")->isVisible());
        QCOMPARE(int(editor.form.document().record().Octave), 1);  // "+1"
        QVERIFY(editor.form.document().isModified());
        QVERIFY(Widget<ValueBox>(editor.form, "Text23")->hasFocus());
    }

    void nothingHappensWithoutSamples()
    {
        Editor editor(0);
        const R before = editor.form.document().record();
        QList<QWidget *> controls{Widget<ClickLabel>(editor.form, "Label33")};
        for (ValueBox *box : editor.form.ValueBoxes()) controls.append(box);
        for (QWidget *control : controls)
            QVERIFY2(!ClickOpensPopup(control), qPrintable(control->objectName()));
        // The choice lists are not modal popups, so ClickOpensPopup doesn't see them.
        QVERIFY(!Widget<ListBox>(editor.form, "List2")->isVisible());
        QVERIFY(!Widget<ListBox>(editor.form, "List3")->isVisible());
        QVERIFY(editor.form.document().record() == before);
        QVERIFY(!editor.form.document().isModified());
    }

    void withoutASelectionOnlyGlobalBoxesWork()
    {
        Editor editor;
        // -1 selects no row. The boxes for a sample then have no slot to edit, while the others
        // belong to the whole record.
        Widget<ListBox>(editor.form, "List1")->SetListIndex(-1);
        const R before = editor.form.document().record();
        for (const QString &box : SampleBoxes)
            QVERIFY2(!ClickOpensPopup(editor.Box(box)), qPrintable(box));
        QVERIFY(editor.form.document().record() == before);
        QVERIFY(!editor.form.document().isModified());

        WhenOpen<SliderPicker>([](SliderPicker &slider) {
            DragTo(slider, 10);
            QTest::mouseClick(slider.Label2, Qt::LeftButton);
        });
        QTest::mouseClick(Widget<ValueBox>(editor.form, "Text22"), Qt::LeftButton);
        QCOMPARE(int(editor.form.document().record().Level), 20);
        QCOMPARE(Widget<ListBox>(editor.form, "List1")->ListIndex(), -1);
        for (const QString &box : SampleBoxes) QVERIFY(editor.Box(box)->text().isEmpty());
    }

    void slidersOpenBesideTheirBox_data()
    {
        // centreBelowBoxTop is in twips, negative when the slider's middle stands above the top of
        // the box. Popups are kept on the screen, so near an edge a slider would be shifted from
        // the place expected here; a negative windowTop raises the window and leaves more room
        // below the boxes.
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("windowTop");
        QTest::addColumn<double>("centreBelowBoxTop");
        QTest::newRow("LEVEL") << "Text22" << 0 << 570.0;
        QTest::newRow("VOLUME") << "Text17" << -200 << 570.0;
        QTest::newRow("RELEASE") << "Text31" << -300 << -300.0;
        QTest::newRow("DCF OFFS") << "Text36" << -300 << -300.0;
        QTest::newRow("DCF SLOP") << "Text35" << -300 << -1000.0;
    }

    void slidersOpenBesideTheirBox()
    {
        QFETCH(QString, box);
        QFETCH(int, windowTop);
        QFETCH(double, centreBelowBoxTop);
        Editor editor;
        editor.form.move(0, windowTop);
        QCoreApplication::processEvents();  // the window settles in its new place
        const ValueBox *clicked = editor.Box(box);
        QPoint expected, placed;
        WhenOpen<SliderPicker>([&](SliderPicker &slider) {
            // The height is known only once the slider exists, so the expected place is worked out
            // here. For a slider 3000 twips high and a centre at 570, the top lies at 570 - 1500 =
            // -930 twips from the top of the box.
            const double height = twips::Height(&slider);
            expected = clicked->mapToGlobal(QPoint(0, 0))
                + QPoint(clicked->width(), twips::ToPxY(centreBelowBoxTop - height / 2));
            placed = slider.pos();
            QTest::mouseClick(slider.Label2, Qt::LeftButton);
        });
        QTest::mouseClick(editor.Box(box), Qt::LeftButton);
        QCOMPARE(placed, expected);
    }

    void aClickBelowTheChoicesKeepsTheListOpen_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("OCTAVE") << "Text23";
        QTest::newRow("EFFECTS") << "Label33";
    }

    void aClickBelowTheChoicesKeepsTheListOpen()
    {
        QFETCH(QString, box);
        Editor editor;
        ListBox *list = box == "Text23" ? Widget<ListBox>(editor.form, "List2") : Widget<ListBox>(editor.form, "List3");
        const R before = editor.form.document().record();
        QTest::mouseClick(editor.form.findChild<QWidget *>(box), Qt::LeftButton);
        const int highlighted = list->ListIndex();
        // Room below the items, whatever the font's height.
        list->resize(list->width(), list->visualItemRect(list->item(list->count() - 1)).bottom() + 40);

        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, list->viewport()->height() - 5));

        QVERIFY(list->isVisible());
        QCOMPARE(list->ListIndex(), highlighted);
        QVERIFY(editor.form.document().record() == before);
        QVERIFY(!editor.form.document().isModified());
    }

    void popupsStayOnTheScreen()
    {
        Editor editor;
        const QRect screen = editor.form.screen()->availableGeometry();
        // A null rectangle lies in no screen, so a popup that never opened fails the checks.
        QRect keyboardPlace, sliderPlace;
        WhenOpen<NotePicker>([&](NotePicker &keyboard) {
            keyboardPlace = keyboard.frameGeometry();
            PressKeyboard(keyboard, 7100, 1000);
        });
        QTest::mouseClick(Widget<ValueBox>(editor.form, "Text15"), Qt::LeftButton);
        QVERIFY(screen.contains(keyboardPlace));
        QCOMPARE(keyboardPlace.top(), Widget<ValueBox>(editor.form, "Text15")->mapToGlobal(QPoint(0, 0)).y());

        WhenOpen<SliderPicker>([&](SliderPicker &slider) {
            sliderPlace = slider.frameGeometry();
            QTest::mouseClick(slider.Label2, Qt::LeftButton);
        });
        QTest::mouseClick(Widget<ValueBox>(editor.form, "Text35"), Qt::LeftButton);
        QVERIFY(screen.contains(sliderPlace));
    }

    void theSavedFileHoldsTheEditedBytes()
    {
        Editor editor;
        WhenOpen<SliderPicker>([](SliderPicker &slider) {
            DragTo(slider, 100);
            QTest::mouseClick(slider.Text1, Qt::LeftButton);
        });
        QTest::mouseClick(Widget<ValueBox>(editor.form, "Text17"), Qt::LeftButton);
        QTest::mouseClick(Widget<ValueBox>(editor.form, "Text23"), Qt::LeftButton);
        ClickItem(Widget<ListBox>(editor.form, "List2"), 4);

        QTemporaryDir folder;
        const QString path = folder.filePath("EDITED.MSP");
        editor.dialogs.choices.enqueue({path});
        Widget<QAction>(editor.form, "MnuSave")->trigger();
        const QByteArray bytes = testing_support::ReadFile(path);
        QCOMPARE(bytes.size(), qsizetype(msp::ImageSize));
        // Slot 1 has its volume at offset 660, so slot 2 is at 661.
        QCOMPARE(quint8(bytes[660 + Slot - 1]), quint8(100));  // VOLUME of the second slot
        QCOMPARE(quint8(bytes[13]), quint8(2));                 // OCTAVE +2
    }
};
QUORVEL_TEST(EditCommandsTest);

#include "EditCommandsTest.moc"
