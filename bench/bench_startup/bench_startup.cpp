// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: building the main window (scene, models, arrow paths from the
// generated database) and composing its first picture, on screens from
// 800 x 600 to 3840 x 2160 (the last also at 200 %, where it is 1920 x 1080
// with two device pixels to the pixel); and one arrow tick with its repaint
// at 1024 x 768, the cost the animation pays every 80 ms.
// Run from build/bin so DataBase/ lies beside the program.
#include "platform/gr32/GR32.h"
#include "platform/vcl/Screen.h"
#include "ui/UnitLowPres.h"

#include "tests/common/MainWindowFixture.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void BM_MainWindowStartup(benchmark::State& state)
{
    TScreen::SetMetrics(int(state.range(0)), int(state.range(1)), 96, double(state.range(2)));
    for (auto _ : state) {
        TLowPresFrm window(fixture::MainWindowSetup());
        TImage32* image = fixture::Image(window);
        image->ComposeAll();
        image->ComposeNow();
        benchmark::DoNotOptimize(image->Buffer().Image().constBits());
    }
}

void BM_ArrowTick(benchmark::State& state)
{
    TScreen::SetMetrics(1024, 768, 96);
    TLowPresFrm window(fixture::MainWindowSetup());
    TImage32* image = fixture::Image(window);
    image->ComposeNow();
    for (auto _ : state) {
        window.ArrowTimerTimer();
        image->ComposeNow();
    }
}

}  // namespace

BENCHMARK(BM_MainWindowStartup)
    ->Args({800, 600, 1})
    ->Args({1024, 768, 1})
    ->Args({1920, 1080, 1})
    ->Args({3840, 2160, 1})
    ->Args({1920, 1080, 2})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArrowTick)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
