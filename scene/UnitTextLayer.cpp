// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/UnitTextLayer.h"

#include "platform/vcl/Rounding.h"
#include "platform/vcl/Screen.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// TTextlabel's constructor adds one and its destructor removes one, so LiveCount drops back once a
// layer frees its labels.
int g_liveLabels = 0;

constexpr TColor32 kWhite = 0xFFFFFFFF;

// This is the ratio to the 800-pixel design width; a 1600-wide screen gives 2.0.
float screenRatio() { return EffectiveScreenWidth() / 800.0f; }

int pixelsPerInch()
{
    const int ppi = TScreen::PixelsPerInch();
    // A reading of zero or below falls back to 96.
    return ppi > 0 ? ppi : 96;
}

}  // namespace

TTextlabel::TTextlabel(int x, int y, const QString& text) : X(x), Y(y), Text(text)
{
    ++g_liveLabels;
}

TTextlabel::~TTextlabel() { --g_liveLabels; }

int TTextlabel::LiveCount() { return g_liveLabels; }

TTextLayer::TTextLayer(TLayerCollection* collection, int Left, int Top, int Width, int Height)
    : TPositionedLayer(collection)
{
    SetVisible(true);
    SetMouseEvents(false);
    SetScaled(true);
    SetLocation({float(Left), float(Top), float(Left + Width), float(Top + Height)});
    SetOnPaint([this](TPositionedLayer* sender, TBitmap32& buffer) { PaintLabels(sender, buffer); });
}

TTextLayer::~TTextLayer()
{
    // Repaint where the texts were while they are still known.
    const QRectF area = PaintBounds();
    FLabels.clear();
    Changed(area);
}

void TTextLayer::AddLabel(int X, int Y, const QString& Text)
{
    FLabels.push_back(std::make_unique<TTextlabel>(X, Y, Text));
    // With the screen unchanged, only the new label is laid out, and then its image-pixel area is
    // marked for repaint.
    layOut(DevicePixelRatio());
    Changed(FDrawn.back().Area);
}

void TTextLayer::layOut(double resolution) const
{
    const float width = EffectiveScreenWidth();
    const int ppi = pixelsPerInch();
    // The cache key is resolution, screen width and ppi. Any change discards every drawn label,
    // while an unchanged key lays out only labels past the end of FDrawn.
    const bool sameScreen = resolution == FDrawnResolution && width == FDrawnWidth && ppi == FDrawnPixelsPerInch;
    if (sameScreen && FDrawn.size() == FLabels.size())
        return;
    if (!sameScreen)
        FDrawn.clear();
    FDrawnResolution = resolution;
    FDrawnWidth = width;
    FDrawnPixelsPerInch = ppi;
    const QFont font = LabelFont(resolution);
    QFont sharp = font;
    // Bounds are measured with the regular font, but the text is drawn with this copy that has
    // antialiasing turned off.
    sharp.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics fm(sharp);
    for (size_t i = FDrawn.size(); i < FLabels.size(); ++i) {
        const TTextlabel& label = *FLabels[i];
        TDrawnLabel drawn;
        drawn.Bounds = labelBounds(label, font, resolution);
        const QRect& b = drawn.Bounds;
        // Buffer pixels are divided by resolution and widened outward; bounds from 3 to 10 at
        // resolution 2 give an area from 1 to 5.
        drawn.Area = QRectF(QPointF(std::floor(b.left() / resolution), std::floor(b.top() / resolution)),
                            QPointF(std::ceil(b.right() / resolution), std::ceil(b.bottom() / resolution)));
        // White, without soft edges, so drawing the picture puts down
        // exactly the pixels drawing the text would.
        drawn.Text = QImage(b.size(), QImage::Format_ARGB32_Premultiplied);
        drawn.Text.fill(Qt::transparent);
        QPainter p(&drawn.Text);
        p.setFont(sharp);
        p.setPen(QColor::fromRgba(kWhite));
        // The text is placed relative to the picture's own top-left, with its baseline one ascent
        // below the label position.
        const QPoint at = LabelPosition(label.X, label.Y, resolution) - b.topLeft();
        p.drawText(QPoint(at.x(), at.y() + fm.ascent()), label.Text);
        p.end();
        FDrawn.push_back(std::move(drawn));
    }
}

int TTextLayer::FontSize()
{
    const float f = screenRatio();
    // Width 800 at 96 ppi gives 8, and width 1600 gives 16. Width 800 at 120 ppi gives 6.4,
    // rounded to 6.
    return RoundHalfEven(8.0 * f * 96.0 / pixelsPerInch());
}

QFont TTextLayer::LabelFont(double resolution)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    // Points to pixels at the screen's own density, as the design assumes.
    const int pixels = std::max(1, RoundHalfEven(FontSize() * double(pixelsPerInch()) / 72.0));
    // Eight points at 96 ppi is 10.67, rounded to 11 pixels. At resolution 2 this becomes 22, and
    // it is never below 1.
    font.setPixelSize(resolution == 1.0 ? pixels : std::max(1, RoundHalfEven(pixels * resolution)));
    return font;
}

QPoint TTextLayer::LabelPosition(int X, int Y, double resolution)
{
    const double f = double(screenRatio()) * resolution;
    // X 100 on a 1600-wide screen at resolution 1 lands at 200.
    return QPoint(RoundHalfEven(X * f), RoundHalfEven(Y * f));
}

QRect TTextLayer::labelBounds(const TTextlabel& label, const QFont& font, double resolution)
{
    const QPoint at = LabelPosition(label.X, label.Y, resolution);
    const QFontMetrics fm(font);
    QRect r(at, QSize(fm.horizontalAdvance(label.Text), fm.height()));
    // The result is the advance box from the top-left joined with the ink box placed on the
    // baseline.
    r |= fm.boundingRect(label.Text).translated(at.x(), at.y() + fm.ascent());
    // Glyphs may overhang their advance by a pixel.
    return r.adjusted(-1, -1, 1, 1);
}

QRectF TTextLayer::PaintBounds() const
{
    QRectF bounds = Location().toQRectF();
    // Lays out at the layer's device pixel ratio first, so the areas joined below are current.
    layOut(DevicePixelRatio());
    for (const TDrawnLabel& drawn : FDrawn)
        bounds |= drawn.Area;
    return bounds;
}

void TTextLayer::PaintLabels(TPositionedLayer*, TBitmap32& Buffer)
{
    if (FLabels.empty() || Buffer.Empty())
        return;
    // If the buffer's resolution differs from the one last laid out, this rebuilds every drawn
    // label.
    layOut(Buffer.Resolution());
    const QRect clip = Buffer.ClipRect();
    QPainter p;
    for (const TDrawnLabel& drawn : FDrawn) {
        // Most repaints are small (a moving arrow); skip texts they miss.
        if (!drawn.Bounds.intersects(clip))
            continue;
        // The painter starts only once some label meets the clip, and it ends when it leaves
        // scope.
        if (!p.isActive()) {
            p.begin(&Buffer.Image());
            p.setClipRect(clip);
        }
        p.drawImage(drawn.Bounds.topLeft(), drawn.Text);
    }
}
