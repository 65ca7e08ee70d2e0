// SPDX-License-Identifier: GPL-3.0-or-later
// Telling a picture composed in device pixels from one composed in image
// pixels and doubled.
#pragma once

#include <QImage>
#include <QRect>

#include <cstdlib>

namespace fixture {

// Of the colour edges inside area (image pixels) of a picture composed at
// two device pixels per image pixel, the share that falls between two device
// pixels of one image pixel. A picture composed at image pixels and doubled
// has none: its edges all lie between image pixels.
inline double ShareOfEdgesWithinImagePixels(const QImage& shot, const QRect& area)
{
    const auto differs = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 24;
    };
    const QRect device(area.topLeft() * 2, area.size() * 2);
    int edges = 0;
    int within = 0;
    for (int y = device.top() + 1; y <= device.bottom(); ++y)
        for (int x = device.left() + 1; x <= device.right(); ++x) {
            const QRgb c = shot.pixel(x, y);
            for (const bool across : {true, false}) {
                if (!differs(c, across ? shot.pixel(x - 1, y) : shot.pixel(x, y - 1)))
                    continue;
                ++edges;
                within += (across ? x : y) % 2;
            }
        }
    return edges ? double(within) / edges : 0.0;
}

} // namespace fixture
