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
        list.SetListIndex(0);
        list.show();
        QList<int> seen;
        connect(&list, &ListBox::Click, &list, [&] { seen.append(list.ListIndex()); });
        QTest::mouseClick(list.viewport(), Qt::MouseButton(button), {}, list.visualItemRect(list.item(2)).center());
        QCOMPARE(seen, QList<int>{2});
    }
};
QUORVEL_TEST(ListBoxPressTest);

#include "ListBoxPressTest.moc"
