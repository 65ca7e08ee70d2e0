// SPDX-License-Identifier: GPL-3.0-or-later
// Short white texts (pressure figures) drawn over a scene. Label positions are
// design pixels of an 800-pixel-wide screen, scaled when drawn.
#pragma once

#include "platform/gr32/GR32.h"

#include <QFont>
#include <QImage>
#include <QString>

#include <memory>
#include <vector>

class TTextlabel {
public:
    TTextlabel(int x, int y, const QString& text);
    ~TTextlabel();
    TTextlabel(const TTextlabel&) = delete;
    TTextlabel& operator=(const TTextlabel&) = delete;

    int X;
    int Y;
    QString Text;

    // Labels alive right now (lets tests see that a layer releases its labels).
    static int LiveCount();
};

class TTextLayer : public TPositionedLayer {
public:
    // Visible, no mouse events, scaled, location (Left, Top, Left + Width, Top + Height).
    TTextLayer(TLayerCollection* collection, int Left, int Top, int Width, int Height);
    ~TTextLayer() override;

    void AddLabel(int X, int Y, const QString& Text);
    int LabelCount() const { return int(FLabels.size()); }
    const TTextlabel& Label(int index) const { return *FLabels[size_t(index)]; }

    void PaintLabels(TPositionedLayer* Sender, TBitmap32& Buffer);

    // Regular "Arial", Round(8 x f x 96 / ppi) points, f = effective screen width / 800.
    static int FontSize();
    // The label font in pixels of a buffer with `resolution` pixels per image
    // pixel (texts are drawn at the buffer's own resolution).
    static QFont LabelFont(double resolution = 1.0);
    // Where a label's top-left corner lands in the buffer.
    static QPoint LabelPosition(int X, int Y, double resolution = 1.0);

    // The location, and every label's text wherever it reaches beyond it.
    QRectF PaintBounds() const override;

private:
    // A label as drawn at one resolution: where its text reaches in buffer
    // pixels and in image pixels, and the text itself, laid out once. Laying
    // text out is what a repaint would otherwise spend most of its time on,
    // and an arrow passing a label repaints it many times.
    struct TDrawnLabel {
        QRect Bounds;
        QRectF Area;
        QImage Text;
    };

    // In buffer pixels, at the resolution font was made for.
    static QRect labelBounds(const TTextlabel& label, const QFont& font, double resolution);
    // Lays the labels out for a buffer of `resolution` pixels per image pixel,
    // again when that or the screen has changed the font.
    void layOut(double resolution) const;

    std::vector<std::unique_ptr<TTextlabel>> FLabels;
    mutable std::vector<TDrawnLabel> FDrawn;
    // What the labels were laid out for.
    mutable double FDrawnResolution = 0;
    mutable float FDrawnWidth = 0;
    mutable int FDrawnPixelsPerInch = 0;
};
