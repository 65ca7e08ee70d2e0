// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Licence.h"

#ifndef CORVAIR_COPYRIGHT
#error "CORVAIR_COPYRIGHT must be defined by the build"
#endif

// Each of these functions returns a string literal, which has static storage, so callers may keep
// the pointer and never free it.
const char* LicenceId()
{
    return "GPL-3.0-or-later";
}

const char* LicenceName()
{
    return "GNU General Public License, version 3 or later";
}

const char* CopyrightLine()
{
    return "Copyright (C) " CORVAIR_COPYRIGHT;
}

const char* LicenceNotice()
{
    // Each paragraph is one literal ending in a single "\n", with a lone "\n" between paragraphs,
    // so a dialog gets one unbroken line per paragraph to wrap.
    return "This program is free software: you can redistribute it and/or modify it under the terms "
           "of the GNU General Public License as published by the Free Software Foundation, either "
           "version 3 of the License, or (at your option) any later version.\n"
           "\n"
           "This program is distributed in the hope that it will be useful, but WITHOUT ANY "
           "WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A "
           "PARTICULAR PURPOSE. See the GNU General Public License for more details.\n"
           "\n"
           "You should have received a copy of the GNU General Public License along with this "
           "program. If not, see <https://www.gnu.org/licenses/>.";
}
