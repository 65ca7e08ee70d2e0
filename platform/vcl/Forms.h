// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

class QWidget;

// Windows are designed with their frame: `framedSize` is the whole window,
// title bar and borders included. The inside is what is left once the window
// manager's frame (TScreen::FrameMargins) is taken off, and the framed window
// never outgrows the screen's available area. The framed window is centred
// in that area. Once the window manager has framed the window, a frame other
// than the one assumed resizes the inside to match.
void PlaceFramedWindow(QWidget* window, const QSize& framedSize);

// The inside of a window whose frame should be `framedSize`, within the
// available area.
QSize InsideForFramedSize(const QSize& framedSize);

// Shows a window; one that is shown already comes to the front and takes
// the focus, and a minimised one is restored.
void ShowAndActivate(QWidget* window);
