// SPDX-License-Identifier: GPL-3.0-or-later
// Both air systems of the simulator run side by side as one session: the
// building's inputs go to both, both step on every control tick, and each
// tick yields one sample per system. The main window, corvair-sim and the
// Trends recorder all drive this one object, so they cannot drift apart.
//
// Standard library only, like the models it owns.
#pragma once

#include "model/UnitModel.h"

#include <cstdint>
#include <functional>
#include <memory>

// What corvair-sim writes of one system at the end of a tick, in model units
// (°C, the model's own FanSpeed, Pa, kW, % opening, heat rate). Named after
// the CSV columns.
struct TSystemReadings {
    float supply = 15.0f;
    float fan = 0.0f;
    float duct = 0.0f;
    float energy = 0.0f;
    float temp[4] = {};
    float disc[4] = {};
    bool heat[4] = {};
    float rate[4] = {};
};

// One system at the end of one tick: its readings and the rooms' setpoints.
struct TSystemSample {
    TSystemReadings Values;
    std::int32_t Setpoint[4] = {}; // °C
};

// One input of the building, as a script or a lesson gives it.
struct TSessionInput {
    enum TKind { Load, Setpoint, Temp, Supply, Speed };
    TKind Kind = Load;
    int Room = 0;         // Load, Setpoint, Temp: 0 left .. 3 right
    int Value = 0;        // Load (signed %), Setpoint (°C), Supply (°C), Speed
    double Celsius = 0.0; // Temp
};

class TSimulationSession {
public:
    enum TSystem { Low = 0, High = 1 };
    static constexpr int RoomCount = 4;
    // The speed the window's "Animation Speed" track bar starts at.
    static constexpr int DefaultSpeed = 90;
    static constexpr int StartSetpoint = 22; // °C

    // Both systems as a fresh program start has them: the rooms bound as the
    // window binds them, the given speed on both, every setpoint at 22 °C.
    explicit TSimulationSession(int speed = DefaultSpeed);

    TSimulationSession(const TSimulationSession&) = delete;
    TSimulationSession& operator=(const TSimulationSession&) = delete;

    // Back to the state of the start: new models, the start speed, tick 0.
    // References to the old models do not survive it.
    void Reset();

    // Each input goes to the low-pressure system first, then to the
    // high-pressure one. Room indices outside 0..3 are ignored by the models.
    void SetLoad(int room, int percent);
    void SetSetpoint(int room, int celsius);
    // Takes effect from the next tick: the models do not recalculate.
    void SetRoomTemperature(int room, double celsius);
    // 26 starts the plant's warm-up (every room drops to 15 °C), 15 ends it.
    void SetSupplyTemperature(int celsius);
    // 25 x speed + 1 model sub-steps per tick; a negative speed is ignored.
    void SetSimulationSpeed(int speed);
    void Apply(const TSessionInput& input);

    // Told every input after both systems took it, as a script line would
    // give it (a room temperature as the models store it). Not told the
    // inputs of the start. Record Lesson listens here.
    using TInputObserver = std::function<void(const TSessionInput&)>;
    void SetInputObserver(TInputObserver observer) { FObserver = std::move(observer); }

    // One control tick: both systems step, low first.
    void Tick();
    // Ticks since the start or the last Reset.
    std::int64_t TickCount() const { return FTicks; }

    // The system as it stands now (after a tick: that tick's sample).
    TSystemSample Sample(TSystem system) const;
    static const char* SystemName(TSystem system); // "low", "high"

    TModel& Model(TSystem system);
    const TModel& Model(TSystem system) const;
    TModel& LowModel() { return *FLow; }
    const TModel& LowModel() const { return *FLow; }
    THighPressureModel& HighModel() { return *FHigh; }
    const THighPressureModel& HighModel() const { return *FHigh; }

private:
    void Start();
    void Notify(TSessionInput input) const;

    int FStartSpeed;
    std::int64_t FTicks = 0;
    std::unique_ptr<TModel> FLow;
    std::unique_ptr<THighPressureModel> FHigh;
    TInputObserver FObserver;
    bool FStarting = false;
};
