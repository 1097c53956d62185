// The value boxes the window makes from its parameter table: each under its
// caption at its design place, in the Tab order of the form, and each editing
// its own byte of the file image and no other.
#include "app/MainWindow.h"
#include "app/WindowAccess.h"
#include "msp/MspDefaults.h"
#include "msp/MspImage.h"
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

#include <QTest>
#include <QUndoStack>

using namespace picker_driver;

namespace {

// Three samples, the second selected with the slot defaults; every effect
// amount shown and off its minimum.
struct Editor {
    // Declared before the form, which is built on a reference to it, so that it is constructed
    // first and destroyed last.
    ScriptedDialogs dialogs;
    MainWindow form{dialogs};

    // The order matters: the record is completed before start() hands it to the document, and the
    // row is selected last, so the boxes are edited against the finished record.
    Editor()
    {
        msp::MspRecord record = testing_support::RecordWithSamples(3);
        // Slot 2 is reset so that each edit can start from a known default. An edit that began at
        // its own target would leave the byte as it was and fail the test.
        msp::ResetSlotParameters(record, 2);
        record.Effects = 8;  // DIST + DELAY + CHORUS
        record.Reverb = record.EffectAmount1 = record.EffectAmount2 = record.EffectAmount3 = 10;
        form.document().start(record);
        form.move(0, 0);
        form.show();
        // List rows count from 0 and slots from 1, so row 1 is slot 2, the slot that the offsets
        // further down are worked out for.
        Widget<ListBox>(form, "List1")->SetListIndex(1);
    }
};

// How a box is edited: its slider's Home or End key then Enter, a key of the
// keyboard (at this many twips from its left end), a list's first item, or a click.
enum class Edit { SliderHome, SliderEnd, Note, FirstItem, Click };

}  // namespace

// Two of the tests are driven by tables with one row per box, and the third walks the focus chain.
// The layout and Tab tests use a plain new window; the editing test uses Editor, because it needs
// a selected sample and effect amounts that can be changed.
class ParameterTableTest : public QObject {
    Q_OBJECT
private slots:

