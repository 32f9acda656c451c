// SPDX-License-Identifier: GPL-3.0-or-later
// tarvel-table's command line: from the arguments to the settings of a
// table, or to what is wrong with them, in one line of Russian that names
// the option.
#pragma once

#include <string>

#include <vector>

#include "checks.h"
#include "settings.h"

namespace tarvel::table {

struct CommandLine {
    enum class Action { kTable, kHelp, kVersion, kError } action = Action::kTable;
    Settings settings;   // for kTable
    std::vector<Note> notes;  // for kTable: what the checks say without refusing
    std::string error;   // for kError: the message, without the program's name
};

CommandLine ParseCommandLine(int argc, const char* const* argv);

// The Russian help, with an example for each kind of steps.
std::string HelpText();

}  // namespace tarvel::table
