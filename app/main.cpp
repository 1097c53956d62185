#include "app/Form1.h"
#include "ui/Dialogs.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    ScreenDialogs dialogs;
    Form1 window(dialogs);
    window.showMaximized();
    return QApplication::exec();
}
