/*
 * Checks how the main window turns the fields of a kit record into the texts of its boxes, labels
 * and sample list. Apart from the start-up test, a test copies the current record or builds one
 * with RecordWithSamples, alters bytes in it, hands it to document().start() and then reads the
 * widgets by name. Nothing waits in between, so the view has to be up to date when start()
 * returns. A slot ending in _data supplies the rows for the slot of the same name, which fetches
 * the columns by their names.
 */
#include "app/MainWindow.h"
#include "app/WindowAccess.h"
#include "msp/MspDefaults.h"
#include "support/Files.h"
#include "support/ScriptedDialogs.h"
#include "support/TestRegistry.h"
#include "ui/ClickLabel.h"
#include "ui/ListBox.h"
#include "ui/ValueBox.h"

#include <QTest>

using namespace testing_support;

class SettingsViewTest : public QObject {
    Q_OBJECT
private:
    // Which of the three amount boxes (and their captions) are shown, as "101".
    static QString Shown(const MainWindow &form)
    {
        QString shown;
        for (auto [boxName, labelName] : {std::pair{"Text25", "Label30"}, std::pair{"Text26", "Label31"},
                                          std::pair{"Text27", "Label32"}}) {
            const ValueBox *box = Widget<ValueBox>(form, boxName);
            // isHidden() reports the widget's own hidden state; isVisible() would be false
            // throughout, as these tests do not show the window. A box and caption that disagree
            // give "mismatch", which equals no pattern of three digits and so fails the caller's
            // comparison.
            if (box->isHidden() != Widget<ClickLabel>(form, labelName)->isHidden()) return QStringLiteral("mismatch");
            shown += box->isHidden() ? QLatin1Char('0') : QLatin1Char('1');
        }
        return shown;
    }

    // What the value boxes named show, in that order.
    static QStringList Texts(const MainWindow &form, std::initializer_list<const char *> boxes)
    {
        QStringList texts;
        for (const ValueBox *box : Widgets<ValueBox>(form, boxes)) texts << box->text();
        return texts;
    }

private slots:

    void startsWithTheEmptyDocument()
    {
        // Declared before the window that uses it, so that it is destroyed after it.
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        QCOMPARE(Widget<ClickLabel>(form, "Label25")->text(), QStringLiteral("0 SAMPLES"));
        QCOMPARE(Widget<ListBox>(form, "List1")->count(), 0);
        // The empty document does not read as all zeros: the second box shows 32 and the fourth
        // the word OFF. The three amount boxes hold "0" even though Shown() finds them hidden.
        const QStringList expected = {"0", "32", "0", "OFF", "0", "0", "0", "0"};
        const QStringList shown =
            Texts(form, {"Text21", "Text22", "Text23", "Text24", "Text25", "Text26", "Text27", "Text37"});
        QCOMPARE(shown, expected);
        QCOMPARE(Widget<ClickLabel>(form, "Label33")->text(), QStringLiteral("OFF"));
        QCOMPARE(Shown(form), QStringLiteral("000"));
        QCOMPARE(Widget<ValueBox>(form, "Text15")->text(), QString());
        QCOMPARE(form.document().path(), QString());
        QCOMPARE(form.WavPath, QString());
        QVERIFY(!form.document().isModified());
        QVERIFY(dialogs.messages.isEmpty());
    }

    // Reverb is halved and rounded down: 3 gives 1 and 255 gives 127. Fine tune is shown less 64,
    // so 0 reads -64 and 200 reads 136. Octave bytes 254 and 255 read as -2 and -1, zero has no
    // sign, and 3 gets a plus.
    void globalValues_data()
    {
        QTest::addColumn<int>("reverb");
        QTest::addColumn<int>("fineTune");
        QTest::addColumn<int>("octave");
        QTest::addColumn<QStringList>("shown");  // REVERB, FINE TUNE, OCTAVE
        QTest::newRow("low") << 3 << 0 << 254 << QStringList{"1", "-64", "-2"};
        QTest::newRow("middle") << 64 << 64 << 0 << QStringList{"32", "0", "0"};
        QTest::newRow("high") << 255 << 200 << 3 << QStringList{"127", "136", "+3"};
        // As a signed byte 253 would be -3, but it is shown as +253: the negative reading does not
        // reach that far down. Fine tune is not clamped at the top either, 255 - 64 being 191.
        QTest::newRow("foreign") << 1 << 255 << 253 << QStringList{"0", "191", "+253"};
        QTest::newRow("minus one") << 2 << 1 << 255 << QStringList{"1", "-63", "-1"};
    }

