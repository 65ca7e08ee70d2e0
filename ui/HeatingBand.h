// SPDX-License-Identifier: GPL-3.0-or-later
// Stretches of time shaded on a lane of their own: where a room's heat was
// on. Kept apart from the temperature lines so a band never reads as a
// temperature.
#pragma once

#include <qcustomplot.h>

#include <vector>

class THeatingBand : public QCPAbstractPlottable {
public:
    struct TInterval {
        double From = 0; // first sample with the heat on
        double To = 0;   // first sample with it off again, or the last sample
    };

    THeatingBand(QCPAxis* keyAxis, QCPAxis* valueAxis);

    // The band's lane, in value-axis units.
    void SetLane(double lower, double upper);
    double LaneLower() const { return FLower; }
    double LaneUpper() const { return FUpper; }

    void SetIntervals(std::vector<TInterval> intervals);
    const std::vector<TInterval>& Intervals() const { return FIntervals; }

    double selectTest(const QPointF& pos, bool onlySelectable, QVariant* details = nullptr) const override;
    QCPRange getKeyRange(bool& foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth) const override;
    QCPRange getValueRange(bool& foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth,
                           const QCPRange& inKeyRange = QCPRange()) const override;

protected:
    void draw(QCPPainter* painter) override;
    void drawLegendIcon(QCPPainter* painter, const QRectF& rect) const override;

private:
    double FLower = 0;
    double FUpper = 1;
    std::vector<TInterval> FIntervals;
};

// Turns heat-on samples into intervals. Intervals closer together than
// `joinGap` become one, so a room that cycles fast costs at most one rectangle
// per pixel column and a burst shorter than a column still shows.
class THeatingIntervals {
public:
    explicit THeatingIntervals(double joinGap)
        : FJoinGap(joinGap)
    {
    }
    // Samples in time order. An interval still open ends at the last one.
    void Add(double time, bool heating);
    std::vector<THeatingBand::TInterval> Finish();

private:
    double FJoinGap;
    bool FOn = false;
    std::vector<THeatingBand::TInterval> FIntervals;
};
