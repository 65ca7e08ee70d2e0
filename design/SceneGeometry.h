// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where things sit in the main scene, in design pixels of the 724 x 380 scene
// image (800-pixel basis). The window's readouts and setpoint boxes lie over the
// scene; the duct, the necks and the diffusers are placed in the gaps they leave.
// The asset generator draws the pictures and the arrow paths from these numbers
// and the main window places the layers by them.

#include <array>

namespace Scene {

constexpr int Width = 724;
constexpr int Height = 380;

// Rooms: pictures 162 wide from y 212 to the bottom of the scene.
constexpr int RoomTop = 212;
constexpr int RoomWidth = 162;
constexpr int RoomHeight = Height - RoomTop; // 168

// Inside a room picture (room-relative y).
constexpr int CeilingBoard = 3;   // suspended ceiling board at the top
constexpr int FloorTop = 150;     // walking surface
constexpr int FloorFinish = 4;    // floor finish above the cut slab
constexpr int OuterWall = 9;      // outer wall thickness
constexpr int Partition = 3;      // half a partition, drawn in each of the two rooms
constexpr int WindowTop = 34;     // window opening in an outer wall
constexpr int WindowBottom = 104;

// The rooms, in room-index order: 0 left, 1 centre-left, 2 centre-right, 3 right.
constexpr int RoomCount = 4;

struct Room {
    const char* name;   // prefix of the room's pictures
    int x;              // scene x of the room picture
    bool outer;         // an outer room: cold loads and sun
    bool windowLeft;    // the outer wall (with its window) is on the left
    int diffuserX;      // scene x of the diffuser's centre
    const char* caption; // the room as the windows name it
};

// Necks run between the readout label, the setpoint boxes and the diffuser click
// spots: left 165..201, centre-left <= 335, centre-right <= 484, right <= 633.
constexpr std::array<Room, RoomCount> Rooms{{
    {"Left", 74, true, true, 176, "Left Room"},
    {"Mid1", 236, false, false, 320, "Centre: Left"},
    {"Mid2", 398, false, false, 474, "Centre: Right"},
    {"Right", 560, true, false, 624, "Right Room"},
}};

// Structure slab over the rooms, between the ceiling void and the rooms.
constexpr int SlabTop = 205;
constexpr int BuildingLeft = 74;
constexpr int BuildingRight = 722;

// Diffusers hang below the slab, over the top of the room pictures.
constexpr int NeckHalf = 7;
constexpr int DiffuserHalf = 22;
constexpr int DiffuserBottom = 221;

// Low-pressure system: a large rectangular duct under the readouts and clear of the
// animation-speed bar (which ends at y 138).
constexpr const char* LowDuctName = "LowPres"; // prefix of its pictures
constexpr int LowFanX = 70, LowFanY = 117; // fan frame origin
constexpr int LowDuctX = 45, LowDuctY = 26; // duct picture origin
constexpr int LowDuctTop = 139, LowDuctBottom = 177;
constexpr int LowDuctStart = 137, LowDuctEnd = 648;
constexpr int LowArrowLane = 166; // arrow centres, below the pressure plates

// High-pressure system: a small round duct with VAV boxes below it.
constexpr const char* HighDuctName = "HighPres";
constexpr int HighFanX = 25, HighFanY = 91;
constexpr int HighDuctX = 0, HighDuctY = 0;
constexpr int HighDuctTop = 139, HighDuctBottom = 153;
constexpr int HighDuctStart = 110, HighDuctEnd = 664;
constexpr int HighArrowLane = 146;
constexpr int BoxTop = 157, BoxBottom = 178;

constexpr int FanSize = 60;

// Pressure figures are drawn in white 8-point text at these anchors (top-left).
// A darker plate under each keeps the figures readable; it starts 3 px left of and
// 2 px above the anchor and is 16 px tall.
struct Label {
    int x, y;
    int plateWidth;
};
constexpr std::array<Label, 4> LowPressureLabels{{{200, 147, 36}, {440, 147, 36}, {490, 147, 36}, {600, 147, 36}}};
constexpr Label HighPressureLabel{365, 159, 74};
constexpr int PlateHeight = 16;

// Arrow paths: the table stores each point relative to the origin of its path
// number; a room's paths are stored relative to the room.
struct Origin {
    int x, y;
};
constexpr int PathNumbers = 24;
constexpr std::array<Origin, PathNumbers> PathOrigins{{
    {40, 22}, {40, 22}, {40, 22}, {33, 22},               // 0..3: low-pressure duct
    {74, 212}, {74, 212}, {236, 212}, {236, 212},         // 4..11: two per room
    {398, 212}, {398, 212}, {560, 212}, {560, 212},
    {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, // 12..19: not used
    {5, 0}, {8, 0}, {12, 0}, {15, 0},                     // 20..23: high-pressure duct
}};
// The names of each room's two paths, to its left and to its right.
constexpr std::array<std::array<const char*, 2>, RoomCount> RoomPathNames{{
    {"LeftL", "LeftR"}, {"Mid1L", "Mid1R"}, {"mid2L", "mid2R"}, {"RightL", "RightR"},
}};

} // namespace Scene
