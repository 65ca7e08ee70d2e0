// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetgen/DrawKit.h"

#include "tools/assetgen/Palette.h"

#include <QtMath>

#include <algorithm>

namespace Draw {

namespace {
// Shared by image(), canvas() and pixelCentre(). Only Resolution objects change it, and each one
// puts back the value it found, so Resolution scopes must end in the reverse order they began.
int g_resolution = 1;
} // namespace

int resolution() { return g_resolution; }

Resolution::Resolution(int pixelsPerDesignPixel) : m_previous(g_resolution)
{
    // Values below 1 are raised to 1, so image sizes never collapse to zero and pixelCentre()
    // never divides by zero or a negative number.
    g_resolution = std::max(1, pixelsPerDesignPixel);
}

Resolution::~Resolution() { g_resolution = m_previous; }

QImage image(int width, int height, QImage::Format format)
{
    // Example: at resolution 2, image(400, 300) gives 800x600 physical pixels with device pixel
    // ratio 2, so a painter on it still draws in 400x300 design coordinates.
    QImage img(width * g_resolution, height * g_resolution, format);
    img.setDevicePixelRatio(g_resolution);
    return img;
}

QImage canvas(int width, int height)
{
    QImage img = image(width, height, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

QImage crop(const QImage& picture, const QRect& designRect)
{
    // Uses the picture's own ratio rather than the current resolution, so a picture made under
    // another Resolution is still cut correctly. Example: ratio 2 and designRect (10, 5, 20, 8)
    // copy pixels (20, 10, 40, 16).
    const qreal k = picture.devicePixelRatio();
    const QRect pixels(QPoint(qRound(designRect.x() * k), qRound(designRect.y() * k)),
                       QSize(qRound(designRect.width() * k), qRound(designRect.height() * k)));
    QImage part = picture.copy(pixels);
    part.setDevicePixelRatio(k);
    return part;
}

// Example: at resolution 4, pixel 0 has its centre at 0.125 and pixel 3 at 0.875 design pixels.
qreal pixelCentre(int i) { return (i + 0.5) / g_resolution; }

void begin(QPainter& p, QImage& image)
{
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
}

void shape(QPainter& p, const QPainterPath& path, QRgb fill)
{
    // Saving and restoring keeps the caller's pen and brush for whatever it draws next.
    p.save();
    p.setPen(QPen(Palette::outline(fill), 1.0));
    p.setBrush(Palette::color(fill));
    p.drawPath(path);
    p.restore();
}

void box(QPainter& p, const QRectF& r, QRgb fill, qreal radius)
{
    QPainterPath path;
    // Insetting by half a pixel puts the centre of the 1-pixel outline inside r, so the stroke
    // stays within the rectangle.
    if (radius > 0)
        path.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    else
        path.addRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    shape(p, path, fill);
}

void rectDuct(QPainter& p, const QRectF& r, qreal jointSpacing)
{
    // A square rectangle counts as horizontal.
    const bool vertical = r.height() > r.width();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::color(Palette::DuctBody));
    p.drawRect(r);
    // Highlight on the lit side (top, or left for a riser) and a soft shade on the other.
    p.setBrush(Palette::color(Palette::DuctHighlight));
    if (vertical)
        p.drawRect(QRectF(r.left() + 2, r.top(), 3, r.height()));
    else
        p.drawRect(QRectF(r.left(), r.top() + 2, r.width(), 3));
    p.setBrush(Palette::withAlpha(Palette::DuctJoint, 60));
    if (vertical)
        p.drawRect(QRectF(r.right() - 4, r.top(), 4, r.height()));
    else
        p.drawRect(QRectF(r.left(), r.bottom() - 4, r.width(), 4));
    // Flanged joints stand one pixel proud of the duct.
    p.setBrush(Palette::color(Palette::DuctJoint));
    if (jointSpacing > 0) {
        if (vertical) {
            // Flanges stop 6 pixels before the far end, so none sits on the duct's end. Example: a
            // horizontal duct from x 0 to 100 with spacing 30 gets flanges at 30, 60 and 90.
            for (qreal y = r.top() + jointSpacing; y < r.bottom() - 6; y += jointSpacing)
                p.drawRect(QRectF(r.left() - 1, y, r.width() + 2, 2));
        } else {
            for (qreal x = r.left() + jointSpacing; x < r.right() - 6; x += jointSpacing)
                p.drawRect(QRectF(x, r.top() - 1, 2, r.height() + 2));
        }
    }
    p.setPen(QPen(Palette::color(Palette::DuctJoint), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    p.restore();
}

void roundDuct(QPainter& p, const QRectF& r, qreal seamSpacing)
{
    p.save();
    // The corner radius is 35% of half the smaller side. Example: a duct 40 pixels tall has
    // corners of radius 7.
    const qreal radius = std::min(r.width(), r.height()) / 2.0;
    QPainterPath body;
    body.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius * 0.35, radius * 0.35);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::color(Palette::DuctBody));
    p.drawPath(body);
    // The highlight band, shade and seams are clipped to the rounded body. Clipping is turned off
    // before the outline so the outline is drawn in full.
    p.setClipPath(body);
    p.setBrush(Palette::color(Palette::DuctHighlight));
    p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.22, r.width(), r.height() * 0.2));
    p.setBrush(Palette::withAlpha(Palette::DuctJoint, 70));
    p.drawRect(QRectF(r.left(), r.bottom() - r.height() * 0.28, r.width(), r.height() * 0.28));
    // Spiral seams: short slanted lines.
    p.setPen(QPen(Palette::withAlpha(Palette::DuctJoint, 200), 1.0));
    // Seams start half a spacing in, and each one slants right by 35% of the duct's height.
    if (seamSpacing > 0)
        for (qreal x = r.left() + seamSpacing / 2; x < r.right(); x += seamSpacing)
            p.drawLine(QPointF(x, r.top()), QPointF(x + r.height() * 0.35, r.bottom()));
    p.setClipping(false);
    p.setPen(QPen(Palette::color(Palette::DuctJoint), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    p.restore();
}

QPainterPath wave(QPointF a, QPointF b, qreal amplitude, qreal wavelength, qreal phase)
{
    const QPointF d = b - a;
    const qreal len = std::hypot(d.x(), d.y());
    QPainterPath path;
    // Coincident end points give an empty path.
    if (len <= 0)
        return path;
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    // About one sample every 1.5 design pixels, with at least 4 segments. Example: a 30-pixel line
    // gets 20 segments.
    const int steps = std::max(4, int(len / 1.5));
    for (int i = 0; i <= steps; ++i) {
        const qreal t = len * i / steps;
        // The offset goes along n, which is the direction turned 90 degrees, so the wave swings
        // across the line.
        const qreal off = amplitude * std::sin(2 * M_PI * t / wavelength + phase);
        const QPointF pt = a + u * t + n * off;
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    return path;
}

void arrowHead(QPainter& p, QPointF from, QPointF tip, qreal size)
{
    const QPointF d = tip - from;
    const qreal len = std::hypot(d.x(), d.y());
    // Coincident points draw nothing. The head is drawn with the caller's pen and brush.
    if (len <= 0)
        return;
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    QPainterPath head;
    head.moveTo(tip - u * size + n * size * 0.6);
    head.lineTo(tip);
    head.lineTo(tip - u * size - n * size * 0.6);
    p.drawPath(head);
}

void hatch(QPainter& p, const QRectF& r, QRgb fill, qreal spacing)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::color(fill));
    p.drawRect(r);
    p.setClipRect(r);
    // darker(118) divides brightness by 1.18.
    p.setPen(QPen(QColor::fromRgba(fill).darker(118), 1.0));
    // Lines start one height left of r, so the 45-degree strokes also cover the left corner; the
    // clip trims the overhang. Spacing must be above zero for the loop to end.
    for (qreal x = r.left() - r.height(); x < r.right(); x += spacing)
        p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
    p.restore();
}

void fanWheel(QPainter& p, QPointF centre, qreal turnDegrees, bool hubHighlight)
{
    // The wheel's size is fixed at radius 29 design pixels and does not depend on the arguments.
    constexpr qreal radius = 29.0;
    p.save();
    // Casing ring and the dark throat behind the blades.
    p.setPen(QPen(Palette::color(Palette::DuctJoint), 1.0));
    p.setBrush(Palette::color(Palette::Diffuser));
    p.drawEllipse(centre, radius - 0.5, radius - 0.5);
    p.setBrush(Palette::color(Palette::DuctBody));
    p.drawEllipse(centre, radius - 4.5, radius - 4.5);
    // Four swept blades.
    p.translate(centre);
    // Rotating the painter turns every blade at once. Each blade then adds 90 degrees, so after
    // four blades the hub is drawn at the turned origin.
    p.rotate(turnDegrees);
    for (int i = 0; i < 4; ++i) {
        QPainterPath blade;
        blade.moveTo(0, -3);
        blade.cubicTo(8, -9, 18, -8, 22, -2);
        blade.cubicTo(18, 2, 9, 4, 0, 3);
        blade.closeSubpath();
        p.setPen(QPen(Palette::outline(Palette::Disc), 1.0));
        p.setBrush(Palette::color(Palette::Disc));
        p.drawPath(blade);
        p.rotate(90);
    }
    // The hub keeps the outline pen set by the last blade.
    p.setBrush(Palette::color(Palette::DuctJoint));
    p.drawEllipse(QPointF(0, 0), 5, 5);
    if (hubHighlight) {
        p.setBrush(Palette::color(Palette::DuctHighlight));
        p.drawEllipse(QPointF(0, 0), 2, 2);
    }
    p.restore();
}

} // namespace Draw