    void globalValues()
    {
        QFETCH(int, reverb);
        QFETCH(int, fineTune);
        QFETCH(int, octave);
        QFETCH(QStringList, shown);
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        // This is a copy, so the edits reach the window only through start(). The other fields,
        // among them the magic that the window checks, keep the values of the empty document.
        msp::MspRecord record = form.document().record();
        record.Reverb = std::uint8_t(reverb);
        record.FineTune = std::uint8_t(fineTune);
        record.Octave = std::uint8_t(octave);
        form.document().start(record);
        // The boxes are read in the order of the shown column, not of their numbers. The outer
        // parentheses keep the commas of the braced list from splitting the macro's arguments.
        QCOMPARE((QStringList{Widget<ValueBox>(form, "Text21")->text(), Widget<ValueBox>(form, "Text37")->text(), Widget<ValueBox>(form, "Text23")->text()}), shown);
    }

    // The low seven bits choose the chain and the bit worth 128 is the rotor: 133 is 128 + 5,
    // DELAY + CHORUS with the rotor ON. The digits are those of Shown(). A chain's first effect
    // takes the first box, so in type 5 the delay sits there and the pattern is 101, while in type
    // 7 it comes second and gives 110.
    void effectChains_data()
    {
        QTest::addColumn<int>("effects");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("firstCaption");
        QTest::addColumn<QString>("rotor");
        QTest::newRow("off") << 0 << "OFF" << "000" << "" << "OFF";
        QTest::newRow("overdrive") << 1 << "OVERDRIVE" << "100" << "OVERDRIVE" << "OFF";
        QTest::newRow("distortion") << 2 << "DISTORTION" << "100" << "DISTOR" << "OFF";
        QTest::newRow("chorus") << 3 << "CHORUS" << "100" << "CHORUS" << "OFF";
        QTest::newRow("delay") << 4 << "DELAY" << "100" << "DELAY" << "OFF";
        QTest::newRow("delay chorus, rotor") << 133 << "DELAY + CHORUS" << "101" << "DELAY" << "ON";
        QTest::newRow("dist chorus") << 6 << "DIST + CHORUS" << "101" << "DISTOR" << "OFF";
        QTest::newRow("dist delay") << 7 << "DIST + DELAY" << "110" << "DISTOR" << "OFF";
        QTest::newRow("dist delay chorus") << 8 << "DIST + DELAY + CHORUS" << "111" << "DISTOR" << "OFF";
        QTest::newRow("overdrive chorus") << 9 << "OVERDRIVE + CHORUS" << "101" << "OVERDRIVE" << "OFF";
        // A type without a chain gives an empty name, not OFF, and hides the amounts. The rotor is
        // still read on its own: 138 is 128 + 10 and shows ON.
        QTest::newRow("type 10") << 10 << "" << "000" << "" << "OFF";
        QTest::newRow("type 10, rotor") << 138 << "" << "000" << "" << "ON";
    }

    void effectChains()
    {
        QFETCH(int, effects);
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QFETCH(QString, firstCaption);
        QFETCH(QString, rotor);
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        msp::MspRecord record = form.document().record();
        record.Effects = std::uint8_t(effects);
        form.document().start(record);
        QCOMPARE(Widget<ClickLabel>(form, "Label33")->text(), name);
        QCOMPARE(Shown(form), shown);
        // An empty caption in the row means that the first box is hidden, and what its label then
        // holds is left open.
        if (!firstCaption.isEmpty()) QCOMPARE(Widget<ClickLabel>(form, "Label30")->text(), firstCaption);
        // The second and third captions do not vary with the chain, so they are checked against
        // fixed words, and only where the pattern says that they are shown.
        if (shown.at(1) == QLatin1Char('1')) QCOMPARE(Widget<ClickLabel>(form, "Label31")->text(), QStringLiteral("DELAY"));
        if (shown.at(2) == QLatin1Char('1')) QCOMPARE(Widget<ClickLabel>(form, "Label32")->text(), QStringLiteral("CHORUS"));
        QCOMPARE(Widget<ValueBox>(form, "Text24")->text(), rotor);
    }

