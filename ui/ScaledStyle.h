// SPDX-License-Identifier: GPL-3.0-or-later
// Controls in proportion to a window scaled up from its 800-pixel design.
#pragma once

#include <QProxyStyle>

// The application's style with its indicators and handles (check boxes,
// radio buttons, the slider's groove and handle, scroll bars, the arrows of
// spin and scroll buttons) scaled by a window's scale factor, so a window
// drawn 3.6 times its design size has radio buttons 3.6 times theirs. Frames
// and text are left as they are: the window sizes its fonts itself.
class TScaledStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit TScaledStyle(double scale);

    double Scale() const { return m_scale; }

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    double m_scale;
};

// Gives a window scaled by `scale` from its design, and every control in it,
// controls in proportion: from a scale of 1.5 on a screen whose device pixel
// ratio is 1 (with a larger ratio the platform scales the controls already).
// Call once the window's controls exist.
void UseScaledControls(QWidget* window, float scale);
