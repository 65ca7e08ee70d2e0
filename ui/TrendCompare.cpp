// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TrendCompare.h"

#include "ui/TrendRecorder.h"

TSystemComparison CompareSystems(const TTrendRecorder& recorder, double from, double to)
{
    TSystemComparison c;
    double sum[2] = {};
    // The binary search finds the first sample at or after `from`, and the loop stops at the first
    // one later than `to`. From and To are the times actually found, not the bounds asked for.
    for (int i = recorder.FirstAtOrAfter(from); i < recorder.Count(); ++i) {
        const TTrendSample& s = recorder.At(i);
        if (s.Time > to)
            break;
        if (c.Samples == 0)
            c.From = s.Time;
        c.To = s.Time;
        ++c.Samples;
        for (int system : {TTrendRecorder::Low, TTrendRecorder::High})
            sum[system] += s.System[system].Values.energy;
    }
    if (c.Samples == 0)
        return c;
    for (int system : {TTrendRecorder::Low, TTrendRecorder::High})
        c.Energy[system] = sum[system] / c.Samples;
    const double high = c.Energy[TTrendRecorder::High];
    // If high averages 10 kW and low 8 kW, the saving is (10 - 8) / 10 * 100 = 20 percent.
    if (high > 0)
        c.SavingPercent = (high - c.Energy[TTrendRecorder::Low]) / high * 100.0;
    return c;
}
