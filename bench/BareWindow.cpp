// The yardstick of start-up: a bare Qt window showing one bold label, linked
// against Qt Widgets alone.
#include "FirstPaint.h"

#include <QApplication>
#include <QFont>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FirstPaint probe;
    QLabel label(QStringLiteral("Quorvel"));
    QFont bold = label.font();
    bold.setBold(true);
    label.setFont(bold);
    label.installEventFilter(&probe);
    label.showMaximized();
    return QApplication::exec();
}
