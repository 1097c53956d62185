// The key map opens wholly inside the screen's available area on small and
// scaled screens, keeps its help readable, remembers where it was and
// closes on Esc.
#include "app/MainWindow.h"
#include "app/WindowAccess.h"
#include "keymap/KeyMapWindow.h"
#include "support/Files.h"
#include "support/ScriptedDialogs.h"
#include "support/TestRegistry.h"
#include "ui/ProgramSettings.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The window's outer rectangle as the key map reckons it before a window
// manager has framed it.
QRect Framed(const QWidget &window) { return QRect(window.pos(), window.size() + QSize(16, 48)); }

void VerifyHelpShows(const KeyMapWindow &map)
{
    for (const QLabel *line : {map.Legend, map.PlayNote}) {
        QVERIFY(line->isVisible());
        QVERIFY2(map.rect().contains(line->geometry()), qPrintable(line->objectName()));
        // A wrapped line has the height its text needs at its width.
        QVERIFY2(line->height() >= line->heightForWidth(line->width()),
                 qPrintable(QStringLiteral("%1: %2 < %3").arg(line->objectName()).arg(line->height())
                                .arg(line->heightForWidth(line->width()))));
    }
}

}  // namespace

class KeyMapPlacementTest : public QObject {
    Q_OBJECT
    QTemporaryDir settings;
private slots:
    // The settings this test clears are its own, whoever runs it.
    void initTestCase() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path()); }
    void init() { ProgramSettings().clear(); }

    void opensInsideTheAvailableArea_data()
    {
        QTest::addColumn<QRect>("room");
        QTest::addColumn<QRect>("mainWindow");
        // A panel at the top or the bottom takes part of each screen.
        QTest::newRow("1024x768, maximized main window") << QRect(0, 27, 1024, 741) << QRect(0, 27, 1024, 741);
        QTest::newRow("1024x768, panel below") << QRect(0, 0, 1024, 720) << QRect(100, 50, 900, 600);
        QTest::newRow("1280x720") << QRect(0, 0, 1280, 690) << QRect(0, 0, 1280, 690);
        QTest::newRow("1920x1080 at 200 %") << QRect(0, 16, 960, 524) << QRect(0, 16, 960, 524);
        QTest::newRow("1024x768 at 200 %") << QRect(0, 0, 512, 370) << QRect(0, 0, 512, 370);
        QTest::newRow("1920x1080, room on the right") << QRect(0, 0, 1920, 1050) << QRect(0, 0, 800, 700);
        QTest::newRow("second screen on the left") << QRect(-1280, 0, 1280, 1024) << QRect(-1280, 0, 1280, 1024);
    }
    void opensInsideTheAvailableArea()
    {
        QFETCH(QRect, room);
        QFETCH(QRect, mainWindow);
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        form.document().start(testing_support::RecordWithSamples(40));
        form.setGeometry(mainWindow);
        KeyMapWindow map(&form);
        map.ShowKit({}, {});
        map.OpenBeside(&form, room);
        QVERIFY(QTest::qWaitForWindowExposed(&map));
        QVERIFY2(room.contains(Framed(map)),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(map.x()).arg(map.y()).arg(map.width()).arg(map.height())));
        VerifyHelpShows(map);
    }

    void remembersItsSizeAndPlace()
    {
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        const QRect room(0, 0, 1920, 1050);
        {
            KeyMapWindow map(&form);
            map.OpenBeside(&form, room);
            // Within the test platform's own 800 x 600 screen, which restoring checks against.
            map.resize(500, 330);
            map.move(120, 90);
            map.close();
        }
        KeyMapWindow again(&form);
        again.OpenBeside(&form, room);
        QCOMPARE(again.size(), QSize(500, 330));
        // Restoring may shift a window by its frame's few pixels.
        QVERIFY2((again.pos() - QPoint(120, 90)).manhattanLength() <= 4,
                 qPrintable(QStringLiteral("%1,%2").arg(again.x()).arg(again.y())));
    }

    void aPlaceSavedOnALargerScreenIsBroughtInside()
    {
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        {
            KeyMapWindow map(&form);
            map.OpenBeside(&form, QRect(0, 0, 2560, 1400));
            map.resize(1800, 1000);
            map.move(700, 300);
            map.close();
        }
        const QRect small(0, 0, 1024, 740);
        KeyMapWindow again(&form);
        again.OpenBeside(&form, small);
        QVERIFY(small.contains(Framed(again)));
        VerifyHelpShows(again);
    }

    void escCloses()
    {
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        KeyMapWindow map(&form);
        map.OpenBeside(&form, QRect(0, 0, 1280, 1000));
        QVERIFY(QTest::qWaitForWindowExposed(&map));
        QTest::keyClick(&map, Qt::Key_Escape);
        QVERIFY(!map.isVisible());
    }
};

QUORVEL_TEST(KeyMapPlacementTest);
#include "KeyMapPlacementTest.moc"
