// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as designed: every control with its kind, its parent, its
// place in design pixels (800-pixel screen, relative to the parent), its text
// and its hint, in creation order. The window builds its controls from this
// table and finds them again by their names.
#pragma once

#include <QString>
#include <QtGlobal>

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

// The letter of the load-type button of an outer room.
//: The load-type button of an outer room with a hot load (sun, people): one letter.
inline constexpr const char* HotLoadLetter = QT_TRANSLATE_NOOP("TLowPresFrm", "H");
//: The load-type button of an outer room with a cold load (a cold outer wall): one letter.
inline constexpr const char* ColdLoadLetter = QT_TRANSLATE_NOOP("TLowPresFrm", "C");

// The main window's controls.
std::span<const TControlDesign> LowPresDesign();

// Makes room for translated captions longer than the English ones: a caption
// grows over the free page beside it, then any caption still too long gets a
// smaller font. Call once the controls have their final fonts. English
// captions stay as designed.
void FitDesignedCaptions(QWidget* form, const TDesignScale& scale);

// A text or hint of the table as the window shows it, in the user's language.
QString DesignText(const char* text);

// Creates the controls of a design table as children of `form` (or of the
// control the row names as parent, which must come earlier in the table),
// each named, placed and set up as its kind is.
void CreateDesignedControls(QWidget* form, const TDesignScale& scale, std::span<const TControlDesign> design);
