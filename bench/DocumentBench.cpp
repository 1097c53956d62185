// Opening a full document and adding samples from a large folder.
//
//   bench_document [--benchmark_filter=...]   the files go to the temporary folder
#include "BenchFixtures.h"
#include "app/MainWindow.h"
#include "msp/MspDefaults.h"
#include "ui/ListBox.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// File > Open of a 64-sample document: the read, the record and the refresh.
void BM_OpenAndRefresh64Samples(benchmark::State &state)
{
    QTemporaryDir dir;
    benchfixtures::NoDialogs dialogs;
    MainWindow form(dialogs);
    form.show();
    const QString path = benchfixtures::Write64SampleMsp(QDir(dir.path()));
    for (auto _ : state) {
        if (!form.document().open(path).isEmpty()) state.SkipWithError("could not open");
    }
    if (form.findChild<ListBox *>("List1")->count() != 64) state.SkipWithError("not all samples listed");
}
BENCHMARK(BM_OpenAndRefresh64Samples)->Unit(benchmark::kMicrosecond);

// Add Wav Sample of 64 files chosen in a folder of 10,000 long-named files:
// the short names of the whole folder, the slots and the refresh.
void BM_Add64From10000Files(benchmark::State &state)
{
    QTemporaryDir dir;
    const QStringList chosen = benchfixtures::MakeWavFolder(QDir(dir.path()), 10000);
    benchfixtures::NoDialogs dialogs;
    MainWindow form(dialogs);
    form.show();
    for (auto _ : state) {
        msp::MspRecord record = msp::NewRecord();
        form.AddWavFile(record, chosen);
        form.document().start(record);
    }
    if (form.findChild<ListBox *>("List1")->count() != 64) state.SkipWithError("not all files added");
}
BENCHMARK(BM_Add64From10000Files)->Unit(benchmark::kMillisecond);

}  // namespace
