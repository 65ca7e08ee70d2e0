// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// The one place that knows the screen's size, pixels per inch and device
// pixel ratio, the area windows may use and the frame the window manager
// puts around a window. Everything else asks TScreen, so tests can pretend
// to run on any screen under any window manager.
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
    // The screen less the panels and docks of the desktop.
    static QRect AvailableGeometry();
    // Title bar and borders the window manager adds around a window: what it
    // was last seen to add (nothing before the first window is framed).
    static QMargins FrameMargins();
    // Records the frame the window manager was seen to add.
    static void NoteFrameMargins(const QMargins& frame);

    // Pretend the screen is w x h logical pixels at ppi pixels per inch, with
    // dpr device pixels per logical pixel, all of it available, with windows
    // that get no frame.
    static void SetMetrics(int width, int height, int pixelsPerInch = 96, double devicePixelRatio = 1.0);
    // After SetMetrics: pretend a desktop panel leaves only `area`, and a
    // window manager adds `frame` around every window.
    static void SetAvailableGeometry(const QRect& area);
    static void SetFrameMargins(const QMargins& frame);
    // Back to the primary screen's own metrics.
    static void ResetMetrics();
    static bool HasOverride();
};

// min(width / 800, height / 600): the designed 800 x 600 window scaled to fit
// the screen. On 4:3 screens this is width / 800.
float ScaleFactorForScreen();

// The screen width the scaled design actually fills: ScaleFactor x 800.
float EffectiveScreenWidth();
