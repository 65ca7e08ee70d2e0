// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/vcl/Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// Test metrics set by SetMetrics. While overridden is false every query reads the real screen and
// the other fields are not used.
struct Metrics {
    bool overridden = false;
    int width = 0;
    int height = 0;
    int ppi = 0;
    QRect available;
    QMargins frame;
    double dpr = 1.0;
};

Metrics& overrideMetrics()
{
    static Metrics m;
    return m;
}

// The frame last measured around a real window. It is kept apart from the override, so
// ResetMetrics does not clear it.
QMargins& seenFrame()
{
    static QMargins frame;
    return frame;
}

// Without a GUI application (or a screen) fall back to the design screen.
constexpr int kFallbackWidth = 800;
constexpr int kFallbackHeight = 600;
constexpr int kFallbackPpi = 96;

// Null without a GUI application, or when Qt reports no screen. Callers then fall back to the 800
// x 600, 96 ppi design screen.
QScreen* primaryScreen()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return nullptr;
    return QGuiApplication::primaryScreen();
}

} // namespace

int TScreen::Width()
{
    if (overrideMetrics().overridden)
        return overrideMetrics().width;
    QScreen* s = primaryScreen();
    return s ? s->geometry().width() : kFallbackWidth;
}

int TScreen::Height()
{
    if (overrideMetrics().overridden)
        return overrideMetrics().height;
    QScreen* s = primaryScreen();
    return s ? s->geometry().height() : kFallbackHeight;
}

int TScreen::PixelsPerInch()
{
    if (overrideMetrics().overridden)
        return overrideMetrics().ppi;
    QScreen* s = primaryScreen();
    // The logical DPI rounded to the nearest whole number, so 95.6 gives 96.
    return s ? static_cast<int>(std::lround(s->logicalDotsPerInch())) : kFallbackPpi;
}

double TScreen::DevicePixelRatio()
{
    if (overrideMetrics().overridden)
        return overrideMetrics().dpr;
    QScreen* s = primaryScreen();
    return s ? s->devicePixelRatio() : 1.0;
}

double TScreen::DevicePixelRatio(const QWidget* widget)
{
    // Under test metrics the widget's own screen is ignored, so tests see one ratio everywhere; a
    // null widget gets the primary screen's ratio.
    if (overrideMetrics().overridden || !widget)
        return DevicePixelRatio();
    return widget->devicePixelRatioF();
}

QRect TScreen::AvailableGeometry()
{
    if (overrideMetrics().overridden)
        return overrideMetrics().available;
    QScreen* s = primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, kFallbackWidth, kFallbackHeight);
}

QMargins TScreen::FrameMargins()
{
    if (overrideMetrics().overridden)
        return overrideMetrics().frame;
    // Zero margins until a framed window has been measured and its frame noted.
    return seenFrame();
}

void TScreen::NoteFrameMargins(const QMargins& frame)
{
    seenFrame() = frame;
}

void TScreen::SetMetrics(int width, int height, int pixelsPerInch, double devicePixelRatio)
{
    // Replaces every field at once. The available area is the whole pretend screen, there is no
    // frame, and a ratio of 0 or less becomes 1.
    overrideMetrics() = Metrics{true, width, height, pixelsPerInch, QRect(0, 0, width, height), QMargins(),
                                devicePixelRatio > 0 ? devicePixelRatio : 1.0};
}

void TScreen::SetAvailableGeometry(const QRect& area)
{
    // Changes this field only. Unless SetMetrics has set overridden, the value is never read.
    overrideMetrics().available = area;
}

void TScreen::SetFrameMargins(const QMargins& frame)
{
    overrideMetrics().frame = frame;
}

void TScreen::ResetMetrics()
{
    // Default Metrics has overridden false, so queries go back to the real screen; the noted real
    // frame is kept.
    overrideMetrics() = Metrics{};
}

bool TScreen::HasOverride()
{
    return overrideMetrics().overridden;
}

float ScaleFactorForScreen()
{
    // Against the 800 x 600 design: a 1920 x 1080 screen gives min(2.4, 1.8) = 1.8.
    const double sx = TScreen::Width() / 800.0;
    const double sy = TScreen::Height() / 600.0;
    return static_cast<float>(std::min(sx, sy));
}

float EffectiveScreenWidth()
{
    // On that screen about 1.8 x 800 = 1440 pixels, narrower than its 1920.
    return static_cast<float>(static_cast<double>(ScaleFactorForScreen()) * 800.0);
}
