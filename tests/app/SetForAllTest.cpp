/*
 * Checks the context menu item that copies one parameter of the selected sample to all listed
 * samples. Editor prepares a record in which the samples differ, the menu is opened on a value
 * box, and the whole record is compared with one worked out separately, so a stray write to
 * another field shows up too. The remaining tests cover the cases where nothing may change: no
 * selection, a menu closed with Escape, and a box that belongs to the whole kit.
 */
#include "app/MainWindow.h"
#include "app/WindowAccess.h"
#include "kit/SampleParameters.h"
#include "support/Files.h"
#include "support/KeyMapDriver.h"
#include "support/ScriptedDialogs.h"
#include "support/TestRegistry.h"
#include "ui/ListBox.h"
#include "ui/ValueBox.h"

#include <QMenu>
#include <QTest>
#include <QUndoStack>

using namespace keymap_driver;
using P = kit::SampleParameter;

namespace {

// Four samples with distinct bytes, the third one selected.
struct Editor {
    // Must precede the form, which keeps working with it until it is destroyed.
    ScriptedDialogs dialogs;
    MainWindow form{dialogs};

    Editor()
    {
        msp::MspRecord record = testing_support::RecordWithSamples(4);
        record.SampleCount = 3;  // slot 4 keeps its bytes but is not listed
        // Gives 0x11, 0x22, 0x33 and 0x44, so both nibbles differ from slot to slot and a copy of
        // either one is visible.
        for (int slot = 1; slot <= 4; ++slot) record.Dca[slot] = record.Dcf[slot] = std::uint8_t(0x11 * slot);
        form.show();
        form.document().start(record);
        // Row 2 is slot 3, the source of each copy below.
        Widget<ListBox>(form, "List1")->SetListIndex(2);
    }
};

}  // namespace

class SetForAllTest : public QObject {
    Q_OBJECT
private slots:

    void copiesTheSelectedSamplesValue_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("parameter");
        QTest::addColumn<QString>("step");
        auto row = [](const char *box, P parameter, const char *step) {
            QTest::newRow(box) << box << int(parameter) << step;
        };
        row("Text15", P::Start, "START");     row("Text16", P::End, "END");
        row("Text17", P::Volume, "VOLUME");   row("Text18", P::Pitch, "PITCH");
        row("Text19", P::Key, "KEY");         row("Text20", P::Fine, "FINE");
        row("Text28", P::Attack, "ATTACK");   row("Text29", P::Decay, "DECAY");
        row("Text30", P::Sustain, "SUSTAIN"); row("Text31", P::Release, "RELEASE");
        row("Text32", P::CutOff, "CUT OFF");  row("Text33", P::DcaOffs, "DCA OFFS");
        row("Text34", P::DcaSlop, "DCA SLOP"); row("Text36", P::DcfOffs, "DCF OFFS");
        row("Text35", P::DcfSlop, "DCF SLOP");
    }

    void copiesTheSelectedSamplesValue()
    {
        QFETCH(QString, box);
        QFETCH(int, parameter);
        QFETCH(QString, step);
        Editor editor;
        MainWindow &form = editor.form;
        const msp::MspRecord before = form.document().record();
        // Stated here on its own: the selected byte, or its nibble, into slots 1 to 3.
        msp::MspRecord expected = before;
        // Relies on the four packed parameters standing last in the enum, from DcaOffs on. The two
        // OFFS boxes use the high nibble and the two SLOP boxes the low one; the others own a full
        // byte.
        const std::uint8_t bits = parameter >= int(P::DcaOffs) ? (box == "Text33" || box == "Text36" ? 0xF0 : 0x0F)
                                                                : 0xFF;
        msp::MspRecord source = before;
        for (int slot = 1; slot <= 3; ++slot) {
            std::uint8_t &byte = kit::ByteOf(expected, slot, P(parameter));
            // Keeps the bits of the other parameter and takes the rest from slot 3. For DCA OFFS
            // in slot 1, 0x11 and 0x33 give 0x31; for DCA SLOP they give 0x13.
            byte = std::uint8_t((byte & ~bits) | (kit::ByteOf(source, 3, P(parameter)) & bits));
        }
        // If the samples already agreed, the test would pass without any copying.
        QVERIFY(!(expected == before));

        QString first;
        bool separated = false;
        // The lambda only collects what it sees. A failed check inside it would return from the
        // lambda and not from the test, so the checks follow after the menu has closed.
        WithContextMenu(form.findChild<ValueBox *>(box), [&](QMenu &menu) {
            first = menu.actions().value(0)->text();
            separated = menu.actions().value(1)->isSeparator();
            ClickItem(menu, "SetForAll");
        });
        QCOMPARE(first, QStringLiteral("&Set for all samples"));
        QVERIFY(separated);
        // Also proves that slot 4, which lies beyond the sample count, kept its bytes.
        QVERIFY(form.document().record() == expected);
        QCOMPARE(Widget<ListBox>(form, "List1")->ListIndex(), 2);
        // However many samples change, the user gets one undo step, and undoing it below restores
        // the record in full.
        QCOMPARE(form.document().history().count(), 1);
        QCOMPARE(form.document().history().undoText(), step + QStringLiteral(" for all samples"));
        QVERIFY(form.document().isModified());
        // Every sample now shows the value.
        const QString shown = form.findChild<ValueBox *>(box)->text();
        Widget<ListBox>(form, "List1")->SetListIndex(0);
        QCOMPARE(form.findChild<ValueBox *>(box)->text(), shown);

        Widget<QAction>(form, "MnuUndo")->trigger();
        QVERIFY(form.document().record() == before);
    }

    void withNoSampleSelectedItOffersNothing()
    {
        Editor editor;
        Widget<ListBox>(editor.form, "List1")->SetListIndex(-1);
        // Starts as true so that the test fails if the menu never opens.
        bool enabled = true;
        WithContextMenu(Widget<ValueBox>(editor.form, "Text17"), [&](QMenu &menu) {
            enabled = menu.actions().value(0)->isEnabled();
            menu.close();
        });
        QVERIFY(!enabled);
        QCOMPARE(editor.form.document().history().count(), 0);
    }

    void closingTheMenuChangesNothing()
    {
        Editor editor;
        const msp::MspRecord before = editor.form.document().record();
        WithContextMenu(Widget<ValueBox>(editor.form, "Text17"), [](QMenu &menu) { QTest::keyClick(&menu, Qt::Key_Escape); });
        QVERIFY(editor.form.document().record() == before);
        QVERIFY(!editor.form.document().isModified());
    }

    void theGlobalBoxesHaveNoSuchItem()
    {
        Editor editor;
        // With the default policy the box has no menu of its own, since LEVEL is one value for the
        // kit and there are no samples to copy it to.
        QCOMPARE(Widget<ValueBox>(editor.form, "Text22")->contextMenuPolicy(), Qt::DefaultContextMenu);
    }
};

QUORVEL_TEST(SetForAllTest);
#include "SetForAllTest.moc"
