// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// The frame that shows where the keyboard is when a control cannot show it
// itself: a part of a picture, a pair of arrows with their box. Blue between
// two white lines, so it shows on the red targets, the yellow highlights and
// the dark intro alike. Lies over its parent without taking the mouse.
class TFocusFrame : public QWidget {
public:
    explicit TFocusFrame(QWidget* parent);

    // Frames `r` (in the parent's pixels) from just outside it.
    void Frame(const QRect& r);

    static constexpr int Margin = 4;

protected:
    void paintEvent(QPaintEvent* event) override;
};
