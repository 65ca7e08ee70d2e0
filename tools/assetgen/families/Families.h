// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One function per picture family. main.cpp lists them; each adds its records
// to the sink.

#include <QColor>

class AssetSink;

void addRoomPictures(AssetSink& sink);    // room backgrounds, load overlays, sun, tint
void addDuctPictures(AssetSink& sink);    // both ducts with the slab and diffusers, fan frames
void addArrowPaths(AssetSink& sink);      // the arrow-path table
void addCloseupPictures(AssetSink& sink); // the diffuser close-up's nine pictures
void addLogo(AssetSink& sink);            // the main window's logo
void addCalibrationPictures(AssetSink& sink); // both walkthrough schematics and their targets
void addIntroFrames(AssetSink& sink);       // MovieTable: the intro's film frames
void addIntroClosingStage(AssetSink& sink); // MovieTable: the intro's background, logo, building, target

// The intro's wash over a room at `celsius`, as the simulator tints its rooms:
// warm above 22.5 °C, cool below, stronger the further off; transparent
// at 22.5 °C.
QColor introRoomTint(double celsius);