    void hiddenAmountsStillHoldTheirValue()
    {
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        msp::MspRecord record = form.document().record();
        // Type 4 is DELAY alone, which shows just the first amount. Both amounts are halved like
        // the reverb, 7 to 3 and 40 to 20, and the second is filled in although its box is hidden.
        record.Effects = 4;
        record.EffectAmount1 = 7;
        record.EffectAmount2 = 40;
        form.document().start(record);
        QCOMPARE(Widget<ValueBox>(form, "Text25")->text(), QStringLiteral("3"));
        QCOMPARE(Widget<ValueBox>(form, "Text26")->text(), QStringLiteral("20"));
        QVERIFY(Widget<ValueBox>(form, "Text26")->isHidden());
    }

    void listsTheNamesAsStored()
    {
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        msp::MspRecord record = RecordWithSamples(2);
        // Sample names count from 1 in the record and from 0 in the list, so SampleName[1] is row
        // 0.
        record.SampleName[1] = {'P', 'I', 'A', 'N', 'O', ' ', ' ', ' '};
        form.document().start(record);
        QCOMPARE(Widget<ListBox>(form, "List1")->count(), 2);
        // The padding is part of the expected text: the list shows all eight characters, without
        // trimming.
        QCOMPARE(Widget<ListBox>(form, "List1")->ItemText(0), QStringLiteral("PIANO   "));
        QCOMPARE(Widget<ClickLabel>(form, "Label25")->text(), QStringLiteral("2 SAMPLES"));
        QCOMPARE(Widget<ListBox>(form, "List1")->ListIndex(), -1);

        // Bytes above 127 read as the ANSI code page, as the WAV header boxes read them.
        record.SampleName[2] = {'\x80', 'T', '\xE9', ' ', ' ', ' ', ' ', ' '};
        // Starting again refills the list. 0x80 must become U+20AC and 0xE9 U+00E9; reading the
        // bytes as Latin-1 would get the second right but turn the first into a control character.
        form.document().start(record);
        QCOMPARE(Widget<ListBox>(form, "List1")->ItemText(1), QStringLiteral(u"\u20ACT\u00E9     "));
    }

    void aWrongMagicWarnsAndEmptiesTheView()
    {
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        msp::MspRecord record = RecordWithSamples(3);
        // The two records differ in their effects so that a stale label can be told from a
        // refreshed one: 8 shows three amounts, while 0 would show OFF and 000.
        record.Effects = 8;
        form.document().start(record);
        // Index 5 is the last of the six characters of "KMSP00", so one wrong character at the
        // very end is enough to be refused.
        record.Magic[5] = '1';
        record.Effects = 0;
        form.document().start(record);

        // One message for two starts: the valid record before it raised none.
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages.first().text, QStringLiteral("This is not a valid Ketron MSP file !"));
        QCOMPARE(dialogs.messages.first().detail,
                 QStringLiteral("The open kit is not an MSP file: it does not start with \"KMSP00\"."));
        QCOMPARE(Widget<ListBox>(form, "List1")->count(), 0);
        QCOMPARE(Widget<ClickLabel>(form, "Label25")->text(), QStringLiteral("0 SAMPLES"));
        for (ValueBox *box : form.ValueBoxes()) QCOMPARE(box->text(), QString());
        // The effect chain shown by the last good refresh stays.
        QCOMPARE(Widget<ClickLabel>(form, "Label33")->text(), QStringLiteral("DIST + DELAY + CHORUS"));
        QCOMPARE(Shown(form), QStringLiteral("111"));
    }
};
QUORVEL_TEST(SettingsViewTest);

#include "SettingsViewTest.moc"
