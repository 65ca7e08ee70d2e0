// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnitTextLayer.h"

#include "vcl/Rounding.h"
#include "vcl/Screen.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

int g_liveLabels = 0;

constexpr TColor32 kWhite = 0xFFFFFFFF;

float screenRatio() { return EffectiveScreenWidth() / 800.0f; }

int pixelsPerInch()
{
    const int ppi = TScreen::PixelsPerInch();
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
    Changed(labelArea(*FLabels.back()));
}

int TTextLayer::FontSize()
{
    const float f = screenRatio();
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
    font.setPixelSize(resolution == 1.0 ? pixels : std::max(1, RoundHalfEven(pixels * resolution)));
    return font;
}

QPoint TTextLayer::LabelPosition(int X, int Y, double resolution)
{
    const double f = double(screenRatio()) * resolution;
    return QPoint(RoundHalfEven(X * f), RoundHalfEven(Y * f));
}

QRect TTextLayer::labelBounds(const TTextlabel& label, const QFont& font, double resolution) const
{
    const QPoint at = LabelPosition(label.X, label.Y, resolution);
    const QFontMetrics fm(font);
    QRect r(at, QSize(fm.horizontalAdvance(label.Text), fm.height()));
    r |= fm.boundingRect(label.Text).translated(at.x(), at.y() + fm.ascent());
    // Glyphs may overhang their advance by a pixel.
    return r.adjusted(-1, -1, 1, 1);
}

QRectF TTextLayer::labelArea(const TTextlabel& label) const
{
    const double r = DevicePixelRatio();
    const QRectF b = labelBounds(label, LabelFont(r), r);
    return QRectF(QPointF(std::floor(b.left() / r), std::floor(b.top() / r)),
                  QPointF(std::ceil(b.right() / r), std::ceil(b.bottom() / r)));
}

QRectF TTextLayer::PaintBounds() const
{
    QRectF bounds = Location().toQRectF();
    for (const auto& label : FLabels)
        bounds |= labelArea(*label);
    return bounds;
}

void TTextLayer::PaintLabels(TPositionedLayer*, TBitmap32& Buffer)
{
    if (FLabels.empty())
        return;
    const double r = Buffer.Resolution();
    const QFont font = LabelFont(r);
    const QRect clip = Buffer.ClipRect();
    for (const auto& label : FLabels) {
        // Most repaints are small (a moving arrow); skip texts they miss.
        if (!labelBounds(*label, font, r).intersects(clip))
            continue;
        const QPoint at = LabelPosition(label->X, label->Y, r);
        Buffer.RenderText(at.x(), at.y(), label->Text, font, kWhite, false);
    }
}
