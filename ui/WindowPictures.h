// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures compiled into the program with the windows (the close-up's
// pictures, the logo), as sharp as the screen shows them.
#pragma once

#include <QPixmap>
#include <QString>

// The picture at resource path `design` (":/closeup/Image0.gif"), or, on a
// screen with devicePixelRatio device pixels to the pixel, its variant
// ":/closeup/Image0@2x.png" or "@4x.png" with that ratio set, so it still
// takes its design size on the screen. The design-size picture when no
// variant can be read; a null pixmap when that cannot be read either.
QPixmap LoadWindowPicture(const QString& design, double devicePixelRatio);
