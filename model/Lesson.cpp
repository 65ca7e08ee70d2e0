// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Lesson.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// Newline is not blank here. ParseLesson splits the text on it before any line reaches these
// helpers, and a trailing '\r' from a CRLF file is trimmed as a blank.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// Returns a view into the same buffer, so the result lives only as long as the text it was cut
// from.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The first token and the rest of the line after it.
std::string_view firstToken(std::string_view line, std::string_view& rest)
{
    // The token ends at the first blank, and `rest` is trimmed as well, so an all-blank remainder
    // comes back empty. `line` is taken by value, so a caller may pass the same view as both
    // arguments.
    line = trimmed(line);
    std::size_t end = 0;
    while (end < line.size() && !isBlank(line[end]))
        ++end;
    rest = trimmed(line.substr(end));
    return line.substr(0, end);
}

std::vector<std::string_view> tokenize(std::string_view line)
{
    std::vector<std::string_view> tokens;
    std::string_view rest = line;
    // Each call takes one token off `rest`. The loop stops at the first empty token, which happens
    // only once nothing but blanks is left. Example: ' 5  load 2 50 ' gives four tokens.
    for (auto token = firstToken(rest, rest); !token.empty(); token = firstToken(rest, rest))
        tokens.push_back(token);
    return tokens;
}

// from_chars takes no leading '+'; people write "+25" for a hot load.
std::string_view dropPlus(std::string_view text)
{
    // A single leading '+' is dropped only when something other than a sign follows it. '+25'
    // becomes '25', while '+', '++5' and '+-5' stay as they are and then fail to parse.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+')
        text.remove_prefix(1);
    return text;
}

std::string_view withoutComment(std::string_view line)
{
    // Everything from the first '#' on is cut, wherever it stands. The say command and the header
    // lines read the raw line instead, so their text keeps any '#'.
    if (const auto hash = line.find('#'); hash != std::string_view::npos)
        line = line.substr(0, hash);
    return line;
}

struct InputInfo {
    std::string_view name;
    TSessionInput::TKind kind;
    bool hasRoom;
    std::string_view usage; // argument names, for messages
};

// Maps each command word to its input kind, tells whether a room number comes before the value,
// and gives the argument names for the count message. LessonStepText searches this table by kind,
// so each TSessionInput kind needs a row here.
constexpr InputInfo inputTable[] = {
    {"load", TSessionInput::Load, true, "ROOM PERCENT"},
    {"setpoint", TSessionInput::Setpoint, true, "ROOM CELSIUS"},
    {"temp", TSessionInput::Temp, true, "ROOM CELSIUS"},
    {"supply", TSessionInput::Supply, false, "CELSIUS"},
    {"speed", TSessionInput::Speed, false, "S"},
};

// A word the window switches between: `system low|high`, `units metric|imperial`.
struct ChoiceInfo {
    std::string_view name;
    TLessonStep::TKind kind;
    std::string_view off, on; // Flag false, Flag true
};

// The order of the two words matters: `off` becomes Flag false and `on` becomes Flag true, and
// LessonStepText writes them back the same way.
constexpr ChoiceInfo choiceTable[] = {
    {"system", TLessonStep::System, "low", "high"},
    {"units", TLessonStep::Units, "imperial", "metric"},
};

const char* argumentsWord(std::size_t n)
{
    return n == 1 ? " argument (" : " arguments (";
}

