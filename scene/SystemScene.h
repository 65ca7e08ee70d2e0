// SPDX-License-Identifier: GPL-3.0-or-later
// The system simulator's scene, built from the design's geometry: the four
// rooms, the two ducts with their fans, the air-flow arrows read from the
// arrow-path table, and the pressure figures. The layers belong to the image
// control's layer collection; this only builds them, in drawing order.
#pragma once

#include <vector>

class TAirFlowLayer;
class TDuctLayer;
class TEasyTable;
class TLayerCollection;
class TRoomLayer;
class TTextLayer;

struct TSystemScene {
    std::vector<TRoomLayer*> Rooms; // room index order: left, centre-left, centre-right, right
    TDuctLayer* LowPresDuct = nullptr;
    TDuctLayer* HighPresDuct = nullptr; // hidden: the low-pressure system is shown first
};

// The rooms, then the low- and the high-pressure duct.
TSystemScene BuildSystemScene(TLayerCollection* layers, float scale, TEasyTable* images);

// Reads the arrow-path table (ordered by path number) into one air-flow layer
// per path, in table order, and gives each room its two paths. Replaces the
// layers of `flows` only when the table has records; says so when it is
// empty. Records with a path number outside 0..11 and 20..23 are skipped.
// The table is left open or closed as it was found.
void ReadArrowPaths(TEasyTable* paths, TLayerCollection* layers, float scale,
                    const std::vector<TRoomLayer*>& rooms, std::vector<TAirFlowLayer*>& flows);

// The pressure figures of one system in one set of units, over the whole
// scene (width x height, the image control's size).
TTextLayer* CreatePressureLabels(TLayerCollection* layers, int width, int height, bool highPressure,
                                 bool metric);
