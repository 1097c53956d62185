/*
 * Checks what mouse clicks do to the index and the signals of a ListBox, on a row and below the
 * rows. QtTest runs each test once for every row of the _data function of the same name, so both
 * buttons go through the same checks. The clicks are aimed with item rectangles, so they follow
 * the font and style in use.
 */
#include "support/TestRegistry.h"
#include "ui/ListBox.h"

#include <QTest>

class ListBoxPressTest : public QObject {
    Q_OBJECT
private slots:
    void clickHandlerReadsThePressedRow_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("left") << int(Qt::LeftButton);
        QTest::newRow("right") << int(Qt::RightButton);
    }

    void clickHandlerReadsThePressedRow()
    {
        QFETCH(int, button);
        ListBox list;
        list.addItems({"A", "B", "C"});
        // Starts on row 0, so a handler called before the index moves records 0 instead of 2.
        list.SetListIndex(0);
        list.show();
        // A list rather than the last value: a Click sent twice gives {2, 2} and fails.
        QList<int> seen;
        connect(&list, &ListBox::Click, &list, [&] { seen.append(list.ListIndex()); });
        QTest::mouseClick(list.viewport(), Qt::MouseButton(button), {}, list.visualItemRect(list.item(2)).center());
        QCOMPARE(seen, QList<int>{2});
    }

    void aClickBelowTheItemsKeepsTheSelection_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("left") << int(Qt::LeftButton) << false;
        QTest::newRow("right") << int(Qt::RightButton) << false;
        QTest::newRow("double") << int(Qt::LeftButton) << true;
    }

    void aClickBelowTheItemsKeepsTheSelection()
    {
        QFETCH(int, button);
        QFETCH(bool, doubleClick);
        ListBox list;
        list.addItems({"A", "B", "C"});
        // Tall enough to leave empty space under the three rows for the point 20 pixels below the
        // last.
        list.resize(100, 300);
        list.SetListIndex(1);
        list.show();
        int clicks = 0, mouseUps = 0;
        connect(&list, &ListBox::Click, &list, [&] { ++clicks; });
        connect(&list, &ListBox::MouseUp, &list, [&] { ++mouseUps; });
        const QPoint below(10, list.visualItemRect(list.item(2)).bottom() + 20);
        QVERIFY(!list.itemAt(below));
        if (doubleClick)
            QTest::mouseDClick(list.viewport(), Qt::MouseButton(button), {}, below);
        else
            QTest::mouseClick(list.viewport(), Qt::MouseButton(button), {}, below);
        QCOMPARE(list.ListIndex(), 1);
        QCOMPARE(clicks, 0);
        // mouseDClick sends a longer series of events, so the single release is counted for plain
        // clicks only.
        if (!doubleClick) QCOMPARE(mouseUps, 1);
    }
};
QUORVEL_TEST(ListBoxPressTest);

#include "ListBoxPressTest.moc"
