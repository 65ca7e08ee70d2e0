// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/sim/SimScript.h"


#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>

namespace sim {

namespace {

bool isBlank(char c)
{
    // Newline is not treated as blank because parseScript already splits lines on it; '\r' is, so
    // CRLF lines parse like LF lines.
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// Splits on runs of blanks; leading, trailing or repeated blanks never produce empty tokens.
std::vector<std::string_view> tokenize(std::string_view line)
{
    std::vector<std::string_view> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i]))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !isBlank(line[i]))
            ++i;
        if (i > start)
            tokens.push_back(line.substr(start, i - start));
    }
    return tokens;
}

// from_chars takes no leading '+'; people write "+25" for a hot load.
std::string_view dropPlus(std::string_view text)
{
    // Only a single '+' followed by something other than a sign is dropped: "+25" becomes "25",
    // while "+", "+-5" and "++5" are kept and then fail to parse.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+')
        text.remove_prefix(1);
    return text;
}

struct CommandInfo
{
    std::string_view name;
    TSessionInput::TKind kind;
    bool hasRoom;
    std::string_view usage; // argument names, for messages
};

// Looked up by exact, case-sensitive name; hasRoom decides whether a ROOM argument comes before
// the value.
constexpr CommandInfo commandTable[] = {
    {"load", TSessionInput::Load, true, "ROOM PERCENT"},
    {"setpoint", TSessionInput::Setpoint, true, "ROOM CELSIUS"},
    {"temp", TSessionInput::Temp, true, "ROOM CELSIUS"},
    {"supply", TSessionInput::Supply, false, "CELSIUS"},
    {"speed", TSessionInput::Speed, false, "S"},
};

// Parses one line into at most one command appended to out; blank and comment-only lines add
// nothing and succeed. On failure what holds the message and out is unchanged.
bool parseLine(std::string_view line, int lineNumber, std::vector<Command> &out, std::string &what)
{
    // Everything from the first '#' is cut before tokenizing, so "5 load 1 20 # hot" keeps four
    // tokens.
    if (const auto hash = line.find('#'); hash != std::string_view::npos)
        line = line.substr(0, hash);
    const auto tokens = tokenize(line);
    if (tokens.empty())
        return true;

    Command command;
    command.line = lineNumber;
    if (!parseInt(tokens[0], command.tick)) {
        what = "tick " + quoted(tokens[0]) + " is not a whole number";
        return false;
    }
    if (command.tick < 1) {
        what = "tick " + std::to_string(command.tick) + " is below 1";
        return false;
    }
    if (tokens.size() < 2) {
        what = "missing command after the tick";
        return false;
    }

    const auto info = std::find_if(std::begin(commandTable), std::end(commandTable),
                                   [&](const CommandInfo &c) { return c.name == tokens[1]; });
    if (info == std::end(commandTable)) {
        what = "unknown command " + quoted(tokens[1])
             + " (expected load, setpoint, temp, supply or speed)";
        return false;
    }
    command.input.Kind = info->kind;

    const std::size_t wanted = info->hasRoom ? 2 : 1;
    // For "3 load 1", given is 1 and wanted is 2, producing "load takes 2 arguments (ROOM
    // PERCENT), got 1".
    const std::size_t given = tokens.size() - 2;
    if (given != wanted) {
        what = std::string(info->name) + " takes " + std::to_string(wanted)
             + (wanted == 1 ? " argument (" : " arguments (") + std::string(info->usage)
             + "), got " + std::to_string(given);
        return false;
    }

    std::size_t next = 2;
    if (info->hasRoom) {
        const auto token = tokens[next++];
        if (!parseInt(token, command.input.Room)) {
            what = "room " + quoted(token) + " is not a whole number";
            return false;
        }
        if (command.input.Room < 0 || command.input.Room > 3) {
            what = "room " + std::to_string(command.input.Room) + " is outside 0..3";
            return false;
        }
    }

    // The count check above guarantees this token exists.
    const auto token = tokens[next];
    if (command.input.Kind == TSessionInput::Temp) {
        // On failure the token is parsed again only to choose the message: "abc" is not a number,
        // "1e999" overflows and is out of range, "inf" parses but is not finite, and "1e39" parses
        // as finite but exceeds FLT_MAX, so it is out of range too.
        if (!parseReal(token, command.input.Celsius)) {
            double any = 0.0;
            const auto text = dropPlus(token);
            const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), any);
            const bool isNumber = ptr == text.data() + text.size()
                               && (ec == std::errc() || ec == std::errc::result_out_of_range);
            what = "temperature " + quoted(token)
                 + (!isNumber                                     ? " is not a number"
                    : (ec == std::errc() && !std::isfinite(any)) ? " is not a finite number"
                                                                  : " is out of range");
            return false;
        }
    } else if (!parseInt(token, command.input.Value)) {
        const char *name = command.input.Kind == TSessionInput::Load    ? "percent "
                         : command.input.Kind == TSessionInput::Speed   ? "speed "
                                                                : "temperature ";
        what = name + quoted(token) + " is not a whole number";
        return false;
    }

    out.push_back(command);
    return true;
}

} // namespace

