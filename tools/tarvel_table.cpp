// SPDX-License-Identifier: GPL-3.0-or-later
// tarvel-table: the cut-off for a wanted share of full power or a wanted
// power, and the power for a cut-off, as a table in text, CSV, JSON or a C
// header. Exit status: 0 with the table written, 2 for any bad argument
// (a message on standard error, nothing on standard output), 1 when the
// table could not be written.
#include <iostream>

#include "table_command_line.h"
#include "table_writer.h"
#include "translation.h"

int main(int argc, char** argv) {
    tarvel::SetUpTranslation();
    using tarvel::table::CommandLine;
    const CommandLine command = tarvel::table::ParseCommandLine(argc, argv);
    switch (command.action) {
        case CommandLine::Action::kError:
            std::cerr << "tarvel-table: " << command.error << '\n';
            return 2;
        case CommandLine::Action::kHelp:
            std::cout << tarvel::table::HelpText();
            return std::cout.flush() ? 0 : 1;
        case CommandLine::Action::kVersion:
            std::cout << "tarvel-table " TARVEL_VERSION "\n";
            return std::cout.flush() ? 0 : 1;
        case CommandLine::Action::kTable:
            break;
    }
    // Standard output is written only here, in large blocks.
    std::ios::sync_with_stdio(false);
    tarvel::table::WriteTable(command.settings, std::cout);
    if (!std::cout.flush()) {
        std::cerr << "tarvel-table: не удалось записать таблицу в стандартный вывод\n";
        return 1;
    }
    return 0;
}
