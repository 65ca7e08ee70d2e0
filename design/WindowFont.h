// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The windows' fonts. Designed as a 13-pixel sans serif; Liberation Sans is
// the metric twin of the face the windows were drawn with, the others stand
// in where it is missing.

#include <array>

namespace WindowFont {

constexpr std::array<const char*, 3> Families = {"Liberation Sans", "Arial", "DejaVu Sans"};
constexpr int PixelSize = 13;

// The heavy "H" / "C" of the load-type toggles: a black face, 20 pixels, bold.
constexpr const char* LoadTypeFamily = "DejaVu Sans";
constexpr int LoadTypePixelSize = 20;

} // namespace WindowFont
