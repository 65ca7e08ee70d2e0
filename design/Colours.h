// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Colours that carry a meaning in the windows. Each is named for what it
// says, so a different look changes them here and nowhere else.

#include "design/Palette.h"

namespace Colours {

using Rgb = Palette::Rgb;

// A room whose heat is on: its temperature readout.
constexpr Rgb Heating = 0xFFFF0000;
constexpr Rgb NotHeating = 0xFF000000;
// The plant's supply air during a warm-up (26 °C), and the start-up button
// while it runs; back to normal (15 °C) and the button released.
constexpr Rgb WarmUpSupply = 0xFFFF0000;
constexpr Rgb NormalSupply = 0xFF0000FF;
// A room's load type on its toggle: "H" hot, "C" cold.
constexpr Rgb HotLoad = 0xFFFF0000;
constexpr Rgb ColdLoad = 0xFF0000FF;
// The walkthroughs: the red squares to click and the action they ask for.
constexpr Rgb Target = Palette::Target;
constexpr Rgb TargetHighlight = Palette::Highlighted;
constexpr Rgb Action = 0xFFFF0000;
// Text drawn over the scene (pressure figures).
constexpr Rgb SceneText = 0xFFFFFFFF;
// The sign that says the simulation is paused, and its text.
constexpr Rgb PausedSign = Palette::Highlighted;
constexpr Rgb PausedText = Palette::Text;
// Where the scene shows no picture.
constexpr Rgb ScenePage = Palette::Page;

} // namespace Colours
