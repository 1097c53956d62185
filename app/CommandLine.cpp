/*
 * Turns the argument list into either an exit status or a request to open the main window, doing
 * any work that needs no window on the way. ParseCommandLine declares the options, parses them and
 * takes the first of these that applies: help or version, file reports, an import, a kit tool, the
 * window. Reports and tools write to string streams, which the helpers here pass on to C streams,
 * so that a failed write shows up in the exit status. Checks on how options combine come before
 * the tools run, and the tools rely on them. The display is looked for last, so everything before
 * it works without one.
 */
#include "app/CommandLine.h"

#include "instrument/ImportCommandLine.h"
#include "kit/FolderCheck.h"
#include "kit/KitCommandLine.h"
#include "kit/KitToolCommandLine.h"
#include "kit/PrintableText.h"
#include "ui/LocalPath.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <filesystem>
#include <functional>
#include <cerrno>
#include <cstring>
#include <sstream>
#include <vector>

namespace {

// Also the status when no display is found for the window, not only for a wrong command line.
constexpr int UsageError = 2;
// Equal to the highest status the report options describe, so a report cut short by a failed write
// ranks with a file that could not be read.
constexpr int OutputFailed = 2;

// An option that reports on files and exits without a window: each file it
// names (and the files named after it) is read and answered on its own.
using FileReport = int (*)(const std::string &path, std::ostream &out, std::ostream &err);
// `name` has no dashes: the parser takes it bare, and ReportOptionNames adds "--" for messages. It
// is read as Latin-1, `description` as UTF-8.
struct ReportOption {
    const char *name;
    const char *description;
    FileReport report;
};

// A folder, a stick say, is checked kit by kit and then as a whole.
int CheckKitOrFolder(const std::string &path, std::ostream &out, std::ostream &err)
{
    // With an error code is_directory does not throw: a path that is missing or cannot be examined
    // gives false and goes on to kit::RunCheck as a file would. A link to a folder counts as a
    // folder.
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return kit::RunCheckFolder(path, out, err);
    return kit::RunCheck(path, out, err);
}

// The one list of report options. ParseCommandLine declares an option for each entry, ReportJobs
// collects their files and ReportOptionNames lists them in messages, so a new entry needs no
// change in those. Its order is also the order in which the reports run. It must not become empty,
// since ReportOptionNames takes the last name without checking.
const ReportOption ReportOptions[] = {
    {"check",
     "Check the kit FILE: one finding a line; exit 0 without errors, 1 with errors, 2 when FILE cannot be read "
     "or is no MSP file. Several files are checked one after the other; the worst status is the exit status. "
     "A folder has each of its kits checked, then the folder itself: WAV files no kit plays, names that differ "
     "only in letter case, its size and the free space.",
     CheckKitOrFolder},
    {"dump", "Print the record of FILE as JSON; exit statuses as for --check.", kit::RunDump},
};

// Writes `text` whole; false (errno set) when the stream refuses it.
bool Write(std::FILE *stream, const std::string &text)
{
    // The flush is part of the test: fwrite may only fill the stream's buffer, and a full disk
    // then shows up when the buffer is written out. When fwrite already falls short the flush is
    // skipped, so errno still tells of the first failure. Empty text writes 0 of 0 bytes and
    // passes if the flush does.
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0;
}

// Text leaves in the encoding of the user's locale, so a letter that encoding lacks is replaced on
// the way.
bool Print(std::FILE *stream, const QString &text) { return Write(stream, text.toLocal8Bit().toStdString()); }

// Output that cannot be written (a full disk, a closed pipe) must not pass for a whole report.
int OutputFailure(std::FILE *err, const QString &program, int error)
{
    // The error number comes as a parameter, taken by the callers right after the failed write,
    // because building and printing this message may change errno.
    Print(err, program + QStringLiteral(": cannot write to standard output: ") +
                   QString::fromLocal8Bit(std::strerror(error)) + QLatin1Char('\n'));
    return OutputFailed;
}

// The options QApplication takes for itself ("-style fusion", "-platform
// xcb", ...) are accepted here and left to it.
void AcceptToolkitOptions(QCommandLineParser &parser)
{
    // These take a value, and the parser has to know it: were "style" declared as a plain flag,
    // "-style fusion" would leave "fusion" as a positional argument, to be opened as a kit.
    for (const char *name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                             "qwindowtitle", "qwindowicon", "style", "stylesheet", "display", "geometry", "session"}) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        // Kept out of the option list; HelpText mentions them in one closing sentence instead.
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    // These are flags without a value, so in "-reverse A.MSP" the file name stays a positional
    // argument.
    for (const char *name : {"reverse", "nograb", "dograb", "widgetcount"}) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The help text names the program as it was started.
QString HelpText(const QCommandLineParser &parser, const QString &program)
{
    // Qt puts this placeholder in the usage line while no application object exists to give the
    // name. When it is absent the replacement does nothing.
    QString text = parser.helpText();
    text.replace(QStringLiteral("<executable_name>"), program);
    return text + QStringLiteral("\nQt's own options, such as -style and -platform, are accepted too.\n");
}

// "--check and --dump", or with `conjunction` "or".
QString ReportOptionNames(const QString &conjunction)
{
    // The last name is taken off first so that commas join only the ones before it: with "check"
    // and "dump", `names` keeps "--check", `last` is "--dump", and "or" gives "--check or --dump".
    // A single option would come back alone, without the conjunction.
    QStringList names;
    for (const ReportOption &option : ReportOptions) names << QStringLiteral("--") + QString::fromLatin1(option.name);
    const QString last = names.takeLast();
    return names.isEmpty() ? last : names.join(QStringLiteral(", ")) + QLatin1Char(' ') + conjunction + QLatin1Char(' ') + last;
}

// One file to report on and the function that does it. `file` is still as typed; RunReports
// converts it to a local path.
struct ReportJob {
    FileReport report;
    QString file;
};

// The files each report option names, option by option; files named without
// an option go to the one report option used. Empty with `ambiguous` set when
// several are used and a file follows none.
std::vector<ReportJob> ReportJobs(const QCommandLineParser &parser, bool &ambiguous)
{
    std::vector<ReportJob> jobs;
    // Ends as the last option used, which is the only one whenever it is needed below: with more
    // than one, loose files are refused.
    const ReportOption *used = nullptr;
    int usedCount = 0;
    for (const ReportOption &option : ReportOptions) {
        // The parser gives an option only the one file right after it, or several if the option is
        // repeated. In "--check A B", A is a value of the option and B a positional argument.
        const QStringList files = parser.values(QString::fromLatin1(option.name));
        if (files.isEmpty()) continue;
        used = &option;
        ++usedCount;
        // Jobs follow the order of the table, not of the command line: "--dump A --check B" checks
        // B first and then dumps A.
        for (const QString &file : files) jobs.push_back({option.report, file});
    }
    const QStringList loose = parser.positionalArguments();
    // "--check A --dump B" is clear and gives two jobs. "--check A --dump B C" is not, as C could
    // belong to either, and the empty list returned must not be mistaken for "no report asked
    // for": callers look at `ambiguous` first.
    ambiguous = usedCount > 1 && !loose.isEmpty();
    if (ambiguous) return {};
    // Without a report option the loose files are left alone and the list stays empty;
    // ParseCommandLine later takes them as the file to open.
    if (used)
        for (const QString &file : loose) jobs.push_back({used->report, file});
    return jobs;
}

// Each file's report in turn, headed by its name when there are several; the worst status wins.
int RunReports(const std::vector<ReportJob> &jobs, std::FILE *out, std::FILE *err, const QString &program)
{
    // Statuses rise with severity, so the maximum is the worst: files ending 0, 2 and 1 give 2.
    int worst = 0;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        // Fresh streams for each file keep its findings and its problems apart from the next
        // file's, and hold the text back until the heading is put before it.
        std::ostringstream printed, problems;
        const std::string path = LocalPath(jobs[i].file);
        const int status = jobs[i].report(path, printed, problems);
        worst = std::max(worst, status);
        std::string block = printed.str();
        // A blank line goes before each heading but the first. The name is made printable for the
        // heading only; the report itself got the path unchanged.
        if (jobs.size() > 1) block = (i > 0 ? "\n==> " : "==> ") + kit::PrintableText(path) + " <==\n" + block;
        // The first failed write ends the run, and the files after it are not read. Each block is
        // flushed before its problems go to `err`, which keeps the two in step when both show on
        // one terminal.
        if (!Write(out, block)) return OutputFailure(err, program, errno);
        Write(err, problems.str());
    }
    return worst;
}

