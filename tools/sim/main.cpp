// SPDX-License-Identifier: GPL-3.0-or-later
// corvair-sim: the two air systems without a window, as CSV.
#include "tools/sim/SimRunner.h"

#include "design/Version.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// One line on stderr, whatever the file name or script holds.
int fail(const std::string &what, int status = 2)
{
    // The prefix goes in before the scan, so the whole line is checked; any control character or
    // DEL becomes '?', so a file name or script message holding a newline or an escape still
    // prints as one plain line.
    std::string line = "corvair-sim: " + what;
    for (char &c : line) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f)
            c = '?';
    }
    std::fprintf(stderr, "%s\n", line.c_str());
    return status;
}

} // namespace

int main(int argc, char **argv)
{
    // argv[0] is skipped only when it exists; with argc 0 both ends are argv and the list is
    // empty.
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    sim::Options options;
    std::string error;
    if (!sim::parseOptions(args, options, error))
        return fail(error);
    if (options.help) {
        std::fputs(sim::usage(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("corvair-sim %s\n", Version::Number);
        return 0;
    }

    // With no script file the lesson stays default-constructed and is passed to the run unchanged.
    TLesson lesson;
    if (!options.scriptFile.empty()) {
        std::string text;
        if (!sim::readFile(options.scriptFile, text, error))
            return fail(options.scriptFile + ": " + error);
        TLessonError scriptError;
        if (!ParseLesson(text, lesson, scriptError))
            return fail(options.scriptFile + ":" + std::to_string(scriptError.Line) + ": " + scriptError.What);
    }

    // Status 1 is kept for a failing output; every usage or input problem above returns the
    // default 2.
    if (!sim::run(options, lesson, stdout))
        return fail("cannot write the output", 1);
    return 0;
}
