// SPDX-License-Identifier: GPL-3.0-or-later
// corvair-sim: its options, and the run of both systems with the CSV rows.
#pragma once

#include "model/Lesson.h"

#include <cstdio>
#include <string>
#include <vector>

namespace sim {

struct Options
{
    int ticks = 120;
    int speed = TSimulationSession::DefaultSpeed;
    std::string scriptFile; // empty: no script
    bool help = false;
    bool version = false;
};

// Parses the command line (without the program name). Any error wins over
// --help and --version, so a bad command line never prints to stdout.
bool parseOptions(const std::vector<std::string> &args, Options &options, std::string &error);

// Reads a whole file; on failure `error` says why (no file name in it).
bool readFile(const std::string &path, std::string &text, std::string &error);

// Runs the whole simulation with the lesson's inputs and writes the CSV to
// `out`; the lines only the window uses change nothing. Returns false when
// writing failed.
bool run(const Options &options, const TLesson &lesson, std::FILE *out);

const char *usage();

} // namespace sim
