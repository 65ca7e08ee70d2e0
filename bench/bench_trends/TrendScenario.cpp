// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/bench_trends/TrendScenario.h"

#include "model/SimulationSession.h"
#include "ui/TrendRecorder.h"

namespace trendscenario {

void ApplyClassInputs(int tick, TSimulationSession& session)
{
    const int phase = (tick - 1) % ClassTicks + 1;
    if (phase == 1 && tick > 1) {
        // Back to the morning for the next round.
        session.SetSetpoint(1, 22);
        session.SetLoad(3, 0);
        return;
    }
    switch (phase) {
    case 40: // 20 s: the sun comes round to the left room, a meeting starts
        session.SetLoad(0, 100);
        session.SetLoad(1, 50);
        break;
    case 200: // 100 s: a cold wind on the right room's outer wall
        session.SetLoad(3, -75);
        break;
    case 400: // 200 s: someone in the centre-left room wants it warmer
        session.SetSetpoint(1, 24);
        break;
    case 600: // 300 s: clouds, and the meeting ends
        session.SetLoad(0, 0);
        session.SetLoad(1, 0);
        break;
    case 760: // 380 s: the trainer presses Startup Sequence
        session.SetSupplyTemperature(26);
        break;
    default:
        break;
    }
}

void RunClass(TTrendRecorder& recorder, int ticks, int speed)
{
    TSimulationSession session(speed);
    for (int tick = 1; tick <= ticks; ++tick) {
        ApplyClassInputs(tick, session);
        session.Tick();
        recorder.Record(tick * 0.5, session);
    }
}

} // namespace trendscenario
