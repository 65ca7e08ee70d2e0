// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Units.h"

#include "model/UnitModel.h"
#include "platform/vcl/Format.h"

namespace Units {

float Temperature(double celsius, bool metric)
{
    // 20 °C gives 20 × 1.8 + 32 = 68 °F.
    return metric ? float(celsius) : float(celsius * 1.8 + 32.0);
}

float Pressure(double pascal, bool metric)
{
    // One inch of water gauge is taken as 249.1 Pa, so 498.2 Pa gives 2.0.
    return metric ? float(pascal) : float(pascal / 249.1);
}

float Energy(double kilowatt, bool metric)
{
    // A factor of 1.341 hp per kW: 10 kW gives 13.41 Hp.
    return metric ? float(kilowatt) : float(kilowatt * 1.341);
}

QString TemperatureName(bool metric)
{
    return metric ? QStringLiteral("°C") : QStringLiteral("°F");
}

QString PressureName(bool metric)
{
    return metric ? QStringLiteral("Pa") : QStringLiteral("ins.wg");
}

QString EnergyName(bool metric)
{
    return metric ? QStringLiteral("kW") : QStringLiteral("Hp");
}

QString Caption(const QString& name)
{
    return QStringLiteral("( ") + name + QStringLiteral(" )");
}

QString TemperatureText(double celsius, bool metric)
{
    // Two decimals: 21.5 °C in metric gives "21.50".
    return FormatFloat("%4.2f", Temperature(celsius, metric));
}

QString SetpointText(int celsius, bool metric)
{
    // Metric setpoints are shown as whole numbers without decimals.
    return metric ? QString::number(celsius) : FormatFloat("%4.2f", CelsiusToFahrenheit(celsius));
}

} // namespace Units
