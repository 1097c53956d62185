#include "app/CommandLine.h"

#include "instrument/ImportCommandLine.h"
#include "kit/KitCommandLine.h"
#include "kit/KitToolCommandLine.h"
#include "ui/LocalPath.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <functional>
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

// The kit tools that write: --map-keys [--drums] and --balance the kit in place, --export [--convert] a copy.
struct KitToolOptions {
    QCommandLineOption mapKeys{QStringLiteral("map-keys"),
                               QStringLiteral("Map the keys of the kit FILE as Kit > Map Keys does and save it in "
                                              "place; exit 0 done, 1 done but some samples kept their KEY, "
                                              "2 nothing written."),
                               QStringLiteral("FILE")};
    QCommandLineOption drums{QStringLiteral("drums"),
                             QStringLiteral("With --map-keys: map a drum kit, each sample on a key of its own, "
                                            "General MIDI drum keys from the names.")};
    QCommandLineOption balance{QStringLiteral("balance"),
                               QStringLiteral("Set every VOLUME of the kit FILE so that all samples play as loud as "
                                              "the quietest at 127, and save it in place; exit 0 done, 1 done "
                                              "but some samples could not be measured, 2 nothing written."),
                               QStringLiteral("FILE")};
    QCommandLineOption exportKit{QStringLiteral("export"),
                                 QStringLiteral("Export the kit FILE with its WAV files to the folder DIR (the one "
                                                "argument that follows), as Kit > Export Kit to Folder does; replaces "
                                                "no file; exit 0 done, 1 done but some files were not copied, "
                                                "2 nothing written."),
                                 QStringLiteral("FILE")};
    QCommandLineOption convert{QStringLiteral("convert"),
                               QStringLiteral("With --export: convert the WAV files to 16-bit 44.1 kHz PCM.")};
};

int RunKitTool(const std::function<int(std::ostream &, std::ostream &)> &tool, std::FILE *out, std::FILE *err)
{
    std::ostringstream printed, problems;
    const int status = tool(printed, problems);
    std::fputs(printed.str().c_str(), out);
    std::fflush(out);
    std::fputs(problems.str().c_str(), err);
    std::fflush(err);
    return status;
}

// The status of the tool asked for, or nothing when none was.
std::optional<int> RunKitTools(const QCommandLineParser &parser, const KitToolOptions &options, std::FILE *out,
                               std::FILE *err)
{
    if (parser.isSet(options.mapKeys)) {
        const std::string path = LocalPath(parser.value(options.mapKeys));
        const bool drums = parser.isSet(options.drums);
        return RunKitTool([&](std::ostream &o, std::ostream &e) { return kit::RunMapKeys(path, drums, o, e); }, out, err);
    }
    if (parser.isSet(options.exportKit)) {
        const std::string path = LocalPath(parser.value(options.exportKit));
        const std::string folder = LocalPath(parser.positionalArguments().value(0));
        const bool convert = parser.isSet(options.convert);
        return RunKitTool(
            [&](std::ostream &o, std::ostream &e) { return kit::RunExportCommand(path, folder, convert, o, e); }, out,
            err);
    }
    if (parser.isSet(options.balance)) {
        const std::string path = LocalPath(parser.value(options.balance));
        return RunKitTool([&](std::ostream &o, std::ostream &e) { return kit::RunBalance(path, o, e); }, out, err);
    }
    return std::nullopt;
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
    const KitToolOptions kitTools;
    parser.addOptions({kitTools.mapKeys, kitTools.drums, kitTools.balance, kitTools.exportKit, kitTools.convert});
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
        const std::string file = LocalPath(parser.value(import));
        const std::string folder = LocalPath(parser.value(importFolder));
        const auto preset =
            parser.isSet(importPreset) ? std::optional(parser.value(importPreset).toStdString()) : std::nullopt;
        return {RunKitTool([&](std::ostream &o, std::ostream &e) { return instrument::RunImport(file, folder, preset, o, e); },
                           out, err),
                {}};
    }
    if (parser.isSet(kitTools.drums) && !parser.isSet(kitTools.mapKeys))
        return usageError(QStringLiteral("--drums goes with --map-keys."));
    if (parser.isSet(kitTools.convert) && !parser.isSet(kitTools.exportKit))
        return usageError(QStringLiteral("--convert goes with --export."));
    if ((parser.isSet(kitTools.mapKeys) || parser.isSet(kitTools.balance)) && !parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("--map-keys and --balance take one kit, named after them."));
    if (parser.isSet(kitTools.exportKit) && parser.positionalArguments().size() != 1)
        return usageError(QStringLiteral("--export takes the kit and one folder to export it to."));
    if (const auto status = RunKitTools(parser, kitTools, out, err)) return {*status, {}};
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) return usageError(QStringLiteral("only one file can be opened at a time."));
    if (files.isEmpty()) return {};
    return {std::nullopt, QFileInfo(files.first()).absoluteFilePath()};
}