// Why a window could not open: the window system named by -platform or
// QT_QPA_PLATFORM (else X11 or Wayland) has no display to connect to.
// Empty when there is one, or when the platform needs none (offscreen, vnc, ...).
QString MissingDisplay(const QCommandLineParser &parser)
{
    // A variable that is set but empty counts as no display. The -display option stands in for
    // DISPLAY, for X11 only.
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY") || parser.isSet(QStringLiteral("display"));
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    // The command line goes before the environment; QT_QPA_PLATFORM is read only when -platform
    // gives nothing.
    QString platforms = parser.value(QStringLiteral("platform"));
    if (platforms.isEmpty()) platforms = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (platforms.isEmpty()) return x11 || wayland ? QString() : QStringLiteral("DISPLAY is not set");
    QString missing;
    // The value may list several platforms, and one that can work is enough. With only DISPLAY
    // set, "wayland;xcb" notes a reason for the first entry, then finds nothing against the second
    // and returns empty. With neither variable set, both entries fail and the first reason is the
    // one reported.
    for (const QString &candidate : platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Drops the platform's own parameters: "offscreen:size" is compared as "offscreen".
        const QString name = candidate.section(QLatin1Char(':'), 0, 0);
        QString reason;
        if (name == QLatin1String("xcb") && !x11) reason = QStringLiteral("DISPLAY is not set");
        else if (name.startsWith(QLatin1String("wayland")) && !wayland) reason = QStringLiteral("WAYLAND_DISPLAY is not set");
        else return {};
        if (missing.isEmpty()) missing = reason;
    }
    return missing;
}

