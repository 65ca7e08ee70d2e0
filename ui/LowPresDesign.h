// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as designed: every control with its kind, its parent, its
// place in design pixels (800-pixel screen, relative to the parent), its text
// and its hint, in creation order. The window builds its controls from this
// table and finds them again by their names.
#pragma once

#include <span>

class QWidget;
class TDesignScale;

enum class TControlKind {
    SceneImage, // the layered image control of the scene
    SceneLabel, // borderless, right-aligned label over the scene
    EditLabel,  // a borderless edit used as a label, left-aligned
    Label,      // plain label
    Readout,    // read-only edit
    HiddenReadout, // a readout the user never sees
    GroupBox,
    Radio,
    SelectedRadio,
    TrackBar,   // at the simulation's start speed
    UpDown,     // up-down bound to the readout named before it, at the start setpoint
    SpinButton,
    Button,
    ToggleButton, // stays down when clicked, may be released
    LoadType,   // the heavy "H" / "C" toggle of an outer room
    Logo,       // the logo stored with the window, at its own size
    PausedSign, // says "Paused" while the simulation stands still
};

struct TControlDesign {
    const char* Name;
    TControlKind Kind;
    const char* Parent; // nullptr: the window
    int Left, Top, Width, Height;
    const char* Text;
    const char* Hint;
};

// The main window's controls.
std::span<const TControlDesign> LowPresDesign();

// Creates the controls of a design table as children of `form` (or of the
// control the row names as parent, which must come earlier in the table),
// each named, placed and set up as its kind is.
void CreateDesignedControls(QWidget* form, const TDesignScale& scale, std::span<const TControlDesign> design);