// value is untouched on failure; overflow such as "99999999999" and trailing text such as "12abc"
// both fail.
bool parseInt(std::string_view text, int &value)
{
    text = dropPlus(text);
    if (text.empty())
        return false;
    const char *end = text.data() + text.size();
    int parsed = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), end, parsed);
    if (ec != std::errc() || ptr != end)
        return false;
    value = parsed;
    return true;
}

// Accepts decimal and exponent forms; the general format does not accept hexadecimal floats.
bool parseReal(std::string_view text, double &value)
{
    text = dropPlus(text);
    if (text.empty())
        return false;
    const char *end = text.data() + text.size();
    double parsed = 0.0;
    const auto [ptr, ec] = std::from_chars(text.data(), end, parsed, std::chars_format::general);
    // Infinity, NaN and values beyond float range would poison the 32-bit state.
    if (ec != std::errc() || ptr != end || !std::isfinite(parsed)
        || std::fabs(parsed) > FLT_MAX)
        return false;
    value = parsed;
    return true;
}

std::string quoted(std::string_view token)
{
    // Bytes 0x80 and up are copied as they are; only ASCII control characters become '?'. A
    // 50-character token shows its first 40 followed by "...".
    constexpr std::size_t maxShown = 40;
    std::string out = "'";
    for (std::size_t i = 0; i < token.size() && i < maxShown; ++i) {
        const auto c = static_cast<unsigned char>(token[i]);
        out += (c < 0x20 || c == 0x7f) ? '?' : static_cast<char>(c);
    }
    if (token.size() > maxShown)
        out += "...";
    out += '\'';
    return out;
}

// Line numbers count from 1 and are stored on each command; a text ending in a newline ends the
// loop without an extra empty line.
bool parseScript(std::string_view text, std::vector<Command> &commands, ScriptError &error)
{
    // Cleared first and filled only at the end, so any failure leaves it empty.
    commands.clear();
    std::vector<Command> parsed;
    int lineNumber = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t eol = text.find('\n', pos);
        const std::size_t len = (eol == std::string_view::npos ? text.size() : eol) - pos;
        ++lineNumber;
        std::string what;
        if (!parseLine(text.substr(pos, len), lineNumber, parsed, what)) {
            error.line = lineNumber;
            error.what = std::move(what);
            return false;
        }
        if (eol == std::string_view::npos)
            break;
        pos = eol + 1;
    }
    // stable_sort keeps file order among the commands of one tick, which is the order in which
    // they are applied.
    std::stable_sort(parsed.begin(), parsed.end(),
                     [](const Command &a, const Command &b) { return a.tick < b.tick; });
    commands = std::move(parsed);
    return true;
}

} // namespace sim
