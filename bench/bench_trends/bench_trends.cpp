// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of redrawing the Trends window over a full four-hour history
// (28,800 ticks of both systems), at a real window size, on the offscreen
// platform:
//   BM_Redraw      thinning the history to the chart width, handing the
//                  points to the plot and drawing it into the plot's buffer,
//                  without the window's paint event;
//   BM_LiveTick    what one control-loop tick costs while the window is open:
//                  one more sample, the redraw, layout and painting;
//   BM_FullRedraw  the worst case: a switch of units relabels every axis and
//                  converts the whole history, then layout and painting.
// The argument is the time span: 0 = 2 min, 1 = 10 min, 2 = 60 min, 3 = all.
// BM_CompareLiveTick and BM_CompareFullRedraw are the same for the Compare
// Systems view (both systems' lines and the averages over the span).
#include "bench/bench_trends/TrendScenario.h"
#include "ui/TrendRecorder.h"
#include "ui/TrendsWindow.h"

#include "model/SimulationSession.h"

#include <QApplication>
#include <QComboBox>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Fixture {
    TTrendRecorder recorder;
    TSimulationSession session{20};
    bool metric = false;
    std::unique_ptr<TTrendsWindow> window;
    Fixture()
    {
        // A repeating lesson, at a speed that fills four hours in seconds.
        trendscenario::RunClass(recorder, recorder.Capacity(), 20);
        window = std::make_unique<TTrendsWindow>(
            recorder, TTrendsLink{[this] { return metric; }, [] { return false; }, nullptr});
        window->resize(1024, 768);
        window->show();
        QApplication::processEvents();
    }
    void SetSpan(int index, TTrendsWindow::TView view = TTrendsWindow::RoomsView)
    {
        window->SetView(view);
        window->ComboSpan->setCurrentIndex(index);
        QApplication::processEvents();
    }
};

// Made on first use, gone before the application object.
std::unique_ptr<Fixture> g_fixture;

Fixture& Shared()
{
    if (!g_fixture)
        g_fixture = std::make_unique<Fixture>();
    return *g_fixture;
}

void BM_Redraw(benchmark::State& state)
{
    Fixture& f = Shared();
    f.SetSpan(int(state.range(0)));
    for (auto _ : state)
        f.window->Redraw();
}
BENCHMARK(BM_Redraw)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void LiveTick(benchmark::State& state, TTrendsWindow::TView view)
{
    Fixture& f = Shared();
    f.SetSpan(int(state.range(0)), view);
    int tick = 0;
    for (auto _ : state) {
        state.PauseTiming();
        trendscenario::ApplyClassInputs(++tick, f.session);
        f.session.Tick();
        state.ResumeTiming();
        // Redraws through the recorder's signal, then lays out and paints.
        f.recorder.Record(f.session);
        QApplication::processEvents();
    }
}

void BM_LiveTick(benchmark::State& state)
{
    LiveTick(state, TTrendsWindow::RoomsView);
}
BENCHMARK(BM_LiveTick)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void FullRedraw(benchmark::State& state, TTrendsWindow::TView view)
{
    Fixture& f = Shared();
    f.SetSpan(int(state.range(0)), view);
    for (auto _ : state) {
        f.metric = !f.metric;
        f.window->SyncWithMainWindow();
        QApplication::processEvents();
    }
}

void BM_FullRedraw(benchmark::State& state)
{
    FullRedraw(state, TTrendsWindow::RoomsView);
}
BENCHMARK(BM_FullRedraw)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_CompareLiveTick(benchmark::State& state)
{
    LiveTick(state, TTrendsWindow::CompareView);
}
BENCHMARK(BM_CompareLiveTick)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_CompareFullRedraw(benchmark::State& state)
{
    FullRedraw(state, TTrendsWindow::CompareView);
}
BENCHMARK(BM_CompareFullRedraw)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_fixture.reset();
    return 0;
}
