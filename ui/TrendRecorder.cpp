// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TrendRecorder.h"

#include "model/SampleCsv.h"

#include <QSaveFile>

#include <algorithm>

TTrendRecorder::TTrendRecorder(int capacity, QObject* parent)
    : QObject(parent)
    , FCapacity(std::max(1, capacity))
{
    // Reserved, not touched: pages are used as the history fills.
    FSamples.reserve(size_t(FCapacity));
    FClock.start();
}

void TTrendRecorder::Record(const TSimulationSession& session)
{
    Record(double(FClock.nsecsElapsed()) / 1e9, session);
}

void TTrendRecorder::Record(double seconds, const TSimulationSession& session)
{
    TTrendSample sample;
    // Time never runs backwards: a last time of 5.0 and a given 4.0 record 5.0. This keeps the
    // kept samples in order for FirstAtOrAfter's binary search.
    sample.Time = IsEmpty() ? seconds : std::max(seconds, Last().Time);
    // The counter is incremented first, so the first sample is tick 1, and it keeps counting past
    // samples the ring drops.
    sample.Tick = ++FTotalTicks;
    sample.System[Low] = session.Sample(TSimulationSession::Low);
    sample.System[High] = session.Sample(TSimulationSession::High);

    // Until the ring is full, samples are appended and FHead stays 0, so At(i) is FSamples[i].
    // After that, the newest overwrites the oldest at FHead: with capacity 3, the fourth sample
    // lands at slot 0, FHead becomes 1, and At(0) reads slot 1.
    if (Count() < FCapacity) {
        FSamples.push_back(sample);
    } else {
        FSamples[size_t(FHead)] = sample;
        FHead = (FHead + 1) % FCapacity;
    }
    emit Recorded();
}

void TTrendRecorder::Clear()
{
    // The vector keeps its reserved memory. Restarting the clock makes the next timed sample start
    // near 0. No Recorded signal is sent.
    FSamples.clear();
    FHead = 0;
    FTotalTicks = 0;
    FClock.restart();
}

int TTrendRecorder::FirstAtOrAfter(double seconds) const
{
    // The search runs over the kept samples, oldest first, and depends on their times never
    // decreasing. If every sample is earlier, the result is Count().
    int lo = 0;
    int hi = Count();
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (At(mid).Time < seconds)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

std::string TTrendRecorder::Csv() const
{
    std::string out = SampleCsvHeader();
    // About 190 characters a row.
    out.reserve(out.size() + size_t(Count()) * 2 * 200);
    // Each tick gives two rows, low then high, under the same tick number.
    for (int i = 0; i < Count(); ++i) {
        const TTrendSample& s = At(i);
        for (const auto system : {TSimulationSession::Low, TSimulationSession::High})
            AppendSampleCsvRow(out, static_cast<long long>(s.Tick), TSimulationSession::SystemName(system),
                               s.System[system].Values);
    }
    return out;
}

bool TTrendRecorder::SaveCsv(const QString& path, QString* error) const
{
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (path.isEmpty())
        return fail(tr("No file name was given."));

    // Never falls back to writing the target in place, so a failure cannot
    // leave half a file.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    const std::string text = Csv();
    const qint64 size = qint64(text.size());
    if (file.write(text.data(), size) != size) {
        // The reason is read before cancelWriting, which could otherwise replace it. Cancelling
        // keeps the partial temporary file from ever replacing the target.
        const QString why = file.errorString();
        file.cancelWriting();
        return fail(why);
    }
    // Commit is the step that replaces the target, and it can still fail, for example on rename.
    if (!file.commit())
        return fail(file.errorString());
    return true;
}
