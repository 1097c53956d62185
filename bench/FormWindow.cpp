// The program's own start (as app/main.cpp, without a file to open), linked
// as the program is, to the first paint of its main window.
#include "FirstPaint.h"
#include "app/MainWindow.h"
#include "app/Translations.h"
#include "ui/Dialogs.h"
#include "ui/StartUpIcons.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(new StartUpStyle);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    InstallQtTranslations();
    FirstPaint probe;
    ScreenDialogs dialogs;
    MainWindow window(dialogs);
    window.installEventFilter(&probe);
    window.showMaximized();
    return QApplication::exec();
}
