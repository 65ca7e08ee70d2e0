// SPDX-License-Identifier: GPL-3.0-or-later
// The program's licence in one place, for --version and for any window that
// shows it.
#pragma once

// The SPDX identifier, "GPL-3.0-or-later".
const char* LicenceId();

// The licence's name for people: "GNU General Public License, version 3 or later".
const char* LicenceName();

// "Copyright (C) <years> <holders>", one line.
const char* CopyrightLine();

// The licence's own short notice: free software, no warranty, where the full
// text is. Paragraphs are single lines separated by a blank line, so a dialog
// can wrap them.
const char* LicenceNotice();

// The full licence text, exactly as in LICENSE.
const char* LicenceText();
