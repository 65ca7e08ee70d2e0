// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The scene geometry of the design, with the picture rectangles the
// generator cuts its drawings to.

#include "design/SceneGeometry.h"

#include <QRect>

namespace Scene {

// The duct pictures reach down to the diffusers.
constexpr QRect LowDuctPicture(LowDuctX, LowDuctY, Width - LowDuctX, DiffuserBottom + 3 - LowDuctY);
constexpr QRect HighDuctPicture(HighDuctX, HighDuctY, Width - HighDuctX, DiffuserBottom + 3 - HighDuctY);

} // namespace Scene