// The kit tools that write: --map-keys [--drums] and --balance the kit in place, --export [--convert] a copy.
struct KitToolOptions {
    // The same option objects are used to declare the options, to check their combinations and to
    // read their values, so each name is spelled once.
    QCommandLineOption mapKeys{QStringLiteral("map-keys"),
                               QStringLiteral("Map the keys of the kit FILE as Kit > Map Keys does and save it in "
                                              "place; exit 0 done, 1 done but some samples kept their KEY, "
                                              "2 nothing written."),
                               QStringLiteral("FILE")};
    QCommandLineOption middleC{QStringLiteral("middle-c"),
                               QStringLiteral("With --map-keys: read note names in file names with C3 or C4 as middle "
                                              "C (note 60); by default in the octave the samples' pitch shows, C3 "
                                              "without one."),
                               QStringLiteral("C3|C4")};
    QCommandLineOption drums{QStringLiteral("drums"),
                             QStringLiteral("With --map-keys: map a drum kit, each sample on a key of its own, "
                                            "General MIDI drum keys from the names.")};
    QCommandLineOption balance{QStringLiteral("balance"),
                               QStringLiteral("Set every VOLUME of the kit FILE so that all samples play as loud as "
                                              "the quietest at 127, and save it in place; exit 0 done, 1 done "
                                              "but some samples could not be measured, 2 nothing written."),
                               QStringLiteral("FILE")};
    // Takes just the first kit as its value. The other kits and the folder arrive as positional
    // arguments and are put together in RunKitTools.
    QCommandLineOption exportKit{QStringLiteral("export"),
                                 QStringLiteral("Export the kit FILE, and the kits named after it, with their WAV "
                                                "files to the folder DIR (the last argument), as Kit > Export Kit to "
                                                "Folder does; replaces no file, and a WAV file another kit in DIR "
                                                "names with another sound makes the exported kit use a new name; "
                                                "exit 0 done, 1 done but some files were not copied, 2 nothing "
                                                "written."),
                                 QStringLiteral("FILE")};
    QCommandLineOption convert{QStringLiteral("convert"),
                               QStringLiteral("With --export: convert the WAV files to 16-bit 44.1 kHz PCM.")};
};

