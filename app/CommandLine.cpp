#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace {

constexpr int UsageError = 2;

void Print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// The options QApplication takes for itself ("-style fusion", "-platform
// xcb", ...) are accepted here and left to it.
void AcceptToolkitOptions(QCommandLineParser &parser)
{
    for (const char *name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                             "qwindowtitle", "qwindowicon", "style", "stylesheet", "display", "geometry", "session"}) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : {"reverse", "nograb", "dograb", "widgetcount"}) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The help text names the program as it was started.
QString HelpText(const QCommandLineParser &parser, const QString &program)
{
    QString text = parser.helpText();
    text.replace(QStringLiteral("<executable_name>"), program);
    return text;
}

}  // namespace

StartRequest ParseCommandLine(const QStringList &arguments, std::FILE *out, std::FILE *err)
{
    const QString program = arguments.isEmpty() ? QStringLiteral("quorvel") : QFileInfo(arguments.first()).fileName();
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Quorvel edits the multisample (.MSP) files of the Ketron SD1."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    AcceptToolkitOptions(parser);
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("An MSP file to open at start."),
                                 QStringLiteral("[FILE.msp]"));

    const auto usageError = [&](const QString &message) {
        Print(err, program + QStringLiteral(": ") + message + QStringLiteral("\n\n") + HelpText(parser, program));
        return StartRequest{UsageError, {}};
    };
    if (!parser.parse(arguments)) return usageError(parser.errorText());
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        Print(out, HelpText(parser, program)
                       + QStringLiteral("\nQt's own options, such as -style and -platform, are accepted too.\n"));
        return {0, {}};
    }
    if (parser.isSet(version)) {
        Print(out, QStringLiteral("Quorvel %1\n").arg(QStringLiteral(QUORVEL_VERSION)));
        return {0, {}};
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) return usageError(QStringLiteral("only one file can be opened at a time."));
    if (files.isEmpty()) return {};
    return {std::nullopt, QFileInfo(files.first()).absoluteFilePath()};
}