bool parseInput(const InputInfo& info, const std::vector<std::string_view>& tokens, TLessonStep& step,
                std::string& what)
{
    step.Kind = TLessonStep::Input;
    step.Command.Kind = info.kind;

    // tokens[0] is the tick and tokens[1] the command word, so the arguments start at index 2.
    // parseLine only calls here with at least two tokens, so the subtraction cannot wrap. Example:
    // '5 load 2 50' has 4 tokens, so 2 are given and 2 wanted.
    const std::size_t wanted = info.hasRoom ? 2 : 1;
    const std::size_t given = tokens.size() - 2;
    if (given != wanted) {
        what = std::string(info.name) + " takes " + std::to_string(wanted) + argumentsWord(wanted)
             + std::string(info.usage) + "), got " + std::to_string(given);
        return false;
    }

    std::size_t next = 2;
    if (info.hasRoom) {
        const auto token = tokens[next++];
        if (!ParseWholeNumber(token, step.Command.Room)) {
            what = "room " + QuoteToken(token) + " is not a whole number";
            return false;
        }
        // Only the 0..3 range is checked here. Whether the window can play the input is left to
        // CheckLessonForWindow.
        if (step.Command.Room < 0 || step.Command.Room > 3) {
            what = "room " + std::to_string(step.Command.Room) + " is outside 0..3";
            return false;
        }
    }

    const auto token = tokens[next];
    if (step.Command.Kind == TSessionInput::Temp) {
        // On failure the token is parsed a second time, only to choose the message. Text that does
        // not parse to its end is not a number, 'inf' or 'nan' is not finite, and anything else is
        // out of range. Examples: '1e400' is beyond double range and '1e39' is beyond float range.
        if (!ParseRealNumber(token, step.Command.Celsius)) {
            double any = 0.0;
            const auto text = dropPlus(token);
            const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), any);
            const bool isNumber = ptr == text.data() + text.size()
                               && (ec == std::errc() || ec == std::errc::result_out_of_range);
            what = "temperature " + QuoteToken(token)
                 + (!isNumber                                     ? " is not a number"
                    : (ec == std::errc() && !std::isfinite(any)) ? " is not a finite number"
                                                                  : " is out of range");
            return false;
        }
    } else if (!ParseWholeNumber(token, step.Command.Value)) {
        // Load, Setpoint, Supply and Speed all store a whole number in Value, and only the wording
        // of the message differs between them.
        const char* name = step.Command.Kind == TSessionInput::Load    ? "percent "
                         : step.Command.Kind == TSessionInput::Speed   ? "speed "
                                                                      : "temperature ";
        what = name + QuoteToken(token) + " is not a whole number";
        return false;
    }
    return true;
}

bool parseChoice(const ChoiceInfo& info, const std::vector<std::string_view>& tokens, TLessonStep& step,
                 std::string& what)
{
    step.Kind = info.kind;
    const std::string usage = std::string(info.off) + "|" + std::string(info.on);
    // Example: '3 units metric' has three tokens and sets Flag to true, while '3 units' reports
    // that 0 arguments were given.
    if (tokens.size() != 3) {
        what = std::string(info.name) + " takes 1 argument (" + usage + "), got "
             + std::to_string(tokens.size() - 2);
        return false;
    }
    if (tokens[2] != info.off && tokens[2] != info.on) {
        what = std::string(info.name) + " " + QuoteToken(tokens[2]) + " is neither " + std::string(info.off)
             + " nor " + std::string(info.on);
        return false;
    }
    step.Flag = tokens[2] == info.on;
    return true;
}

// One line; a step is added to `steps`, a header line fills `lesson`.
bool parseLine(std::string_view line, int lineNumber, TLesson& lesson, std::vector<TLessonStep>& steps,
               std::string& what)
{
    std::string_view rest;
    // Header lines are recognised on the raw line, before the comment is cut, so a '#' stays part
    // of a title or description. A second title is refused, while each description line is
    // appended after a space.
    const auto head = firstToken(line, rest);
    if (head == "title" || head == "description") {
        std::string& field = head == "title" ? lesson.Title : lesson.Description;
        if (rest.empty()) {
            what = std::string(head) + " needs a text";
            return false;
        }
        if (head == "title" && !field.empty()) {
            what = "the lesson has a title already";
            return false;
        }
        if (!field.empty())
            field += ' ';
        field += rest;
        return true;
    }

    // A line that is blank or holds only a comment yields no tokens and is skipped without adding
    // a step.
    const auto tokens = tokenize(withoutComment(line));
    if (tokens.empty())
        return true;

    TLessonStep step;
    step.Line = lineNumber;
    if (!ParseWholeNumber(tokens[0], step.Tick)) {
        what = "tick " + QuoteToken(tokens[0]) + " is not a whole number";
        return false;
    }
    // Tick 0 and negative ticks are refused, so every stored step has a tick of 1 or more.
    if (step.Tick < 1) {
        what = "tick " + std::to_string(step.Tick) + " is below 1";
        return false;
    }
    if (tokens.size() < 2) {
        what = "missing command after the tick";
        return false;
    }

    const auto command = tokens[1];
    if (command == "say") {
        // The text runs to the end of the line, '#' included.
        std::string_view text;
        // `rest` is what follows the tick on the raw line. Dropping its first token, the word say,
        // leaves the caption already trimmed. A bare 'say' gives an empty text.
        firstToken(rest, text);
        step.Kind = TLessonStep::Say;
        step.Text = text;
        steps.push_back(std::move(step));
        return true;
    }
    if (command == "pause") {
        if (tokens.size() != 2) {
            what = "pause takes no argument, got " + std::to_string(tokens.size() - 2);
            return false;
        }
        step.Kind = TLessonStep::Pause;
        steps.push_back(std::move(step));
        return true;
    }
    // Commands are looked up in the input table first, then in the choice table. A step is stored
    // only if its parser succeeded, so a failed line adds nothing to `steps`.
    bool ok = false;
    if (const auto input = std::find_if(std::begin(inputTable), std::end(inputTable),
                                        [&](const InputInfo& c) { return c.name == command; });
        input != std::end(inputTable)) {
        ok = parseInput(*input, tokens, step, what);
    } else if (const auto choice = std::find_if(std::begin(choiceTable), std::end(choiceTable),
                                                [&](const ChoiceInfo& c) { return c.name == command; });
               choice != std::end(choiceTable)) {
        ok = parseChoice(*choice, tokens, step, what);
    } else {
        what = "unknown command " + QuoteToken(command)
             + " (expected load, setpoint, temp, supply, speed, say, pause, system or units)";
    }
    if (ok)
        steps.push_back(std::move(step));
    return ok;
}