// "C3", "C4" (any letter case) or nothing, the default.
kit::NameOctaves NameOctavesOf(const QString &middleC)
{
    // Any other text also ends as AsSounds, so this cannot tell a typing error from an option not
    // given. ParseCommandLine makes that distinction before a tool runs.
    if (middleC.compare(QStringLiteral("C3"), Qt::CaseInsensitive) == 0) return kit::NameOctaves::MiddleC3;
    if (middleC.compare(QStringLiteral("C4"), Qt::CaseInsensitive) == 0) return kit::NameOctaves::MiddleC4;
    return kit::NameOctaves::AsSounds;
}

// A tool has done its work before it reports, so a report that cannot be
// written is said, and the work is not called clean, but neither is it
// called undone.
int RunKitTool(const std::function<int(std::ostream &, std::ostream &)> &tool, std::FILE *out, std::FILE *err,
               const QString &program)
{
    // The tool runs to its end before any of its text is written, so a closed pipe cannot stop it
    // halfway through its work.
    std::ostringstream printed, problems;
    const int status = tool(printed, problems);
    if (!Write(out, printed.str())) {
        OutputFailure(err, program, errno);
        // Raises a 0 to 1 and leaves 1 and 2 as they are: a kit that was saved but whose report
        // was lost gives 1, not the 2 that means nothing was written.
        return std::max(status, 1);
    }
    Write(err, problems.str());
    return status;
}

// The status of the tool asked for, or nothing when none was.
std::optional<int> RunKitTools(const QCommandLineParser &parser, const KitToolOptions &options, std::FILE *out,
                               std::FILE *err, const QString &program)
{
    if (parser.isSet(options.mapKeys)) {
        const std::string path = LocalPath(parser.value(options.mapKeys));
        const bool drums = parser.isSet(options.drums);
        const kit::NameOctaves octaves = NameOctavesOf(parser.value(options.middleC));
        // The lambda refers to locals of this block, which is sound because RunKitTool calls it
        // before returning and does not keep it.
        return RunKitTool([&](std::ostream &o, std::ostream &e) { return kit::RunMapKeys(path, drums, octaves, o, e); },
                          out, err, program);
    }
    if (parser.isSet(options.exportKit)) {
        // --export A.MSP B.MSP ... DIR: the kits after the first are positional, the folder comes last.
        QStringList kits = parser.values(options.exportKit) + parser.positionalArguments();
        // For "--export A.MSP B.MSP DIR" the list is A.MSP, B.MSP, DIR; taking DIR off the end
        // leaves the two kits. ParseCommandLine has made sure of at least one positional argument,
        // without which the only kit would be taken for the folder.
        const std::string folder = LocalPath(kits.takeLast());
        std::vector<std::string> paths;
        for (const QString &kit : kits) paths.push_back(LocalPath(kit));
        const bool convert = parser.isSet(options.convert);
        return RunKitTool(
            [&](std::ostream &o, std::ostream &e) { return kit::RunExportCommands(paths, folder, convert, o, e); }, out,
            err, program);
    }
    if (parser.isSet(options.balance)) {
        const std::string path = LocalPath(parser.value(options.balance));
        return RunKitTool([&](std::ostream &o, std::ostream &e) { return kit::RunBalance(path, o, e); }, out, err,
                           program);
    }
    // Having no value is different from status 0: it tells ParseCommandLine to go on and open the
    // window.
    return std::nullopt;
}

}  // namespace