    // Positions are in twips and belong to the caption; the box position is derived from them in
    // the test. The caption width has a column of its own because it is 1440 for some rows and
    // 1455 for others, while the boxes share one width.
    void everyBoxLiesUnderItsCaption_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("captionWidth");
        // The box name doubles as the row name, so a failure report says which box is misplaced.
        auto row = [](const char *box, const char *caption, const char *text, double left, double top, double width) {
            QTest::newRow(box) << box << caption << text << left << top << width;
        };
        // The boxes stand in two columns, at 2040 and 3600, and follow each other at 600 twips
        // within a group. LEVEL, for example, has its caption at 1920 and its box at 1920 + 240 =
        // 2160; the next box down, OCTAVE, has its caption at 2520.
        row("Text22", "Label27", "LEVEL", 2040, 1920, 1455);      row("Text21", "Label26", "REVERB", 3600, 1920, 1455);
        row("Text23", "Label28", "OCTAVE", 2040, 2520, 1455);     row("Text37", "Label43", "FINE TUNE", 3600, 2520, 1440);
        row("Text25", "Label30", "OVERDRIVE", 2040, 4080, 1455);  row("Text26", "Label31", "DELAY", 3600, 4080, 1455);
        row("Text27", "Label32", "CHORUS", 2040, 4680, 1455);     row("Text24", "Label29", "ROTOR", 3600, 4680, 1455);
        row("Text15", "Label19", "START", 2040, 5880, 1455);      row("Text18", "Label22", "PITCH", 3600, 5880, 1440);
        row("Text16", "Label20", "END", 2040, 6480, 1440);        row("Text19", "Label23", "KEY", 3600, 6480, 1440);
        row("Text17", "Label21", "VOLUME", 2040, 7080, 1440);     row("Text20", "Label24", "FINE", 3600, 7080, 1440);
        row("Text28", "Label34", "ATTACK", 2040, 7680, 1440);     row("Text32", "Label38", "CUT OFF", 3600, 7680, 1440);
        row("Text29", "Label35", "DECAY", 2040, 8280, 1440);      row("Text33", "Label39", "DCA OFFS", 3600, 8280, 1440);
        row("Text30", "Label36", "SUSTAIN", 2040, 8880, 1440);    row("Text34", "Label40", "DCA SLOP", 3600, 8880, 1440);
        row("Text31", "Label37", "RELEASE", 2040, 9480, 1440);    row("Text36", "Label42", "DCF OFFS", 3600, 9480, 1440);
        row("Text35", "Label41", "DCF SLOP", 3600, 10080, 1440);
    }

    void everyBoxLiesUnderItsCaption()
    {
        QFETCH(QString, box);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        QFETCH(double, left);
        QFETCH(double, top);
        QFETCH(double, captionWidth);
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);  // a new document: no effect chain has recaptioned an amount yet
        auto *valueBox = form.findChild<ValueBox *>(box);
        auto *label = form.findChild<ClickLabel *>(caption);
        // A failed QVERIFY returns from the test, so a misspelt or missing name ends here and the
        // null pointer is not used below.
        QVERIFY(valueBox);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        // The buddy link ties the caption to its box as a widget relation, which matching
        // positions alone would not show.
        QCOMPARE(label->buddy(), valueBox);
        QCOMPARE(label->geometry(), twips::ToPx(left, top, captionWidth, 270));
        QCOMPARE(valueBox->geometry(), twips::ToPx(left, top + 240, 1455, 375));
    }

    // Follows Qt's circular focus chain from the LEVEL box and notes the listed names in the order
    // they turn up. Other widgets in between are skipped, so adding one elsewhere in the chain
    // does not break the test.
    void tabReachesTheBoxesInTheFormsOrder()
    {
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        // Within a group the left box comes before the right one, then the next row down. Label33
        // is the one entry that is not a value box; it has to be reached between FINE TUNE and the
        // first effect amount.
        const QStringList order{"Text22", "Text21", "Text23", "Text37", "Label33", "Text25", "Text26", "Text27",
                                "Text24", "Text15", "Text18", "Text16", "Text19", "Text17", "Text20", "Text28",
                                "Text32", "Text29", "Text33", "Text30", "Text34", "Text31", "Text36", "Text35"};
        QWidget *first = form.findChild<ValueBox *>("Text22");
        QStringList reached;
        for (QWidget *w = first; reached.size() < order.size(); w = w->nextInFocusChain()) {
            if (order.contains(w->objectName())) reached << w->objectName();
            // Stops after one full lap. Without this a box missing from the chain would keep the
            // list short and the loop running for good; with it the comparison fails and prints
            // what was reached.
            if (w->nextInFocusChain() == first) break;
        }
        QCOMPARE(reached, order);
    }

    // The bits column says which part of the byte belongs to the box: 0xFF for a whole byte, one
    // nibble where two boxes share a byte, and 0x80 for ROTOR. The step column is the text
    // expected on the undo stack.
    void editingABoxChangesItsOwnByteAlone_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("edit");
        QTest::addColumn<double>("noteAt");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("bits");
        QTest::addColumn<QString>("step");
        // Offsets in the file image; the selected sample is slot 2.
        auto row = [](const char *box, Edit edit, int offset, int bits, const char *step, double noteAt = 0) {
            QTest::newRow(box) << box << int(edit) << noteAt << offset << bits << step;
        };
        row("Text21", Edit::SliderHome, 8, 0xFF, "REVERB");
        row("Text24", Edit::Click, 9, 0x80, "ROTOR");
        // The step reads DISTOR here although the same box is captioned OVERDRIVE in a new
        // document, because Editor sets an effect chain.
        row("Text25", Edit::SliderHome, 10, 0xFF, "DISTOR");
        row("Text26", Edit::SliderHome, 11, 0xFF, "DELAY");
        row("Text27", Edit::SliderHome, 12, 0xFF, "CHORUS");
        row("Text23", Edit::FirstItem, 13, 0xFF, "OCTAVE");
        row("Text22", Edit::SliderHome, 14, 0xFF, "LEVEL");
        row("Text37", Edit::SliderHome, 19, 0xFF, "FINE TUNE");
        // A per-sample array is written as its start plus 1, since slot 2 is its second entry:
        // START is at 532 + 1 = 533.
        row("Text15", Edit::Note, 532 + 1, 0xFF, "START", 7100);
        row("Text16", Edit::Note, 596 + 1, 0xFF, "END", 7100);
        row("Text17", Edit::SliderHome, 660 + 1, 0xFF, "VOLUME");
        // DCA OFFS and DCA SLOP both sit in byte 725, in the high and the low nibble. Each row
        // therefore also checks that the other box's nibble survives the edit.
        row("Text33", Edit::SliderHome, 724 + 1, 0xF0, "DCA OFFS");
        row("Text34", Edit::SliderHome, 724 + 1, 0x0F, "DCA SLOP");
        row("Text32", Edit::SliderHome, 788 + 1, 0xFF, "CUT OFF");
        row("Text36", Edit::SliderHome, 852 + 1, 0xF0, "DCF OFFS");
        row("Text35", Edit::SliderHome, 852 + 1, 0x0F, "DCF SLOP");
        // Pitch takes three bytes per slot, so slot 2 begins at 916 + 3 = 919. PITCH, FINE and KEY
        // are bytes 919, 920 and 921 of the image.
        row("Text18", Edit::Click, 916 + 3, 0xFF, "PITCH");
        row("Text20", Edit::SliderEnd, 916 + 3 + 1, 0xFF, "FINE");
        row("Text19", Edit::Note, 916 + 3 + 2, 0xFF, "KEY", 15040);
        // End is used where the slot default already shows 0, as for ATTACK, because Home would
        // not move the slider.
        row("Text28", Edit::SliderEnd, 1876 + 1, 0xFF, "ATTACK");
        row("Text30", Edit::SliderEnd, 1940 + 1, 0xFF, "SUSTAIN");
        row("Text29", Edit::SliderHome, 2004 + 1, 0xFF, "DECAY");
        row("Text31", Edit::SliderEnd, 2068 + 1, 0xFF, "RELEASE");
    }

    // Takes the file image before and after one edit made through the user interface and compares
    // them byte by byte, so a write to a wrong slot or a neighbouring field is caught wherever it
    // lands.
    void editingABoxChangesItsOwnByteAlone()
    {
        QFETCH(QString, box);
        QFETCH(int, edit);
        QFETCH(double, noteAt);
        QFETCH(int, offset);
        QFETCH(int, bits);
        QFETCH(QString, step);
        Editor editor;
        const msp::Image before = msp::ToImage(editor.form.document().record());

        switch (Edit(edit)) {
        case Edit::SliderHome:
        case Edit::SliderEnd:
            // The reaction is set up before the click further down, because it is that click which
            // opens the picker.
            WhenOpen<SliderPicker>([edit](SliderPicker &slider) {
                QTest::keyClick(&slider, Edit(edit) == Edit::SliderHome ? Qt::Key_Home : Qt::Key_End);
                QTest::keyClick(&slider, Qt::Key_Return);
            });
            break;
        case Edit::Note:
            WhenOpen<NotePicker>([noteAt](NotePicker &keyboard) { PressKeyboard(keyboard, noteAt, 1000); });
            break;
        // Click and FirstItem need no picker: the click itself is the edit, or it brings up the
        // list handled below.
        default: break;
        }
        QTest::mouseClick(editor.form.findChild<ValueBox *>(box), Qt::LeftButton);
        if (Edit(edit) == Edit::FirstItem) {
            ListBox *list = Widget<ListBox>(editor.form, "List2");
            QVERIFY(list->isVisible());
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        }

        const msp::Image after = msp::ToImage(editor.form.document().record());
        for (int at = 0; at < int(after.size()); ++at) {
            // XOR leaves a 1 for each bit that differs. At the box's offset its own bits are
            // masked away, elsewhere none are. With bits 0xF0, a change from 0x14 to 0x04 gives
            // 0x10 and passes, while 0x14 to 0x13 gives 0x07 and fails.
            const int changed = before[std::size_t(at)] ^ after[std::size_t(at)];
            QVERIFY2((changed & ~(at == offset ? bits : 0)) == 0, qPrintable(QString("byte %1").arg(at)));
        }
        // The loop above would also pass if the edit had done nothing, so the change itself is
        // checked separately.
        QVERIFY2(before[std::size_t(offset)] != after[std::size_t(offset)], "the box's own byte is unchanged");
        QCOMPARE(editor.form.document().history().undoText(), step);
    }
};

QUORVEL_TEST(ParameterTableTest);
#include "ParameterTableTest.moc"