// The shortest text that reads back as the same double, for a readable file.
std::string shortestReal(double value)
{
    // Tries 1 to 17 significant digits and stops at the first text that ParseRealNumber reads back
    // as the same double. Example: 21.5 needs three digits, because one digit gives '2e+01' and
    // two give a value other than 21.5. If no attempt reads back equal, the 17-digit text is
    // returned.
    char text[40];
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        double back = 0.0;
        if (ParseRealNumber(text, back) && back == value)
            break;
    }
    return text;
}

std::string windowProblem(const TSessionInput& in)
{
    // Returns an empty string when the window's controls can give the input, and otherwise a
    // message that says why not.
    switch (in.Kind) {
    case TSessionInput::Load:
        // Loads must be multiples of 25 within -100..100. So -25 passes this test and 30 fails it,
        // while -25 in room 1 then fails the cold-load test.
        if (in.Value < -100 || in.Value > 100 || in.Value % 25 != 0)
            return "load " + std::to_string(in.Value)
                 + " is not one the window can set (0, 25, 50, 75 or 100, negative for a cold load)";
        if (in.Value < 0 && in.Room != 0 && in.Room != 3)
            return "room " + std::to_string(in.Room)
                 + " cannot take a cold load in the window (only the outer rooms 0 and 3)";
        return {};
    case TSessionInput::Setpoint:
        if (in.Value < 15 || in.Value > 29)
            return "setpoint " + std::to_string(in.Value) + " is outside the window's 15..29";
        return {};
    case TSessionInput::Temp:
        // The range test is negated so that NaN also counts as outside.
        if (!(in.Celsius >= -20.0 && in.Celsius <= 50.0))
            return "room temperature " + shortestReal(in.Celsius) + " is outside the window's -20..50";
        return {};
    case TSessionInput::Supply:
        // Only the start-up button's two values pass; any other supply, even one between them, is
        // refused.
        if (in.Value != 26 && in.Value != 15)
            return "supply " + std::to_string(in.Value)
                 + " is not the start-up button's (26 starts the start-up, 15 ends it)";
        return {};
    case TSessionInput::Speed:
        if (in.Value < 0 || in.Value > 100)
            return "speed " + std::to_string(in.Value) + " is outside the window's 0..100";
        return {};
    }
    return {};
}

} // namespace

bool ParseWholeNumber(std::string_view text, int& value)
{
    // On any failure `value` is left unchanged. from_chars skips no leading blanks, leaves
    // trailing text unread and reports values beyond int range as an error, so '12a', ' 7' and
    // '99999999999' all fail.
    text = dropPlus(text);
    if (text.empty())
        return false;
    const char* end = text.data() + text.size();
    int parsed = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), end, parsed);
    if (ec != std::errc() || ptr != end)
        return false;
    value = parsed;
    return true;
}

bool ParseRealNumber(std::string_view text, double& value)
{
    // Follows the same rules as ParseWholeNumber, but for a double in general notation, so '2.5e1'
    // is accepted as 25.
    text = dropPlus(text);
    if (text.empty())
        return false;
    const char* end = text.data() + text.size();
    double parsed = 0.0;
    const auto [ptr, ec] = std::from_chars(text.data(), end, parsed, std::chars_format::general);
    // Infinity, NaN and values beyond float range would poison the 32-bit state.
    if (ec != std::errc() || ptr != end || !std::isfinite(parsed) || std::fabs(parsed) > FLT_MAX)
        return false;
    value = parsed;
    return true;
}

