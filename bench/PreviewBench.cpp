// Previews of large WAV files: a 1 GiB file, and a file whose trailing part
// is 32 MiB, with the scrolling of that part.
//
//   bench_preview [--benchmark_filter=...]   the files go to the temporary folder
#include "app/MainWindow.h"
#include "msp/MspDefaults.h"
#include "preview/TrailingBytesView.h"
#include "support/WavFixtures.h"
#include "ui/Dialogs.h"
#include "ui/ListBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QScrollBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <fstream>

namespace {

constexpr std::int64_t OneGiB = 1LL << 30;
constexpr std::size_t TrailingSize = 32u << 20;

class NoDialogs : public Dialogs {
public:
    int MsgBox(QWidget *, const QString &, MsgStyle, const QString &, const QString &) override { return MsgOk; }
    QStringList ChooseFiles(QWidget *, const FileDialogRequest &) override { return {}; }
    QString ChooseFolder(QWidget *, const QString &, const QString &, FolderOption *) override { return {}; }
    QString AskText(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    int ChooseOne(QWidget *, const ChoiceRequest &request) override { return request.chosen; }
};

// A field of /proc/self/status in MiB: VmRSS now, VmHWM the peak since the last ResetPeak.
double StatusMiB(const std::string &field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
    return 0;
}

void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// A shown main window whose document's one sample is `name`, a file the
// benchmark writes at `path`.
struct Previewer {
    explicit Previewer(const std::string &name) : form(dialogs)
    {
        msp::MspRecord record = msp::NewRecord();
        record.SampleCount = 1;
        const std::string padded = (name + "        ").substr(0, 8);
        std::copy(padded.begin(), padded.end(), record.SampleName[1].begin());
        form.document().start(record, dir.filePath(QStringLiteral("BANK.MSP")));
        list = form.findChild<ListBox *>("List1");
        list->SetListIndex(0);
        form.show();
        path = dir.filePath(QString::fromStdString(name) + QStringLiteral(".wav")).toStdString();
    }
    // What releasing the mouse over the sample does.
    void Preview() { emit list->MouseUp(Qt::LeftButton); }

