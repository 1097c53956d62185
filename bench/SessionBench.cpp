// Peak memory of a session that opens a full document, adds 64 files from a
// folder of 10,000, previews a 1 GiB WAV file and then one whose trailing
// part is 32 MiB.
//
//   bench_session        prints the peak resident memory and what it is made of
#include "BenchFixtures.h"
#include "app/MainWindow.h"
#include "preview/SamplePreviewPanel.h"
#include "support/WavFixtures.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

namespace {

constexpr std::int64_t OneGiB = 1LL << 30;
constexpr std::size_t TrailingSize = 32u << 20;

double StatusMiB(const char *field)
{
    std::ifstream status("/proc/self/status");
    const std::string prefix = std::string(field) + ":";
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(prefix)) return std::stod(line.substr(prefix.size())) / 1024;
    return 0;
}

std::string SparseWav(const QDir &dir)
{
    const std::string path = QFile::encodeName(dir.filePath(QStringLiteral("HUGE.wav"))).toStdString();
    wavfixtures::WriteFile(path, wavfixtures::Header({}, OneGiB - 44, OneGiB - 8));
    std::filesystem::resize_file(path, static_cast<std::uintmax_t>(OneGiB));
    return path;
}

std::string WavWithLongTrailingPart(const QDir &dir)
{
    const std::string path = QFile::encodeName(dir.filePath(QStringLiteral("SMPL32.wav"))).toStdString();
    std::string trailing(TrailingSize, '\0');
    std::mt19937 random(7);
    for (char &byte : trailing) byte = static_cast<char>(random() % 3 == 0 ? 0 : random() >> 8);
    wavfixtures::WriteFile(path, wavfixtures::Wav({}, wavfixtures::Tone(440, 1, 44100, 9000), trailing));
    return path;
}

// Lets the next VmHWM reading start from the present resident size.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void Preview(MainWindow &form, const std::string &path)
{
    form.WavPath = QFile::decodeName(path.c_str());
    form.SamplePreview()->ShowWav(form.WavPath);
    QApplication::processEvents();
}

}  // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir files;
    const QDir dir(files.path());
    const QString bank = benchfixtures::Write64SampleMsp(dir);
    QDir(dir).mkdir(QStringLiteral("library"));
    const QStringList chosen = benchfixtures::MakeWavFolder(QDir(dir.filePath(QStringLiteral("library"))), 10000);
    const std::string huge = SparseWav(dir);
    const std::string trailing = WavWithLongTrailingPart(dir);

    // Making the files above held them in memory; the session starts now.
    ResetPeak();
    benchfixtures::NoDialogs dialogs;
    MainWindow form(dialogs);
    form.show();
    QApplication::processEvents();
    const double started = StatusMiB("VmHWM");

    form.OpenFile(bank);
    form.New();
    form.AddSamples(chosen);
    Preview(form, huge);
    const double beforeTrailing = StatusMiB("VmHWM");
    Preview(form, trailing);
    const double peak = StatusMiB("VmHWM");

    std::printf("peak resident memory %.1f MiB: %.1f MiB at the first shown window, %.1f MiB before the "
                "32 MiB trailing part, %.1f MiB beyond the trailing part (goal: under 80 MB = 76.3 MiB)\n",
                peak, started, beforeTrailing, peak - TrailingSize / 1048576.0);
    return 0;
}