std::string QuoteToken(std::string_view token)
{
    constexpr std::size_t maxShown = 40;
    std::string out = "'";
    // Each byte is compared as unsigned, so bytes 0x80 and above pass through unchanged, while
    // control bytes and 0x7f become '?'. Example: a 45-byte token shows its first 40 bytes
    // followed by '...'.
    for (std::size_t i = 0; i < token.size() && i < maxShown; ++i) {
        const auto c = static_cast<unsigned char>(token[i]);
        out += (c < 0x20 || c == 0x7f) ? '?' : static_cast<char>(c);
    }
    if (token.size() > maxShown)
        out += "...";
    out += '\'';
    return out;
}

bool ParseLesson(std::string_view text, TLesson& lesson, TLessonError& error)
{
    // `lesson` is cleared first and filled from `parsed` only at the end, so on any failure the
    // caller gets an empty lesson.
    lesson = TLesson();
    TLesson parsed;
    int lineNumber = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // A line runs to the next '\n' or to the end of the text. A text that ends in '\n' stops
        // there without an extra empty line.
        const std::size_t eol = text.find('\n', pos);
        const std::size_t len = (eol == std::string_view::npos ? text.size() : eol) - pos;
        ++lineNumber;
        std::string what;
        if (!parseLine(text.substr(pos, len), lineNumber, parsed, parsed.Steps, what)) {
            error.Line = lineNumber;
            error.What = std::move(what);
            return false;
        }
        if (eol == std::string_view::npos)
            break;
        pos = eol + 1;
    }
    // A stable sort keeps file order among steps with the same tick. LastTick relies on the last
    // step carrying the highest tick.
    std::stable_sort(parsed.Steps.begin(), parsed.Steps.end(),
                     [](const TLessonStep& a, const TLessonStep& b) { return a.Tick < b.Tick; });
    lesson = std::move(parsed);
    return true;
}

bool CheckLessonForWindow(const TLesson& lesson, int maxTick, TLessonError& error)
{
    if (lesson.Steps.empty()) {
        error = {1, "the lesson has no timed lines"};
        return false;
    }
    // Reported in file order, so the first bad line is named.
    const TLessonStep* bad = nullptr;
    std::string what;
    // Steps are in tick order, not file order, so the loop keeps the problem with the lowest file
    // line rather than the first one met. A tick beyond `maxTick` is reported instead of any input
    // problem on the same step.
    for (const TLessonStep& step : lesson.Steps) {
        std::string problem;
        if (step.Tick > maxTick)
            problem = "tick " + std::to_string(step.Tick) + " is beyond the " + std::to_string(maxTick)
                    + " ticks the window keeps";
        else if (step.Kind == TLessonStep::Input)
            problem = windowProblem(step.Command);
        if (!problem.empty() && (!bad || step.Line < bad->Line)) {
            bad = &step;
            what = std::move(problem);
        }
    }
    if (bad) {
        error = {bad->Line, std::move(what)};
        return false;
    }
    return true;
}

std::string LessonStepText(const TLessonStep& step)
{
    std::string line = std::to_string(step.Tick) + ' ';
    switch (step.Kind) {
    case TLessonStep::Input: {
        const TSessionInput& in = step.Command;
        // The input table has a row for every input kind, so this search always finds one.
        const auto info = std::find_if(std::begin(inputTable), std::end(inputTable),
                                       [&](const InputInfo& c) { return c.kind == in.Kind; });
        line += info->name;
        if (info->hasRoom)
            line += ' ' + std::to_string(in.Room);
        // Temperatures are written with shortestReal so that parsing the line gives back the same
        // double.
        if (in.Kind == TSessionInput::Temp) {
            line += ' ' + shortestReal(in.Celsius);
        } else {
            line += ' ' + std::to_string(in.Value);
        }
        break;
    }
    case TLessonStep::Say:
        line += "say";
        // An empty caption is written as a bare 'say', which parses back to an empty text.
        if (!step.Text.empty())
            line += ' ' + step.Text;
        break;
    case TLessonStep::Pause:
        line += "pause";
        break;
    case TLessonStep::System:
    case TLessonStep::Units: {
        const auto info = std::find_if(std::begin(choiceTable), std::end(choiceTable),
                                       [&](const ChoiceInfo& c) { return c.kind == step.Kind; });
        line += std::string(info->name) + ' ' + std::string(step.Flag ? info->on : info->off);
        break;
    }
    }
    return line;
}
