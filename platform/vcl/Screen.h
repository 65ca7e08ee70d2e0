// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// The one place that knows the screen's size, pixels per inch and device
// pixel ratio. Everything else asks TScreen, so tests can pretend to run on
// any screen.
class TScreen {
public:
    // In logical pixels (device pixels / device pixel ratio).
    static int Width();
    static int Height();
    static int PixelsPerInch();
    // Device pixels per logical pixel: 2 on a screen scaled to 200 %.
    static double DevicePixelRatio();
    // The same for the screen a widget is on (a window may sit on another
    // screen than the primary one).
    static double DevicePixelRatio(const QWidget* widget);

    // Pretend the screen is w x h logical pixels at ppi pixels per inch, with
    // dpr device pixels per logical pixel.
    static void SetMetrics(int width, int height, int pixelsPerInch = 96, double devicePixelRatio = 1.0);
    // Back to the primary screen's own metrics.
    static void ResetMetrics();
    static bool HasOverride();
};

// min(width / 800, height / 600): the designed 800 x 600 window scaled to fit
// the screen. On 4:3 screens this is width / 800.
float ScaleFactorForScreen();

// The screen width the scaled design actually fills: ScaleFactor x 800.
float EffectiveScreenWidth();
