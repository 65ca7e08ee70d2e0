// SPDX-License-Identifier: GPL-3.0-or-later
// Composing the main scene: a 724 x 380 design picture of about seventy
// bitmap layers (rooms, overlays, tints, ducts, fan frames) plus sixteen
// arrows, at several scale factors and device pixel ratios. Full repaint
// against the repaint of two 50 x 50 rectangles, which is what one arrow
// step costs; and the full repaint of the real main window's scene from the
// generated database (run from build/bin so DataBase/ lies beside it).
//
// Arguments: scale factor x 100, device pixel ratio. 3840 x 2160 is scale
// 3.6 at ratio 1, or scale 1.8 at ratio 2 (the screen at 200 %).
#include "platform/gr32/GR32.h"
#include "platform/vcl/Screen.h"
#include "scene/UnitArrow.h"
#include "ui/UnitLowPres.h"

#include "tests/common/MainWindowFixture.h"

#include <QApplication>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

TBitmapLayer* addLayer(TLayerCollection& c, float scale, int x, int y, int w, int h, TColor32 color,
                       bool blend, bool visible)
{
    auto* l = new TBitmapLayer(&c);
    l->Bitmap().SetSize(w, h);
    l->Bitmap().Clear(color);
    // A soft edge, as the masks give the overlays.
    for (int i = 0; i < w; ++i)
        l->Bitmap().SetPixel(i, 0, color & 0x40FFFFFF);
    l->Bitmap().SetDrawMode(blend ? TDrawMode::dmBlend : TDrawMode::dmOpaque);
    l->Bitmap().SetMasterAlpha(blend ? 170 : 255);
    l->SetLocation({x * scale, y * scale, (x + w) * scale, (y + h) * scale});
    l->SetMouseEvents(false);
    l->SetVisible(visible);
    return l;
}

struct Scene {
    Scene(float scale, int ratio)
    {
        TScreen::SetMetrics(800, 600, 96, ratio);
        image = std::make_unique<TImage32>();
        image->resize(int(724 * scale + 0.5f), int(380 * scale + 0.5f));
        auto& c = image->Layers();
        for (int room = 0; room < 4; ++room) {
            const int x = 74 + 162 * room;
            addLayer(c, scale, x, 212, 162, 168, Color32(200, 190, 170), false, true);
            const int overlays = (room == 0 || room == 3) ? 13 : 5;
            for (int i = 0; i < overlays; ++i)  // cold, hot, sun: a few of them shown
                addLayer(c, scale, x, 212, 162, 168, Color32(230, 80, 40), true, i % 3 == 0);
            addLayer(c, scale, x, 212, 162, 168, Color32(46, 127, 224), true, true);  // tint
            auto* spot = new TPositionedLayer(&c);
            spot->SetLocation({(x + 25) * scale, 202 * scale, (x + 140) * scale, 237 * scale});
        }
        for (int duct = 0; duct < 2; ++duct) {
            addLayer(c, scale, duct ? 0 : 45, duct ? 0 : 26, 680, 190, Color32(188, 198, 207), true, duct == 0);
            addLayer(c, scale, 70, 117, 60, 60, Color32(86, 97, 109), true, duct == 0);
            addLayer(c, scale, 70, 117, 60, 60, Color32(86, 97, 109), true, false);
        }
        for (int i = 0; i < 16; ++i) {
            auto* arrow = new TPositionedLayer(&c);
            arrow->SetMouseEvents(false);
            arrow->SetLocation({(40 + 40 * i) * scale, 100 * scale, (40 + 40 * i) * scale + 50, 100 * scale + 50});
            arrow->SetOnPaint([](TPositionedLayer* s, TBitmap32& b) {
                const int x = int(s->Location().Left), y = int(s->Location().Top);
                b.LineS(x, y + 3, x + 15, y + 3, 0);
            });
            arrows.push_back(arrow);
        }
        image->ComposeNow();
    }
    std::unique_ptr<TImage32> image;
    std::vector<TPositionedLayer*> arrows;
};

void BM_FullRepaint(benchmark::State& state)
{
    Scene scene(state.range(0) / 100.0f, int(state.range(1)));
    for (auto _ : state) {
        scene.image->ComposeAll();
        scene.image->ComposeNow();
    }
    state.SetLabel(QString("%1 layers").arg(scene.image->Layers().Count()).toStdString());
}

void BM_ArrowStepRepaint(benchmark::State& state)
{
    Scene scene(state.range(0) / 100.0f, int(state.range(1)));
    TPositionedLayer* arrow = scene.arrows.front();
    const TFloatRect a = arrow->Location();
    TFloatRect b = a;
    b.Left += 60;
    b.Right += 60;
    bool flip = false;
    for (auto _ : state) {
        arrow->SetLocation(flip ? a : b);
        flip = !flip;
        scene.image->ComposeNow();
    }
}

// The main window's own scene, with loads in three rooms and the tints on.
void BM_MainSceneFullRepaint(benchmark::State& state)
{
    const int ratio = int(state.range(1));
    const int width = int(state.range(0) * 8 / ratio);
    TScreen::SetMetrics(width, width * 9 / 16, 96, ratio);
    TLowPresFrm window(fixture::MainWindowSetup());
    fixture::StopTimers(window);
    TImage32* image = fixture::Image(window);
    window.SpinBtnLeftUpClick();
    window.SpinBtnMid1UpClick();
    window.SpinBtnMid1UpClick();
    window.SpinBtnRightUpClick();
    for (int i = 0; i < 4; ++i)
        window.ControlLoopTimerTimer();
    image->ComposeNow();
    for (auto _ : state) {
        image->ComposeAll();
        image->ComposeNow();
    }
    state.SetLabel(QString("%1 x %2 device pixels")
                       .arg(image->Buffer().Width())
                       .arg(image->Buffer().Height())
                       .toStdString());
}

void ScaleAndRatio(benchmark::internal::Benchmark* b)
{
    b->Args({100, 1})->Args({128, 1})->Args({180, 1})->Args({360, 1})->Args({100, 2})->Args({180, 2});
}

}  // namespace

BENCHMARK(BM_FullRepaint)->Apply(ScaleAndRatio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArrowStepRepaint)->Apply(ScaleAndRatio)->Unit(benchmark::kMicrosecond);
// 3840 x 2160 at 100 % and at 200 %.
BENCHMARK(BM_MainSceneFullRepaint)->Args({480, 1})->Args({480, 2})->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