    QTemporaryDir dir;
    NoDialogs dialogs;
    MainWindow form;
    ListBox *list = nullptr;
    std::string path;
};

// Random bytes with a NUL in every 16 or so and a CR LF pair every 4000 or
// so, appended to `path` a MiB at a time so that making them holds little memory.
void AppendSamplerLikeBytes(const std::string &path, std::size_t size)
{
    std::mt19937 random(1);
    std::ofstream out(path, std::ios::binary | std::ios::app);
    std::string block;
    for (std::size_t done = 0; done < size; done += block.size()) {
        block.assign(std::min<std::size_t>(1u << 20, size - done), '\0');
        for (char &byte : block) {
            const auto r = random();
            byte = r % 16 == 0 ? '\0' : static_cast<char>(r >> 8);
        }
        for (std::size_t i = random() % 4000; i + 1 < block.size(); i += 3000 + random() % 2000) {
            block[i] = '\r';
            block[i + 1] = '\n';
        }
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
    }
}

// Registered first, so that the peak resident memory it reports is the
// process's start-up plus this preview alone.
void BM_PreviewTrailing32MiB(benchmark::State &state)
{
    Previewer previewer("SMPL32");
    wavfixtures::WriteFile(previewer.path, wavfixtures::Wav({}, wavfixtures::Tone(440, 1, 44100, 9000), {}));
    AppendSamplerLikeBytes(previewer.path, TrailingSize);
    const double before = StatusMiB("VmRSS");
    ResetPeak();
    for (auto _ : state) previewer.Preview();
    if (previewer.form.findChild<TrailingBytesView *>("Text14")->Size() != TrailingSize) state.SkipWithError("trailing part not shown");
    const double growth = StatusMiB("VmHWM") - before;
    state.counters["peak_growth_MiB"] = growth;
    state.counters["peak_growth_per_trailing_MiB"] = growth / double(TrailingSize >> 20);
}
BENCHMARK(BM_PreviewTrailing32MiB)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Preview1GiB(benchmark::State &state)
{
    Previewer previewer("HUGE");
    const std::string chunk = wavfixtures::SamplerChunk();
    const std::int64_t dataSize = OneGiB - 44 - static_cast<std::int64_t>(chunk.size());
    {
        // A sparse file: the header, a hole of samples, the sampler chunk at the end.
        std::string head = wavfixtures::Header({}, dataSize, OneGiB - 8);
        wavfixtures::WriteFile(previewer.path, head);
        std::filesystem::resize_file(previewer.path, static_cast<std::uintmax_t>(OneGiB - static_cast<std::int64_t>(chunk.size())));
        std::ofstream(previewer.path, std::ios::binary | std::ios::app) << chunk;
    }
    for (auto _ : state) previewer.Preview();
    if (previewer.form.findChild<TrailingBytesView *>("Text14")->Size() != chunk.size()) state.SkipWithError("trailing part not shown");
}
BENCHMARK(BM_Preview1GiB)->Unit(benchmark::kMillisecond);

// The same size in 24-bit stereo, whose waveform libsndfile decodes a frame at a time.
void BM_Preview1GiB24BitStereo(benchmark::State &state)
{
    Previewer previewer("HUGE24");
    const std::int64_t dataSize = OneGiB - 44;
    wavfixtures::WriteFile(previewer.path, wavfixtures::Header({44100, 2, 24, 1}, dataSize, OneGiB - 8));
    std::filesystem::resize_file(previewer.path, static_cast<std::uintmax_t>(OneGiB));
    for (auto _ : state) previewer.Preview();
    if (previewer.form.findChild<QLineEdit *>("Text1")->text().isEmpty()) state.SkipWithError("header not shown");
}
BENCHMARK(BM_Preview1GiB24BitStereo)->Unit(benchmark::kMillisecond);

// A sparse WAV file whose trailing part is 2 GiB - 1, the longest shown: a
// MiB of sampler-like bytes, a hole, and a last line.
void WriteHugeTrailingPart(const std::string &path)
{
    constexpr std::int64_t Trailing = 0x7FFFFFFF;
    wavfixtures::WriteFile(path, wavfixtures::Header({}, 4, 48 + Trailing - 8) + "abcd");
    AppendSamplerLikeBytes(path, 1u << 20);
    std::filesystem::resize_file(path, static_cast<std::uintmax_t>(48 + Trailing - 6));
    std::ofstream(path, std::ios::binary | std::ios::app) << "\r\nlast";
}

void BM_PreviewTrailing2GiB(benchmark::State &state)
{
    Previewer previewer("HUGETAIL");
    WriteHugeTrailingPart(previewer.path);
    const double before = StatusMiB("VmRSS");
    ResetPeak();
    for (auto _ : state) previewer.Preview();
    if (previewer.form.findChild<TrailingBytesView *>("Text14")->Size() != 0x7FFFFFFFu) state.SkipWithError("trailing part not shown");
    state.counters["peak_growth_MiB"] = StatusMiB("VmHWM") - before;
}
BENCHMARK(BM_PreviewTrailing2GiB)->Unit(benchmark::kMillisecond)->Iterations(5);

// From a fresh preview of that part, Ctrl+End (which counts every line
// first) and Ctrl+Home, each repainted.
void BM_ScrollEndToEnd2GiB(benchmark::State &state)
{
    Previewer previewer("HUGETAIL");
    WriteHugeTrailingPart(previewer.path);
    TrailingBytesView *view = previewer.form.findChild<TrailingBytesView *>("Text14");
    QPixmap screen(view->viewport()->size());
    const double before = StatusMiB("VmRSS");
    ResetPeak();
    for (auto _ : state) {
        state.PauseTiming();
        previewer.Preview();
        state.ResumeTiming();
        QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
        QApplication::sendEvent(view, &end);
        view->viewport()->render(&screen);
        QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::ControlModifier);
        QApplication::sendEvent(view, &home);
        view->viewport()->render(&screen);
    }
    if (!view->LinesCounted()) state.SkipWithError("lines not counted");
    state.counters["peak_growth_MiB"] = StatusMiB("VmHWM") - before;
}
BENCHMARK(BM_ScrollEndToEnd2GiB)->Unit(benchmark::kMillisecond)->Iterations(5);

// One scroll step of the previewed trailing part and the repaint it
// causes; `across` pages through a line, otherwise down through the lines.
void ScrollAndPaint(benchmark::State &state, Previewer &previewer, bool across)
{
    previewer.Preview();
    TrailingBytesView *view = previewer.form.findChild<TrailingBytesView *>("Text14");
    QScrollBar *bar = across ? view->horizontalScrollBar() : view->verticalScrollBar();
    QPixmap screen(view->viewport()->size());
    int value = 0;
    for (auto _ : state) {
        value = (value + bar->pageStep() * 997) % (bar->maximum() + 1);
        bar->setValue(value);
        view->viewport()->render(&screen);
    }
}

void BM_ScrollOneLineOf32MiB(benchmark::State &state)
{
    Previewer previewer("LINE");
    wavfixtures::WriteFile(previewer.path, wavfixtures::Wav({}, "abcd", std::string(TrailingSize, 'x')));
    ScrollAndPaint(state, previewer, true);
}
BENCHMARK(BM_ScrollOneLineOf32MiB)->Unit(benchmark::kMicrosecond);

void BM_ScrollLinesOf32MiB(benchmark::State &state)
{
    Previewer previewer("SCROLL");
    wavfixtures::WriteFile(previewer.path, wavfixtures::Wav({}, "abcd", {}));
    AppendSamplerLikeBytes(previewer.path, TrailingSize);
    ScrollAndPaint(state, previewer, false);
}
BENCHMARK(BM_ScrollLinesOf32MiB)->Unit(benchmark::kMicrosecond);

}  // namespace
