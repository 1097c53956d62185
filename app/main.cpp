#include "app/Form1.h"
#include "kit/KitCommandLine.h"
#include "ui/Dialogs.h"

#include <QApplication>

#include <cstring>
#include <iostream>

namespace {

// --check FILE and --dump FILE print and end before any window exists, so
// that they run without a display.
bool RunKitCommand(int argc, char *argv[], int &status)
{
    if (argc != 3) return false;
    if (std::strcmp(argv[1], "--check") == 0)
        status = kit::RunCheck(argv[2], std::cout, std::cerr);
    else if (std::strcmp(argv[1], "--dump") == 0)
        status = kit::RunDump(argv[2], std::cout, std::cerr);
    else
        return false;
    return true;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (int status = 0; RunKitCommand(argc, argv, status)) return status;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    ScreenDialogs dialogs;
    Form1 window(dialogs);
    window.showMaximized();
    return QApplication::exec();
}
