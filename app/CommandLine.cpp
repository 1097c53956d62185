#include "app/CommandLine.h"

#include "instrument/ImportCommandLine.h"
#include "kit/KitCommandLine.h"
#include "ui/LocalPath.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <sstream>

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

// --check and --dump answer from the kit's own library and end there.
using KitReport = int (*)(const std::string &path, std::ostream &out, std::ostream &err);

int RunKitReport(KitReport report, const QString &path, std::FILE *out, std::FILE *err)
{
    std::ostringstream printed, problems;
    const int status = report(LocalPath(path), printed, problems);
    std::fputs(printed.str().c_str(), out);
    std::fflush(out);
    std::fputs(problems.str().c_str(), err);
    std::fflush(err);
    return status;
}

int RunImport(const QString &file, const QString &folder, const std::optional<std::string> &preset, std::FILE *out,
              std::FILE *err)
{
    std::ostringstream printed, problems;
    const int status = instrument::RunImport(LocalPath(file), LocalPath(folder), preset, printed, problems);
    std::fputs(printed.str().c_str(), out);
    std::fflush(out);
    std::fputs(problems.str().c_str(), err);
    std::fflush(err);
    return status;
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
    const QCommandLineOption check(
        QStringLiteral("check"),
        QStringLiteral("Check the kit FILE: one finding a line; exit 0 without errors, 1 with errors, "
                       "2 when FILE cannot be read or is no MSP file."),
        QStringLiteral("FILE"));
    const QCommandLineOption dump(QStringLiteral("dump"),
                                  QStringLiteral("Print the record of FILE as JSON; exit statuses as for --check."),
                                  QStringLiteral("FILE"));
    parser.addOptions({check, dump});
    const QCommandLineOption import(
        QStringLiteral("import"),
        QStringLiteral("Import the SoundFont, SFZ, DLS or GigaStudio instrument FILE as a kit into the folder given "
                       "with --out: exit 0 done, 1 done with findings, 2 nothing written."),
        QStringLiteral("FILE"));
    const QCommandLineOption importFolder(QStringLiteral("out"), QStringLiteral("The folder --import writes the kit to."),
                                          QStringLiteral("DIR"));
    const QCommandLineOption importPreset(
        QStringLiteral("preset"),
        QStringLiteral("The preset --import takes: its number (from 1) or its name; the first by default."),
        QStringLiteral("N|NAME"));
    parser.addOptions({import, importFolder, importPreset});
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
        Print(out, QStringLiteral("Quorvel %1\n"
                                  "Licence: GPL-3.0-or-later, the GNU General Public License version 3 or later "
                                  "<https://www.gnu.org/licenses/gpl-3.0.html>.\n"
                                  "This is free software: you are free to change and redistribute it.\n"
                                  "There is NO WARRANTY, to the extent permitted by law.\n")
                       .arg(QStringLiteral(QUORVEL_VERSION)));
        return {0, {}};
    }
    if (parser.isSet(check)) return {RunKitReport(kit::RunCheck, parser.value(check), out, err), {}};
    if (parser.isSet(dump)) return {RunKitReport(kit::RunDump, parser.value(dump), out, err), {}};
    if (parser.isSet(import)) {
        if (!parser.isSet(importFolder)) return usageError(QStringLiteral("--import needs --out DIR."));
        return {RunImport(parser.value(import), parser.value(importFolder),
                          parser.isSet(importPreset) ? std::optional(parser.value(importPreset).toStdString()) : std::nullopt,
                          out, err),
                {}};
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) return usageError(QStringLiteral("only one file can be opened at a time."));
    if (files.isEmpty()) return {};
    return {std::nullopt, QFileInfo(files.first()).absoluteFilePath()};
}
