// SPDX-License-Identifier: GPL-3.0-or-later
// Lessons and scripts: timed inputs of the building, one per line, as
// corvair-sim runs them and the window plays them.
//
//   title TEXT               the lesson's name (once)
//   description TEXT         what it shows; several lines join with a space
//   TICK load ROOM PERCENT   TICK setpoint ROOM CELSIUS   TICK temp ROOM CELSIUS (real)
//   TICK supply CELSIUS      TICK speed S
//   TICK say TEXT            a caption from that tick on (no text: none)
//   TICK pause               the simulation waits there for the user
//   TICK system low|high     the system the window shows
//   TICK units metric|imperial
//
// '#' starts a comment, except in a text, which runs to the end of its line.
// Blank lines are skipped. ROOM is 0..3, TICK is 1 or more; lines may come in
// any tick order and keep their file order within a tick. A script is a lesson
// with inputs only.
#pragma once

#include "model/SimulationSession.h"

#include <string>
#include <string_view>
#include <vector>

// One timed line of a lesson.
struct TLessonStep {
    enum TKind { Input, Say, Pause, System, Units };
    TKind Kind = Input;
    int Tick = 0;
    int Line = 0;         // 1-based line in the file
    TSessionInput Command; // Input: what goes to both systems
    std::string Text;     // Say
    bool Flag = false;    // System: high pressure; Units: metric
};

struct TLesson {
    std::string Title;
    std::string Description;
    std::vector<TLessonStep> Steps; // ordered by tick, file order within a tick

    // The tick of the last step; 0 without steps.
    int LastTick() const { return Steps.empty() ? 0 : Steps.back().Tick; }
};

struct TLessonError {
    int Line = 0;
    std::string What;
};

// Parses a whole lesson or script. On failure `error` names the first bad
// line and `lesson` is left empty.
bool ParseLesson(std::string_view text, TLesson& lesson, TLessonError& error);

// What the window can play: the inputs its controls can give (loads in steps
// of 25, cold loads in the outer rooms only, setpoints 15..29, the start-up
// button's 26 and 15, speeds 0..100, room temperatures -20..50) within the
// Trends history of `maxTick` ticks. On failure `error` names the first line
// the window cannot play.
bool CheckLessonForWindow(const TLesson& lesson, int maxTick, TLessonError& error);

// A step as one line of a lesson file (without the line end); parsing the
// line gives the step back.
std::string LessonStepText(const TLessonStep& step);

// Whole-number parsing shared with corvair-sim's options: optional sign,
// digits, nothing else, within int range.
bool ParseWholeNumber(std::string_view text, int& value);
// A finite real that fits the model's 32-bit state.
bool ParseRealNumber(std::string_view text, double& value);

// Quotes a user-supplied token for a one-line message: control characters
// become '?', very long tokens are shortened.
std::string QuoteToken(std::string_view token);
