// Screen readers and tooltips: every value box, list and button of the main
// window is named and described; the choice lists are hidden from them until
// they open.
#include "app/MainWindow.h"
#include "app/WindowAccess.h"
#include "support/Files.h"
#include "support/ScriptedDialogs.h"
#include "support/TestRegistry.h"
#include "ui/ClickLabel.h"
#include "ui/ListBox.h"
#include "ui/ValueBox.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace testing_support;

namespace {

// Asks the accessibility interface, as a screen reader would, instead of reading widget
// properties. A widget that has no interface gives a marker text, so a failed comparison prints
// something readable and no null pointer is followed.
QString Text(QWidget *widget, QAccessible::Text what)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(what) : QStringLiteral("<no interface>");
}

}  // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// the slot it is named after, and that slot then runs once for each row.
class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void valueBoxesAreNamedByTheirCaptionAndDescribedWithTheirRange_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("name");
        // The text that both the accessible description and the tooltip must contain somewhere;
        // neither has to equal it.
        QTest::addColumn<QString>("range");
        QTest::newRow("VOLUME") << "Text17" << "VOLUME" << "0 to 127";
        QTest::newRow("LEVEL") << "Text22" << "LEVEL" << "0 to 63";
        QTest::newRow("FINE TUNE") << "Text37" << "FINE TUNE" << "-64 to 64";
        QTest::newRow("CUT OFF") << "Text32" << "CUT OFF" << "3 to 127";
        QTest::newRow("RELEASE") << "Text31" << "RELEASE" << "0 to 64";
        QTest::newRow("DCA OFFS") << "Text33" << "DCA OFFS" << "0 to 7";
        QTest::newRow("DCA SLOP") << "Text34" << "DCA SLOP" << "1 to 7";
        QTest::newRow("DCF OFFS") << "Text36" << "DCF OFFS" << "0 to 7";
        QTest::newRow("DCF SLOP") << "Text35" << "DCF SLOP" << "1 to 7";
        // The range is given in note names: G8 lies 10 octaves and 7 semitones above C-2, so 10 *
        // 12 + 7 = 127 steps.
        QTest::newRow("START") << "Text15" << "START" << "C-2 to G8";
        QTest::newRow("EFFECTS") << "Label33" << "EFFECTS" << "nine chains";
    }
    void valueBoxesAreNamedByTheirCaptionAndDescribedWithTheirRange()
    {
        QFETCH(QString, box);
        QFETCH(QString, name);
        QFETCH(QString, range);
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        form.document().start(RecordWithSamples(1));
        // A sample is selected before the boxes are read, because the test also expects the line
        // edits among them to hold a text.
        Widget<ListBox>(form, "List1")->SetListIndex(0);
        auto *widget = form.findChild<QWidget *>(box);
        QVERIFY(widget);
        QCOMPARE(Text(widget, QAccessible::Name), name);
        QVERIFY2(Text(widget, QAccessible::Description).contains(range), qPrintable(Text(widget, QAccessible::Description)));
        QVERIFY2(widget->toolTip().contains(range), qPrintable(widget->toolTip()));
        // The cast gives null for a widget that is no line edit; such a row is checked for its
        // name and range alone.
        if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            QVERIFY(!edit->text().isEmpty());
            QCOMPARE(Text(widget, QAccessible::Value), edit->text());
        }
    }

    void everyBoxListAndButtonHasANameAndADescription()
    {
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        QList<QWidget *> controls;
        for (QLineEdit *box : form.findChildren<QLineEdit *>()) controls << box;
        for (QPushButton *button : form.findChildren<QPushButton *>()) controls << button;
        controls << Widgets<QWidget>(form, {"List1", "Check1", "Label33"});
        // Pins how many line edits the search finds. The loop below would also pass on an empty
        // list, so this count proves that the boxes were really visited; it must change whenever a
        // box is added or removed.
        QCOMPARE(form.findChildren<QLineEdit *>().size(), 36);
        for (QWidget *control : controls) {
            // Trimmed first, so that a name made of blanks counts as missing.
            QVERIFY2(!Text(control, QAccessible::Name).trimmed().isEmpty(), qPrintable(control->objectName()));
            QVERIFY2(!Text(control, QAccessible::Description).trimmed().isEmpty(), qPrintable(control->objectName()));
        }
    }

    void theFirstEffectBoxIsNamedAfterTheChain()
    {
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        msp::MspRecord record = RecordWithSamples(1);
        // Set in the record before the document starts with it, so the captions must follow from
        // loading the record and not from an edit.
        record.Effects = 2;  // DISTORTION
        form.document().start(record);
        QCOMPARE(Text(Widget<ValueBox>(form, "Text25"), QAccessible::Name), Widget<ClickLabel>(form, "Label30")->text());
        QCOMPARE(Widget<ClickLabel>(form, "Label30")->text(), QStringLiteral("DISTOR"));
    }

    void hiddenChoiceListsAreNotShown()
    {
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        form.show();
        // Until the window is on screen its children count as invisible too, and the check of the
        // two lists would prove nothing.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        for (QWidget *list : Widgets<QWidget>(form, {"List2", "List3"})) {
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(list);
            QVERIFY(face->state().invisible);
        }
        // The counter-check: an ordinary box of the same window reports itself visible.
        QVERIFY(!QAccessible::queryAccessibleInterface(Widget<ValueBox>(form, "Text17"))->state().invisible);
    }
};

// The class carries Q_OBJECT and lives in a source file, so its moc output has to be included
// after it.
QUORVEL_TEST(AccessibilityTest);
#include "AccessibilityTest.moc"
