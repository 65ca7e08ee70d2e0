// SPDX-License-Identifier: GPL-3.0-or-later
// corvair-sim scripts and the window's lessons (one format): any text either
// parses or names its first bad line; a parsed lesson writes back line by line
// to the same steps, the window's check names a line of the file or passes,
// and the inputs run on both models and print rows of numbers.
#include "model/Lesson.h"
#include "model/SampleCsv.h"
#include "model/SimulationSession.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

void checkMessage(const TLessonError& error, int lines)
{
    check(error.Line >= 1 && error.Line <= lines && !error.What.empty());
    // The message quotes user text without control characters.
    for (const char c : error.What)
        check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f);
}

bool sameStep(const TLessonStep& a, const TLessonStep& b)
{
    return a.Kind == b.Kind && a.Tick == b.Tick && a.Text == b.Text && a.Flag == b.Flag
        && (a.Kind != TLessonStep::Input
            || (a.Command.Kind == b.Command.Kind && a.Command.Room == b.Command.Room && a.Command.Value == b.Command.Value
                && a.Command.Celsius == b.Command.Celsius));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    int lines = 1;
    for (const char c : text)
        lines += c == '\n';
    TLesson lesson;
    TLessonError error;
    if (!ParseLesson(text, lesson, error)) {
        check(lesson.Steps.empty() && lesson.Title.empty());
        checkMessage(error, lines);
        return 0;
    }
    const auto& steps = lesson.Steps;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const TLessonStep& s = steps[i];
        check(s.Tick >= 1 && s.Line >= 1 && s.Line <= lines);
        check(i == 0 || steps[i - 1].Tick <= s.Tick);
        check(s.Command.Room >= 0 && s.Command.Room <= 3);
        check(std::isfinite(s.Command.Celsius));
        // What Record Lesson writes reads back as the same step.
        const std::string line = LessonStepText(s);
        check(line.find('\n') == std::string::npos);
        TLesson back;
        TLessonError backError;
        check(ParseLesson(line, back, backError) && back.Steps.size() == 1 && sameStep(back.Steps[0], s));
    }
    TLessonError windowError;
    if (!CheckLessonForWindow(lesson, 28800, windowError))
        checkMessage(windowError, lines);

    // Run the inputs as corvair-sim does, tick by tick. The number of model
    // sub-steps is the script's own business (25 x speed + 1 per tick); a
    // fuzzed speed is held small so that each input stays quick.
    TSimulationSession session(1);
    std::string csv;
    std::size_t next = 0;
    int ticksRun = 0;
    while (next < steps.size() && ticksRun < 8) {
        const int tick = steps[next].Tick;
        for (; next < steps.size() && steps[next].Tick == tick; ++next)
            if (steps[next].Kind == TLessonStep::Input)
                session.Apply(steps[next].Command);
        if (session.LowModel().SimulationSpeed > 2)
            session.SetSimulationSpeed(2);
        session.Tick();
        csv.clear();
        for (const auto system : {TSimulationSession::Low, TSimulationSession::High})
            AppendSampleCsvRow(csv, tick, TSimulationSession::SystemName(system), session.Sample(system).Values);
        check(!csv.empty() && csv.back() == '\n');
        ++ticksRun;
    }
    return 0;
}
