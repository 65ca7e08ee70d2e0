// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV rows corvair-sim prints and the Trends window exports: one row per
// system and tick, every real written so that the 32-bit value reads back
// exactly.
#pragma once

#include "model/SimulationSession.h"

#include <string>

// The header line, ending in '\n'.
const char* SampleCsvHeader();
// Appends one row, ending in '\n'.
void AppendSampleCsvRow(std::string& out, long long tick, const char* system,
                        const TSystemReadings& values);
