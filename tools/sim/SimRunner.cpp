// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/sim/SimRunner.h"

#include "model/SampleCsv.h"

#include <cerrno>
#include <cstring>
#include <memory>

namespace sim {

namespace {

// Accepts "--name VALUE" and "--name=VALUE".
bool takeValue(const std::vector<std::string> &args, std::size_t &i, const std::string &name,
               std::string &value, std::string &error)
{
    // The "--name=VALUE" form needs an '=' right after the name; "--ticks=" therefore yields an
    // empty value.
    const std::string &arg = args[i];
    if (arg.size() > name.size() && arg.compare(0, name.size(), name) == 0 && arg[name.size()] == '=') {
        value = arg.substr(name.size() + 1);
        return true;
    }
    // Otherwise the value is the next argument, and i moves past it so the caller's loop does not
    // read it as an option; a final "--ticks" with nothing after fails.
    if (i + 1 >= args.size()) {
        error = "option " + name + " needs a value";
        return false;
    }
    value = args[++i];
    return true;
}

bool matches(const std::string &arg, const std::string &name)
{
    // Exact name, or name followed by '=', so "--tickset" is not taken for --ticks and falls
    // through to the unknown-option error.
    return arg == name || (arg.size() > name.size() && arg.compare(0, name.size(), name) == 0
                           && arg[name.size()] == '=');
}

// Parses a count and rejects negatives; 0 is allowed, so --ticks 0 writes only the header.
bool countOption(const std::string &name, const std::string &value, int &out, std::string &error)
{
    if (!ParseWholeNumber(value, out)) {
        error = "option " + name + ": " + QuoteToken(value) + " is not a whole number";
        return false;
    }
    if (out < 0) {
        error = "option " + name + " must be 0 or more, got " + std::to_string(out);
        return false;
    }
    return true;
}

} // namespace

bool parseOptions(const std::vector<std::string> &args, Options &options, std::string &error)
{
    // Options are built in a local copy and assigned only on success, so a failed parse leaves the
    // caller's options unchanged.
    Options parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        std::string value;
        if (arg == "--help") {
            parsed.help = true;
        } else if (arg == "--version") {
            parsed.version = true;
        } else if (matches(arg, "--ticks")) {
            if (!takeValue(args, i, "--ticks", value, error) || !countOption("--ticks", value, parsed.ticks, error))
                return false;
        } else if (matches(arg, "--speed")) {
            if (!takeValue(args, i, "--speed", value, error) || !countOption("--speed", value, parsed.speed, error))
                return false;
        } else if (matches(arg, "--script")) {
            if (!takeValue(args, i, "--script", value, error))
                return false;
            if (value.empty()) {
                error = "option --script needs a file name";
                return false;
            }
            parsed.scriptFile = value;
        } else if (!arg.empty() && arg[0] == '-') {
            error = "unknown option " + QuoteToken(arg) + " (see --help)";
            return false;
        } else {
            error = "unexpected argument " + QuoteToken(arg) + " (see --help)";
            return false;
        }
    }
    options = parsed;
    return true;
}

bool readFile(const std::string &path, std::string &text, std::string &error)
{
    // The deleter closes the file on every return path; when fopen fails the pointer is null and
    // no close is attempted.
    std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        error = std::string("cannot open: ") + std::strerror(errno);
        return false;
    }
    text.clear();
    char buf[8192];
    std::size_t n = 0;
    // Reads 8 KiB at a time until fread returns 0, which happens both at end of file and on an
    // error; ferror below tells the two apart.
    while ((n = std::fread(buf, 1, sizeof buf, file.get())) > 0)
        text.append(buf, n);
    // A directory opens fine and fails on the first read.
    if (std::ferror(file.get())) {
        error = std::string("cannot read: ") + std::strerror(errno);
        return false;
    }
    return true;
}

// Steps the session for options.ticks ticks, applying each tick's input steps first and then
// writing one CSV row for the low system and one for the high system, giving the header plus 2 x
// ticks rows. Rows gather in a buffer written out in chunks of about 64 KiB; a short write stops
// the loop early.
bool run(const Options &options, const TLesson &lesson, std::FILE *out)
{
    TSimulationSession session(options.speed);

    std::string buffer = SampleCsvHeader();
    bool ok = true;
    auto flush = [&] {
        if (!buffer.empty() && std::fwrite(buffer.data(), 1, buffer.size(), out) != buffer.size())
            ok = false;
        buffer.clear();
    };

    // Steps come sorted by tick.
    const auto &steps = lesson.Steps;
    // next only moves forward, so each step is applied at most once; a step is consumed only when
    // its Tick equals the current tick, and steps past options.ticks are never applied.
    std::size_t next = 0;
    for (int tick = 1; tick <= options.ticks && ok; ++tick) {
        // Non-input steps are passed over but still consumed.
        for (; next < steps.size() && steps[next].Tick == tick; ++next)
            if (steps[next].Kind == TLessonStep::Input)
                session.Apply(steps[next].Command);
        session.Tick();
        for (const auto system : {TSimulationSession::Low, TSimulationSession::High})
            AppendSampleCsvRow(buffer, tick, TSimulationSession::SystemName(system),
                               session.Sample(system).Values);
        if (buffer.size() >= 64 * 1024)
            flush();
    }
    flush();
    // fflush pushes out what the stream still holds, and ferror catches errors from earlier writes
    // that the fwrite counts did not show.
    if (std::fflush(out) != 0 || std::ferror(out))
        ok = false;
    return ok;
}

const char *usage()
{
    return "Usage: corvair-sim [--ticks N] [--speed S] [--script FILE] [--help] [--version]\n"
           "\n"
           "Runs the low- and the high-pressure air system side by side, without a window,\n"
           "and writes one CSV row per system and control tick (every 500 ms of the\n"
           "simulator) on standard output.\n"
           "\n"
           "Options:\n"
           "  --ticks N      number of control ticks (default 120)\n"
           "  --speed S      simulation speed, 25 x S + 1 sub-steps per tick (default 90)\n"
           "  --script FILE  timed inputs, see below\n"
           "  --help         show this text\n"
           "  --version      show the version\n"
           "\n"
           "Both systems start with every room at 22 C, setpoint 22 C, no load and 15 C\n"
           "supply air.\n"
           "\n"
           "Script: one command per line, TICK COMMAND ARGS; '#' starts a comment.\n"
           "Commands of a tick are applied, in file order, before that tick's step.\n"
           "  load ROOM PERCENT      internal load, -100..100 (negative = cold)\n"
           "  setpoint ROOM CELSIUS  setpoint, whole degrees\n"
           "  temp ROOM CELSIUS      set the room temperature\n"
           "  supply CELSIUS         supply air temperature (26 starts the plant's warm-up)\n"
           "  speed S                simulation speed\n"
           "ROOM is 0 (left) .. 3 (right); TICK is 1 or more.\n"
           "A lesson file for the simulator window runs too: its own lines (title,\n"
           "description, say, pause, system, units) change nothing here.\n"
           "\n"
           "Columns: tick, system (low/high), supply_c, fan_rpm, duct_pa, energy_kw,\n"
           "temp0..3 (C), disc0..3 (disc opening, %), heat0..3 (1 = heating),\n"
           "rate0..3 (heat rate).\n"
           "\n"
           "Exit status: 0 done, 1 output could not be written, 2 bad options or script.\n";
}

} // namespace sim
