// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every colour the generated pictures use, and the page colour the main
// window shows around them. A projector-friendly variant of the artwork is a
// change in this file only.

namespace Palette {

// 0xAARRGGBB, the layout of Qt's QRgb.
using Rgb = unsigned int;

// Base colours of the art direction.
constexpr Rgb Page = 0xFFECE9E4;          // ceiling void and the page around the scene
constexpr Rgb Structure = 0xFF8E939A;     // walls, slabs, cut structure
constexpr Rgb Floor = 0xFFB9A88C;
constexpr Rgb DuctBody = 0xFFBCC6CF;
constexpr Rgb DuctJoint = 0xFF7E8B97;
constexpr Rgb DuctHighlight = 0xFFE6ECF2;
constexpr Rgb Diffuser = 0xFFD9DDE2;
constexpr Rgb Disc = 0xFF56616D;          // control disc, actuators, dark equipment
constexpr Rgb Warm = 0xFFE8452C;          // warm tint, hot loads
constexpr Rgb WarmLight = 0xFFF47A3C;
constexpr Rgb Cool = 0xFF2E7FE0;          // cool tint, cold loads
constexpr Rgb CoolLight = 0xFF62AAF5;
constexpr Rgb Sun = 0xFFFFD94A;
constexpr Rgb Target = 0xFFE0201B;        // calibration targets
constexpr Rgb Highlighted = 0xFFFFC928;
constexpr Rgb Text = 0xFF1E1E1E;
constexpr Rgb Go = 0xFF2E9E4A;            // the intro's "click to start" target
constexpr Rgb GoLight = 0xFF55BE6E;

// Shades derived from the base colours (kept here so they change together).
constexpr Rgb RoomWall = 0xFFF7F5F1;      // far wall seen inside a room, a lighter page
constexpr Rgb CeilingBoard = 0xFFDAD7D0;  // suspended ceiling, a darker page
constexpr Rgb Glass = 0xFFCFE4F8;         // window glazing, a pale cool light
constexpr Rgb Frost = 0xFFE4F1FD;
constexpr Rgb LabelPlate = 0xFF4C5661;    // plates under white pressure figures, a darker disc
constexpr Rgb Furniture = 0xFFA79F93;     // desks, between floor and structure
constexpr Rgb WindowFrame = 0xFFE9EDF1;   // frames and sills, near the duct highlight
constexpr Rgb CloseupMatte = 0xFFF0F0F0;  // window colour the close-up pictures sit on

} // namespace Palette
