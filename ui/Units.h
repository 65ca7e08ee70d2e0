// SPDX-License-Identifier: GPL-3.0-or-later
// The units the windows show. The models work in °C, Pa and kW; in imperial
// units the windows show °F, inches of water gauge and horsepower. The main
// window's readouts and the Trends window's charts both convert here, so they
// never disagree.
#pragma once

#include <QString>

namespace Units {

// A model value in the units shown: unchanged when metric, else converted
// and rounded to a 32-bit float.
float Temperature(double celsius, bool metric);
float Pressure(double pascal, bool metric);
float Energy(double kilowatt, bool metric);

// "°C" / "°F", "Pa" / "ins.wg", "kW" / "Hp".
QString TemperatureName(bool metric);
QString PressureName(bool metric);
QString EnergyName(bool metric);
// A readout's unit caption: "( °C )".
QString Caption(const QString& name);

// A temperature readout: "%4.2f" in the units shown.
QString TemperatureText(double celsius, bool metric);
// A setpoint in its edit: whole degrees Celsius, or "%4.2f" degrees Fahrenheit.
QString SetpointText(int celsius, bool metric);

} // namespace Units
