/*
 * Drives the message boxes of ScreenDialogs with key presses and button clicks and checks the
 * answer that MsgBox returns. MsgBox blocks until its box is closed, so each test arms WhenBoxOpen
 * first. The action then runs from a timer in the box's own event loop, copies out what the test
 * compares later, and answers the box.
 */
#include "support/TestRegistry.h"
#include "ui/Dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Acts on the real message box as soon as it is shown.
void WhenBoxOpen(std::function<void(QMessageBox &)> act)
{
    // Tries again every 10 ms until a message box is the active modal widget, so it can be armed
    // before the box exists. `act` is captured by value because the caller's argument is gone when
    // the timer fires.
    QTimer::singleShot(10, [act] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            act(*box);
        else
            WhenBoxOpen(act);
    });
}

}  // namespace

class SavePromptBoxTest : public QObject {
    Q_OBJECT
private slots:
    void escapeCancels()
    {
        ScreenDialogs screen;
        Dialogs &dialogs = screen;
        QMessageBox::StandardButtons buttons;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title;
        // The locals captured by reference must outlive the action; they do, because MsgBox
        // returns only after the box is answered.
        WhenBoxOpen([&](QMessageBox &box) {
            buttons = box.standardButtons();
            icon = box.icon();
            title = box.windowTitle();
            QTest::keyClick(&box, Qt::Key_Escape);
        });
        QCOMPARE(dialogs.MsgBox(nullptr, QStringLiteral("Save?"), MsgStyle::YesNoCancelQuestion, ProgramTitle),
                 MsgCancel);
        QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(icon, QMessageBox::Question);
        QCOMPARE(title, QStringLiteral("Quorvel"));
    }

    // Where Yes would change much, Enter takes No.
    void enterAnswersNoWhereNoComesFirst()
    {
        ScreenDialogs dialogs;
        QMessageBox::StandardButtons buttons;
        WhenBoxOpen([&](QMessageBox &box) {
            buttons = box.standardButtons();
            // Nothing is focused or clicked beforehand, so Enter falls to the box's default
            // button; a default of Yes would return MsgYes.
            QTest::keyClick(&box, Qt::Key_Return);
        });
        QCOMPARE(dialogs.MsgBox(nullptr, QStringLiteral("Map them as a drum kit ?"), MsgStyle::YesNoCancelNoFirst,
                                ProgramTitle, {}),
                 MsgNo);
        QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    }

    void eachButtonGivesItsAnswer_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("answer");
        // Pairs Qt's button with the program's own answer, so two swapped answers fail on their
        // own rows.
        QTest::newRow("Yes") << int(QMessageBox::Yes) << MsgYes;
        QTest::newRow("No") << int(QMessageBox::No) << MsgNo;
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << MsgCancel;
    }

    void eachButtonGivesItsAnswer()
    {
        QFETCH(int, button);
        QFETCH(int, answer);
        ScreenDialogs screen;
        Dialogs &dialogs = screen;
        WhenBoxOpen([button](QMessageBox &box) {
            box.button(QMessageBox::StandardButton(button))->click();
        });
        QCOMPARE(dialogs.MsgBox(nullptr, QStringLiteral("Save?"), MsgStyle::YesNoCancelQuestion, ProgramTitle),
                 answer);
    }

    // A warning about a file names it, and why, under its text.
    void aWarningShowsItsDetailUnderTheText()
    {
        ScreenDialogs screen;
        Dialogs &dialogs = screen;
        QString text;
        QString detail;
        WhenBoxOpen([&](QMessageBox &box) {
            // QMessageBox keeps these as separate texts; comparing both shows that the detail was
            // not joined to the main text.
            text = box.text();
            detail = box.informativeText();
            box.button(QMessageBox::Ok)->click();
        });
        QCOMPARE(dialogs.MsgBox(nullptr, QStringLiteral("Not valid !"), MsgStyle::OkExclamation, ProgramTitle,
                                QStringLiteral("x.msp: too short")),
                 MsgOk);
        QCOMPARE(text, QStringLiteral("Not valid !"));
        QCOMPARE(detail, QStringLiteral("x.msp: too short"));
    }
};
QUORVEL_TEST(SavePromptBoxTest);

#include "SavePromptBoxTest.moc"
