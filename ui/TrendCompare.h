// SPDX-License-Identifier: GPL-3.0-or-later
// The two systems side by side over one stretch of the recorded history:
// the energy each used on average and what the low-pressure system saves.
#pragma once

#include <optional>

class TTrendRecorder;

struct TSystemComparison {
    int Samples = 0;         // ticks in the stretch; each counts once
    double From = 0;         // time of the first of them
    double To = 0;           // time of the last
    double Energy[2] = {};   // mean energy consumption in kW, by TTrendRecorder::TSystem
    // (high - low) / high in percent; negative when the low-pressure system
    // used more. None without samples or when the high-pressure system used
    // no energy at all.
    std::optional<double> SavingPercent;
};

// Over the ticks recorded at `from` <= time <= `to`.
TSystemComparison CompareSystems(const TTrendRecorder& recorder, double from, double to);
