#include "app/CommandLine.h"
#include "app/MainWindow.h"
#include "app/Translations.h"
#include "ui/Dialogs.h"
#include "ui/StartUpIcons.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    // Read before QApplication exists, so that the options that only print
    // (--help, --version, --check, --dump) work without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const StartRequest request = ParseCommandLine(arguments, stdout, stderr);
    if (request.exitStatus) return *request.exitStatus;

    QApplication app(argc, argv);
    QApplication::setStyle(new StartUpStyle);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    // Qt's own buttons and file dialogs, and the program's menus, dialogs and
    // reports, in the user's language.
    InstallQtTranslations();
    InstallProgramTranslations();
    ScreenDialogs dialogs;
    MainWindow window(dialogs);
    window.showMaximized();
    // Opened once the window is up, so that a failure's message has it as parent.
    if (!request.fileToOpen.isEmpty())
        QTimer::singleShot(0, &window, [&window, &request] { window.OpenFile(request.fileToOpen); });
    return QApplication::exec();
}
