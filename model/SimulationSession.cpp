// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/SimulationSession.h"

#include <algorithm>

TSimulationSession::TSimulationSession(int speed)
    : FStartSpeed(speed)
{
    Start();
}

void TSimulationSession::Start()
{
    // FStarting silences Notify while the start speed and setpoints are applied, so an observer
    // only hears inputs given after construction or Reset.
    FStarting = true;
    FTicks = 0;
    // Fresh models replace the old ones, so any reference taken from Model, LowModel or HighModel
    // before a Reset points to destroyed objects.
    FLow = std::make_unique<TModel>();
    FHigh = std::make_unique<THighPressureModel>();

    // Low pressure: a plain room with its own diffuser each. High pressure:
    // the two centre rooms share one VAV box, which the left one controls.
    for (int i = 0; i < RoomCount; ++i)
        FLow->AddRoom();
    // High-pressure rooms are added in index order: plain room 0, combined rooms 1 and 2, then
    // plain room 3. The second SetPartner argument marks room 1 as the one that controls the
    // shared box.
    FHigh->AddRoom();
    auto* leading = FHigh->AddRoom(std::make_unique<TCombinedRoom>());
    auto* following = FHigh->AddRoom(std::make_unique<TCombinedRoom>());
    FHigh->AddRoom();
    leading->SetPartner(following, true);
    following->SetPartner(leading, false);

    SetSimulationSpeed(FStartSpeed);
    for (int i = 0; i < RoomCount; ++i)
        SetSetpoint(i, StartSetpoint);
    FStarting = false;
}

void TSimulationSession::Notify(TSessionInput input) const
{
    // The observer is optional, and it is skipped while Start runs.
    if (FObserver && !FStarting)
        FObserver(input);
}

void TSimulationSession::Reset()
{
    Start();
}

void TSimulationSession::SetLoad(int room, int percent)
{
    FLow->SetLoad(room, percent);
    FHigh->SetLoad(room, percent);
    Notify({TSessionInput::Load, room, percent, 0.0});
}

void TSimulationSession::SetSetpoint(int room, int celsius)
{
    FLow->SetSetpoint(room, celsius);
    FHigh->SetSetpoint(room, celsius);
    Notify({TSessionInput::Setpoint, room, celsius, 0.0});
}

void TSimulationSession::SetRoomTemperature(int room, double celsius)
{
    FLow->SetRoomTemperature(room, celsius);
    FHigh->SetRoomTemperature(room, celsius);
    // The reported value is rounded through float, the precision the models store, so a recorded
    // Temp line replays the same room temperature. Example: 21.3 is reported as the float nearest
    // 21.3, not as the double 21.3.
    Notify({TSessionInput::Temp, room, 0, double(float(celsius))});
}

void TSimulationSession::SetSupplyTemperature(int celsius)
{
    FLow->SetSupplyTemperature(celsius);
    FHigh->SetSupplyTemperature(celsius);
    Notify({TSessionInput::Supply, 0, celsius, 0.0});
}

void TSimulationSession::SetSimulationSpeed(int speed)
{
    FLow->SetSimulationSpeed(speed);
    FHigh->SetSimulationSpeed(speed);
    Notify({TSessionInput::Speed, 0, speed, 0.0});
}

void TSimulationSession::Apply(const TSessionInput& input)
{
    // Each kind goes through its setter, so applied inputs reach both models and the observer just
    // as direct calls do.
    switch (input.Kind) {
    case TSessionInput::Load:
        SetLoad(input.Room, input.Value);
        break;
    case TSessionInput::Setpoint:
        SetSetpoint(input.Room, input.Value);
        break;
    case TSessionInput::Temp:
        SetRoomTemperature(input.Room, input.Celsius);
        break;
    case TSessionInput::Supply:
        SetSupplyTemperature(input.Value);
        break;
    case TSessionInput::Speed:
        SetSimulationSpeed(input.Value);
        break;
    }
}

void TSimulationSession::Tick()
{
    FLow->Step();
    FHigh->Step();
    ++FTicks;
}

TSystemSample TSimulationSession::Sample(TSystem system) const
{
    const TModel& model = Model(system);
    TSystemSample s;
    TSystemReadings& v = s.Values;
    v.supply = model.SupplyTemperature;
    v.fan = model.FanSpeed;
    v.duct = model.DuctPressure;
    v.energy = model.EnergyConsumption;
    // Copies at most four rooms, the size of the sample's arrays. With fewer rooms, the remaining
    // entries keep their zero defaults.
    const size_t n = std::min<size_t>(model.Rooms.size(), RoomCount);
    for (size_t i = 0; i < n; ++i) {
        const TRoom& room = *model.Rooms[i];
        v.temp[i] = room.GetTemperature();
        v.disc[i] = room.GetDiscOpening();
        v.heat[i] = room.IsHeating();
        v.rate[i] = room.GetHeatRate();
        s.Setpoint[i] = room.Setpoint;
    }
    return s;
}

const char* TSimulationSession::SystemName(TSystem system)
{
    // Any value other than High is named low.
    return system == High ? "high" : "low";
}

TModel& TSimulationSession::Model(TSystem system)
{
    // The high model is returned through its TModel base.
    return system == High ? static_cast<TModel&>(*FHigh) : *FLow;
}

const TModel& TSimulationSession::Model(TSystem system) const
{
    return system == High ? static_cast<const TModel&>(*FHigh) : *FLow;
}
