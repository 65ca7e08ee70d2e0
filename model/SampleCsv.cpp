// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/SampleCsv.h"

#include <cstdio>

namespace {

void AppendReal(std::string& out, float value)
{
    // %.9g lets a 32-bit value round-trip exactly.
    char buf[32];
    // The comma is written before the number, so each call adds one column after the tick and
    // system name. snprintf returns the length it wrote, which is then appended.
    const int n = std::snprintf(buf, sizeof buf, ",%.9g", static_cast<double>(value));
    out.append(buf, static_cast<std::size_t>(n));
}

} // namespace

const char* SampleCsvHeader()
{
    return "tick,system,supply_c,fan_rpm,duct_pa,energy_kw,"
           "temp0,temp1,temp2,temp3,disc0,disc1,disc2,disc3,"
           "heat0,heat1,heat2,heat3,rate0,rate1,rate2,rate3\n";
}

void AppendSampleCsvRow(std::string& out, long long tick, const char* system,
                        const TSystemReadings& values)
{
    out += std::to_string(tick);
    out += ',';
    out += system;
    AppendReal(out, values.supply);
    AppendReal(out, values.fan);
    AppendReal(out, values.duct);
    AppendReal(out, values.energy);
    // Columns follow the header's order: the four plant values, then four temperatures, four disc
    // openings, four heating flags as 1 or 0, and four heat rates.
    for (float v : values.temp)
        AppendReal(out, v);
    for (float v : values.disc)
        AppendReal(out, v);
    for (bool h : values.heat)
        out += h ? ",1" : ",0";
    for (float v : values.rate)
        AppendReal(out, v);
    out += '\n';
}
