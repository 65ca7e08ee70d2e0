// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small drawing helpers shared by the picture families. All coordinates are
// design pixels; every helper draws with antialiasing on the given painter.
// Pictures made with image() or canvas() have resolution() pixels per design
// pixel (and that device pixel ratio), so the same drawing code gives the
// design-size picture and its sharper @2x and @4x variants.

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

namespace Draw {

// Pixels per design pixel of the pictures drawn now; 1 unless a Resolution is alive.
int resolution();

// Draws the pictures made while it lives at `pixelsPerDesignPixel`.
class Resolution {
public:
    explicit Resolution(int pixelsPerDesignPixel);
    ~Resolution();
    Resolution(const Resolution&) = delete;
    Resolution& operator=(const Resolution&) = delete;

private:
    int m_previous;
};

// A picture of width x height design pixels at the current resolution; not filled.
QImage image(int width, int height, QImage::Format format = QImage::Format_RGB32);
// A transparent canvas to draw an overlay or a masked picture on.
QImage canvas(int width, int height);
// The part of a picture inside a rectangle given in design pixels.
QImage crop(const QImage& picture, const QRect& designRect);
// The centre of physical pixel i, in design pixels.
qreal pixelCentre(int i);

// Starts a painter with antialiasing.
void begin(QPainter& p, QImage& image);

// Fills a shape with a 1-pixel outline darker than the fill.
void shape(QPainter& p, const QPainterPath& path, QRgb fill);
void box(QPainter& p, const QRectF& r, QRgb fill, qreal radius = 0);

// Rectangular sheet-metal duct: body, top highlight, flanged joints every
// jointSpacing pixels along its length. Vertical when the rectangle is taller than wide.
void rectDuct(QPainter& p, const QRectF& r, qreal jointSpacing);
// Round (spiral) duct seen from the side: rounded body with a highlight band and
// spiral seams.
void roundDuct(QPainter& p, const QRectF& r, qreal seamSpacing);

// A wavy line from a to b (heat shimmer, drafts).
QPainterPath wave(QPointF a, QPointF b, qreal amplitude, qreal wavelength, qreal phase = 0);
// An open arrow head at tip pointing along the direction from `from` to tip.
void arrowHead(QPainter& p, QPointF from, QPointF tip, qreal size);

// The supply fan's wheel of the scene's fan size: casing ring, throat, four
// swept blades turned by turnDegrees, and the hub (with its highlight).
void fanWheel(QPainter& p, QPointF centre, qreal turnDegrees, bool hubHighlight = true);

// Diagonal section hatching inside a rectangle (cut concrete and masonry).
void hatch(QPainter& p, const QRectF& r, QRgb fill, qreal spacing);

} // namespace Draw