// Each stage returns as soon as it applies, so their order is their precedence: "--help --check A"
// prints the help and checks nothing. A request without an exit status means that the window
// should open.
StartRequest ParseCommandLine(const QStringList &arguments, std::FILE *out, std::FILE *err)
{
    // Messages begin with the bare name, "quorvel" for "/usr/bin/quorvel". The fixed name covers
    // an empty argument list, where first() must not be called.
    const QString program = arguments.isEmpty() ? QStringLiteral("quorvel") : QFileInfo(arguments.first()).fileName();
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Quorvel edits the multisample (.MSP) files of the Ketron SD1."));
    // Makes "-style" one long option, as Qt's own options are written, instead of the five short
    // options s, t, y, l and e. "-check" therefore works like "--check".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    for (const ReportOption &option : ReportOptions)
        parser.addOption(QCommandLineOption(QString::fromLatin1(option.name), QString::fromUtf8(option.description),
                                            QStringLiteral("FILE")));
    const QCommandLineOption import(
        QStringLiteral("import"),
        QStringLiteral("Import the SoundFont, SFZ, DLS or GigaStudio instrument FILE as a kit into the folder given "
                       "with --out: exit 0 done, 1 done with findings, 2 nothing written."),
        QStringLiteral("FILE"));
    const QCommandLineOption importFolder(QStringLiteral("out"), QStringLiteral("The folder --import writes the kit to."),
                                          QStringLiteral("DIR"));
    const QCommandLineOption importPreset(
        QStringLiteral("preset"),
        QStringLiteral("The preset --import takes: its number (from 1) or its name; the first by default. A list "
                       "of numbers and ranges (1-8,25), or all, imports a kit for each of those presets into DIR, "
                       "the samples they share written once: exit 0 all written, 2 none, 1 otherwise."),
        QStringLiteral("N|NAME|LIST"));
    const QCommandLineOption importVerbose(
        QStringLiteral("verbose"), QStringLiteral("--import prints every line of its report, not its summary."));
    const QCommandLineOption importVelocity(
        QStringLiteral("velocity"),
        QStringLiteral("The velocity (1 to 127) whose layer --import keeps; 100 by default."), QStringLiteral("N"));
    parser.addOptions({import, importFolder, importPreset, importVelocity, importVerbose});
    const KitToolOptions kitTools;
    parser.addOptions({kitTools.mapKeys, kitTools.drums, kitTools.middleC, kitTools.balance, kitTools.exportKit,
                       kitTools.convert});
    AcceptToolkitOptions(parser);
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("An MSP file to open at start; with a report option, more files to "
                                                "report on."),
                                 QStringLiteral("[FILE.msp]"));

    // The message comes first and the full help after it, both to `err`, so `out` stays empty on a
    // usage error.
    const auto usageError = [&](const QString &message) {
        Print(err, program + QStringLiteral(": ") + message + QStringLiteral("\n\n") + HelpText(parser, program));
        return StartRequest{UsageError, {}};
    };
    // Gives 0 only when the text was really written; errno is read only after a failure.
    const auto printed = [&](const QString &text) {
        return StartRequest{Print(out, text) ? 0 : OutputFailure(err, program, errno), {}};
    };
    // Checked before parsing, so that a damaged name is reported as such and not as a file that
    // does not exist. Counting starts after the program's name, so the number is the argument's
    // place as typed. It is filled in before the text, so a "%1" within the argument is not
    // replaced.
    for (qsizetype i = 1; i < arguments.size(); ++i)
        if (LostItsName(arguments[i]))
            return usageError(QStringLiteral("argument %1, \"%2\", is not UTF-8 text (a Latin-1 letter such as "
                                             "\"\u00e9\", say): the program cannot hand it to the system as it "
                                             "was typed.")
                                  .arg(i)
                                  .arg(arguments[i]));
    // Unlike process(), parse() neither prints nor exits by itself, which leaves the choice of
    // stream and status to this function.
    if (!parser.parse(arguments)) return usageError(parser.errorText());
    // addHelpOption also declares "help-all", but the option it returns does not cover it, hence
    // the test by name.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) return printed(HelpText(parser, program));
    if (parser.isSet(version))
        return printed(QStringLiteral("Quorvel %1\n"
                                      "Licence: GPL-3.0-or-later, the GNU General Public License version 3 or later "
                                      "<https://www.gnu.org/licenses/gpl-3.0.html>.\n"
                                      "This is free software: you are free to change and redistribute it.\n"
                                      "There is NO WARRANTY, to the extent permitted by law.\n")
                           .arg(QStringLiteral(QUORVEL_VERSION)));
    bool ambiguous = false;
    const std::vector<ReportJob> jobs = ReportJobs(parser, ambiguous);
    if (ambiguous) return usageError(QStringLiteral("name %1 before each file.").arg(ReportOptionNames(QStringLiteral("or"))));
    if (!jobs.empty()) return {RunReports(jobs, out, err, program), {}};
    if (parser.isSet(import)) {
        if (!parser.isSet(importFolder)) return usageError(QStringLiteral("--import needs --out DIR."));
        const std::string file = LocalPath(parser.value(import));
        const std::string folder = LocalPath(parser.value(importFolder));
        instrument::ImportOptions options;
        // Passed on as text, since it may be a number, a name or a list. Without the option the
        // default in ImportOptions stays, as it does for the velocity.
        if (parser.isSet(importPreset)) options.preset = parser.value(importPreset).toStdString();
        options.verbose = parser.isSet(importVerbose);
        if (parser.isSet(importVelocity)) {
            bool whole = false;
            // toInt clears `whole` for text that is no integer, so "64.5" and "loud" are refused
            // by that flag, and "0" and "128" by the range.
            options.velocity = parser.value(importVelocity).toInt(&whole);
            if (!whole || options.velocity < 1 || options.velocity > 127)
                return usageError(QStringLiteral("--velocity takes a whole number from 1 to 127, not \"%1\".")
                                      .arg(parser.value(importVelocity)));
        }
        return {RunKitTool([&](std::ostream &o, std::ostream &e) { return instrument::RunImport(file, folder, options, o, e); },
                           out, err, program),
                {}};
    }
    if (parser.isSet(kitTools.drums) && !parser.isSet(kitTools.mapKeys))
        return usageError(QStringLiteral("--drums goes with --map-keys."));
    if (parser.isSet(kitTools.middleC) && !parser.isSet(kitTools.mapKeys))
        return usageError(QStringLiteral("--middle-c goes with --map-keys."));
    const QString middleC = parser.value(kitTools.middleC);
    // AsSounds together with a given option can only mean a value that was not understood: "c4"
    // passes, "C5" is refused.
    if (parser.isSet(kitTools.middleC) && NameOctavesOf(middleC) == kit::NameOctaves::AsSounds)
        return usageError(QStringLiteral("--middle-c takes C3 or C4, not \"%1\".").arg(middleC));
    if (parser.isSet(kitTools.convert) && !parser.isSet(kitTools.exportKit))
        return usageError(QStringLiteral("--convert goes with --export."));
    // A second file would otherwise be dropped silently, since these tools read only the value of
    // their own option.
    if ((parser.isSet(kitTools.mapKeys) || parser.isSet(kitTools.balance)) && !parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("--map-keys and --balance take one kit, named after them."));
    // RunKitTools takes the last name as the folder and counts on this check.
    if (parser.isSet(kitTools.exportKit) && parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("--export takes one or more kits and, last, the folder to export them to."));
    if (const auto status = RunKitTools(parser, kitTools, out, err, program)) return {*status, {}};
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) return usageError(QStringLiteral("only one file can be opened at a time."));
    // Reached only when a window is wanted. Looking here allows a message that names the options
    // that work without a display.
    const QString missing = MissingDisplay(parser);
    if (!missing.isEmpty()) {
        Print(err, program + QStringLiteral(": no display to open a window on (") + missing +
                       QStringLiteral("); %1 work without one\n").arg(ReportOptionNames(QStringLiteral("and"))));
        return {UsageError, {}};
    }
    if (files.isEmpty()) return {};
    // Made absolute against the folder the program was started in, so a later change of the
    // current folder does not alter which file is meant.
    return {std::nullopt, QFileInfo(files.first()).absoluteFilePath()};
}
