// SPDX-License-Identifier: GPL-3.0-or-later
// tarvel-table: the cut-off for a wanted share of full power or a wanted
// power, and the power for a cut-off, as a table in text, CSV, JSON or a C
// header. Exit status: 0 with the table written, 2 for any bad argument
// (a message on standard error, nothing on standard output), 1 when the
// table could not be written.
#include <iostream>

#include "table_program.h"
#include "translation.h"

int main(int argc, char** argv) {
    tarvel::SetUpTranslation();
    // Standard output is written in large blocks.
    std::ios::sync_with_stdio(false);
    return tarvel::table::RunTableProgram(argc, argv, std::cout, std::cerr);
}
