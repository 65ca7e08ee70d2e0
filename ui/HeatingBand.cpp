// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HeatingBand.h"

#include <algorithm>
#include <cmath>

THeatingBand::THeatingBand(QCPAxis* keyAxis, QCPAxis* valueAxis)
    : QCPAbstractPlottable(keyAxis, valueAxis)
{
    // No outline: each interval is drawn as a rectangle in the brush alone.
    setPen(Qt::NoPen);
    setSelectable(QCP::stNone);
}

void THeatingBand::SetLane(double lower, double upper)
{
    FLower = lower;
    FUpper = upper;
}

void THeatingBand::SetIntervals(std::vector<TInterval> intervals)
{
    FIntervals = std::move(intervals);
}

double THeatingBand::selectTest(const QPointF&, bool, QVariant*) const
{
    // -1 means the band is never hit, so it never takes a click or a selection.
    return -1;
}

QCPRange THeatingBand::getKeyRange(bool& foundRange, QCP::SignDomain) const
{
    // The key range runs from the first interval's From to the last one's To, which holds while
    // the intervals are in time order, as THeatingIntervals makes them.
    foundRange = !FIntervals.empty();
    return foundRange ? QCPRange(FIntervals.front().From, FIntervals.back().To) : QCPRange();
}

QCPRange THeatingBand::getValueRange(bool& foundRange, QCP::SignDomain, const QCPRange&) const
{
    // Always the lane, even with no intervals, so rescaling the axes keeps room for the band.
    foundRange = true;
    return QCPRange(FLower, FUpper);
}

void THeatingBand::draw(QCPPainter* painter)
{
    QCPAxis* key = keyAxis();
    QCPAxis* value = valueAxis();
    if (!key || !value || FIntervals.empty())
        return;
    const QCPRange shown = key->range();
    const double top = value->coordToPixel(FUpper);
    const double bottom = value->coordToPixel(FLower);
    applyFillAntialiasingHint(painter);
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush());
    for (const TInterval& interval : FIntervals) {
        // Intervals wholly outside the visible keys are skipped; the others are clipped to the
        // visible range.
        if (interval.To < shown.lower || interval.From > shown.upper)
            continue;
        const double x0 = key->coordToPixel(std::max(interval.From, shown.lower));
        const double x1 = key->coordToPixel(std::min(interval.To, shown.upper));
        // At least one pixel: a burst shorter than a column still shows.
        const double width = std::max(std::abs(x1 - x0), 1.0);
        painter->drawRect(QRectF(std::min(x0, x1), std::min(top, bottom), width, std::abs(bottom - top)));
    }
}

void THeatingBand::drawLegendIcon(QCPPainter* painter, const QRectF& rect) const
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush());
    painter->drawRect(rect);
}

void THeatingIntervals::Add(double time, bool heating)
{
    // With joinGap 5, the samples (0 on) (2 on) (3 off) (6 on) (8 off) give one interval. At 0 a
    // new interval {0,0} opens, then To becomes 2 and 3. At 6 the gap 6−3 is 3, not above 5, so
    // the same interval reopens and ends as {0,8}.
    if (heating && !FOn) {
        if (FIntervals.empty() || time - FIntervals.back().To > FJoinGap)
            FIntervals.push_back({time, time});
        FOn = true;
    }
    // The first off sample still extends To before FOn is cleared, so an interval ends at the
    // sample where the heat went off.
    if (FOn)
        FIntervals.back().To = time;
    if (!heating)
        FOn = false;
}

std::vector<THeatingBand::TInterval> THeatingIntervals::Finish()
{
    // Clears the open state, so the next Add after Finish cannot extend an old interval.
    FOn = false;
    return std::move(FIntervals);
}
