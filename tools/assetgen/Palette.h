// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The design palette with the few helpers the drawing code needs.

#include "design/Palette.h"

#include <QColor>

namespace Palette {

inline QColor color(Rgb rgb) { return QColor::fromRgba(rgb); }

inline QColor withAlpha(Rgb rgb, int alpha)
{
    QColor c = QColor::fromRgba(rgb);
    c.setAlpha(alpha);
    return c;
}

// Outlines are one design pixel, a little darker than what they surround.
inline QColor outline(Rgb fill) { return QColor::fromRgba(fill).darker(145); }

} // namespace Palette
