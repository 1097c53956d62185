/*
 * Builds a Form1 and reads its public widgets directly to check that it starts with an empty,
 * unmodified document and raises no message.
 */
#include "app/Form1.h"
#include "app/ProgramState.h"
#include "support/ScriptedDialogs.h"
#include "support/TestRegistry.h"
#include "ui/ClickLabel.h"
#include "ui/ListBox.h"
#include "ui/ValueBox.h"

#include <QTest>

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheEmptyDocument()
    {
        ScriptedDialogs dialogs;
        Form1 form(dialogs);
        QCOMPARE(form.Label25->text(), QStringLiteral("0 SAMPLES"));
        QCOMPARE(form.List1->count(), 0);
        QCOMPARE(form.Text22->text(), QStringLiteral("32"));
        QCOMPARE(form.Label33->text(), QStringLiteral("OFF"));
        // QCOMPARE wants both sides of the same type, so the zero is spelled as std::int16_t.
        QCOMPARE(IsModified, std::int16_t{0});
        QVERIFY(dialogs.messages.isEmpty());
    }
};
QUORVEL_TEST(StartupTest);

#include "StartupTest.moc"
