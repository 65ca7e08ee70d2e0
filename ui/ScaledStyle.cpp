// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ScaledStyle.h"

#include "platform/vcl/Screen.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Below this the platform's own sizes still look right beside the text.
constexpr float kSmallestScale = 1.5f;
// How wide the arrows of the design's spin buttons are, and how strong.
constexpr qreal kDesignArrowWidth = 7;
// This scales the colour's own alpha, so an opaque ButtonText (alpha 255) is drawn at 160.
constexpr int kArrowAlpha = 160;

} // namespace

TScaledStyle::TScaledStyle(double scale) : m_scale(scale) {}

int TScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const
{
    // The wrapped style's metric comes first. Only the indicator, label-spacing, slider and scroll
    // bar metrics below are multiplied and rounded: a base of 13 at scale 3.6 gives 46.8, returned
    // as 47. Every other metric passes through unchanged.
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
    case PM_SliderThickness:
    case PM_SliderControlThickness:
    case PM_SliderLength:
    case PM_SliderTickmarkOffset:
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin:
        return int(std::lround(base * m_scale));
    default:
        return base;
    }
}

void TScaledStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const
{
    // Only the four arrow primitives are drawn here. Without an option or a painter, even an arrow
    // goes to the base style.
    const bool arrow = element == PE_IndicatorArrowUp || element == PE_IndicatorArrowDown
        || element == PE_IndicatorArrowLeft || element == PE_IndicatorArrowRight;
    if (!arrow || !option || !painter) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The platform's arrows stop growing at a few pixels: these are the
    // design's, a flat triangle twice as wide as it is high, in proportion,
    // in the text colour softened as the platform softens it.
    const QRectF r = option->rect;
    const bool vertical = element == PE_IndicatorArrowUp || element == PE_IndicatorArrowDown;
    // The arrow's width across its direction is limited by the rect's extent across it, or by
    // twice its extent along it, whichever is smaller. This keeps the triangle, half as long as it
    // is wide, inside the rect. For an up arrow in a 20×6 rect at scale 2: room = min(20, 12) =
    // 12, across = min(14, 12) = 12, along = 6.
    const qreal room = std::min(vertical ? r.width() : r.height(), 2 * (vertical ? r.height() : r.width()));
    const qreal across = std::min(kDesignArrowWidth * m_scale, room);
    const qreal along = across / 2;
    // The triangle is centred on the rect, reaching along/2 each side of the centre in the
    // direction it points.
    const QPointF c = r.center();
    QPolygonF triangle;
    switch (element) {
    case PE_IndicatorArrowUp:
        triangle << QPointF(c.x() - across / 2, c.y() + along / 2) << QPointF(c.x() + across / 2, c.y() + along / 2)
                 << QPointF(c.x(), c.y() - along / 2);
        break;
    case PE_IndicatorArrowDown:
        triangle << QPointF(c.x() - across / 2, c.y() - along / 2) << QPointF(c.x() + across / 2, c.y() - along / 2)
                 << QPointF(c.x(), c.y() + along / 2);
        break;
    case PE_IndicatorArrowLeft:
        triangle << QPointF(c.x() + along / 2, c.y() - across / 2) << QPointF(c.x() + along / 2, c.y() + across / 2)
                 << QPointF(c.x() - along / 2, c.y());
        break;
    // Only the right arrow can reach here, given the test above.
    default:
        triangle << QPointF(c.x() - along / 2, c.y() - across / 2) << QPointF(c.x() - along / 2, c.y() + across / 2)
                 << QPointF(c.x() + along / 2, c.y());
        break;
    }
    const bool enabled = option->state & State_Enabled;
    // Saving and restoring the painter keeps the antialiasing, pen and brush set here out of the
    // caller's later drawing.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    QColor colour = option->palette.color(enabled ? QPalette::Active : QPalette::Disabled,
                                          QPalette::ButtonText);
    // The integer arithmetic truncates, so an alpha of 128 gives 128 * 160 / 255 = 80.
    colour.setAlpha(colour.alpha() * kArrowAlpha / 255);
    painter->setBrush(colour);
    painter->drawPolygon(triangle);
    painter->restore();
}

void UseScaledControls(QWidget* window, float scale)
{
    // Nothing changes for a null window, a scale below 1.5, or a screen whose device pixel ratio
    // is not exactly 1.
    if (!window || scale < kSmallestScale || TScreen::DevicePixelRatio(window) != 1.0)
        return;
    // One style per scale, for as long as the program runs.
    static std::map<float, TScaledStyle*> styles;
    // The key is the exact float, so scales that differ in the last bit get separate styles. Each
    // style is parented to the application and is never deleted before it.
    TScaledStyle*& style = styles[scale];
    if (!style) {
        style = new TScaledStyle(scale);
        style->setParent(qApp);
    }
    // Setting a widget's style does not reach its existing children, so each descendant is set as
    // well. Controls created after this call keep the application's style.
    window->setStyle(style);
    const auto controls = window->findChildren<QWidget*>();
    for (QWidget* control : controls)
        control->setStyle(style);
}
