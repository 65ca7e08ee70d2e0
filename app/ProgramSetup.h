// SPDX-License-Identifier: GPL-3.0-or-later
// What the program gives its windows: where the asset database and the help
// lie (beside the program file), the intro it plays, and the way a secondary
// window's keys reach the help.
#pragma once

#include "ui/UnitLowPres.h"

// DataBase/ and Help/Corv_Air.html beside the program file, the help viewer,
// and the intro when `withIntro` is set.
TLowPresFrm::TSetup ProgramSetup(bool withIntro = true);

// A secondary window's released key with its help topic, handed to the main
// window's ShowHelpTopic.
void ShowHelpFromOtherWindow(const QString& topic, int key);
