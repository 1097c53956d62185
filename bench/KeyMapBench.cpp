// Repainting the key map of a 64-sample kit: one step of a drag, a change
// made in the main window, and a whole redraw for comparison.
#include "app/MainWindow.h"
#include "keymap/KeyMapView.h"
#include "keymap/KeyMapWindow.h"
#include "msp/MspDefaults.h"
#include "msp/SampleSlots.h"

#include "BenchFixtures.h"

#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>
#include <string>

namespace {

void Send(QWidget *widget, QEvent::Type type, QPointF at, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The main window with 64 samples of two notes each, side by side, and the key map open.
struct Session {
    benchfixtures::NoDialogs dialogs;
    MainWindow form{dialogs};
    KeyMapWindow *map = nullptr;
    KeyMapView *bars = nullptr;

    Session()
    {
        msp::MspRecord record = msp::NewRecord();
        for (int slot = 1; slot <= msp::SlotCount; ++slot) {
            msp::AppendSample(record, msp::SampleNameOf("PIANO" + std::to_string(slot) + ".WAV"));
            record.StartKey[slot] = std::uint8_t(2 * slot - 1);
            record.EndKey[slot] = std::uint8_t(2 * slot + 1);
            record.Pitch[slot].Key = std::uint8_t(2 * slot);
        }
        form.document().start(record);
        form.show();
        form.ShowKeyMap();
        map = form.findChild<KeyMapWindow *>("KeyMap");
        map->resize(1280, 900);
        bars = map->Bars;
        QCoreApplication::processEvents();
    }

    // Handles every pending event, painting included.
    static void Settle() { QCoreApplication::processEvents(); }
};

void BM_KeyMapDragStep(benchmark::State &state)
{
    Session session;
    KeyMapView *bars = session.bars;
    const keymap::NoteAxis axis = bars->Axis();
    const keymap::Rows rows = bars->BarRows();
    const double y = rows.Top(31) + rows.rowHeight / 4;
    Send(bars, QEvent::MouseButtonPress, {axis.Right(65) - 1, y}, Qt::LeftButton);  // END of slot 32
    Session::Settle();
    int step = 0;
    for (auto _ : state) {
        // Each step moves END by one note, onto the next slot's notes and back.
        Send(bars, QEvent::MouseMove, {axis.Centre(66 + step % 2), y}, Qt::LeftButton);
        Session::Settle();
        ++step;
    }
    Send(bars, QEvent::MouseButtonRelease, {axis.Centre(65), y}, Qt::NoButton);
    state.counters["rows drawn per step"] =
        benchmark::Counter(double(bars->RowsDrawn() - 64), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_KeyMapDragStep)->Unit(benchmark::kMicrosecond);

void BM_KeyMapFollowsAnEdit(benchmark::State &state)
{
    Session session;
    int step = 0;
    for (auto _ : state) {
        const auto end = std::uint8_t(81 + step++ % 2);
        session.form.document().change(QStringLiteral("END"), [&](msp::MspRecord &record) { record.EndKey[40] = end; });
        Session::Settle();
    }
}
BENCHMARK(BM_KeyMapFollowsAnEdit)->Unit(benchmark::kMicrosecond);

void BM_KeyMapWholeRedraw(benchmark::State &state)
{
    Session session;
    int step = 0;
    for (auto _ : state) {
        session.map->resize(1280 + step++ % 2, 900);
        Session::Settle();
    }
}
BENCHMARK(BM_KeyMapWholeRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace
