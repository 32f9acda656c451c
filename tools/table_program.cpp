// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_program.h"

#include <ostream>

#include "table_command_line.h"
#include "table_writer.h"
#include "translation.h"

namespace tarvel::table {
namespace {

// what: the message that says what could not be written.
int Written(std::ostream& out, std::ostream& err, const char* what) {
    if (out.flush()) return 0;
    err << "tarvel-table: " << what << '\n';
    return 1;
}

}  // namespace

int RunTableProgram(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                    std::size_t max_rows) {
    const CommandLine command = ParseCommandLine(argc, argv);
    switch (command.action) {
        case CommandLine::Action::kError:
            err << "tarvel-table: " << command.error << '\n';
            return 2;
        case CommandLine::Action::kHelp:
            out << HelpText();
            return Written(out, err, _("could not write the help to standard output"));
        case CommandLine::Action::kVersion:
            out << "tarvel-table " TARVEL_VERSION "\n";
            return Written(out, err, _("could not write the version to standard output"));
        case CommandLine::Action::kTable:
            break;
    }
    // A note refuses nothing: said on standard error, the table follows.
    for (const Note& note : command.notes) err << "tarvel-table: " << note.message << '\n';
    if (!command.settings.harmonics && command.settings.steps.size() > max_rows) return 0;
    WriteTable(command.settings, out);
    return Written(out, err, _("could not write the table to standard output"));
}

}  // namespace tarvel::table
