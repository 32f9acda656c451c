// SPDX-License-Identifier: GPL-3.0-or-later
// tarvel-table as a function of its arguments and its two streams, so that
// the program and the tests that drive it (a fuzzer among them) run the
// same code. Exit status: 0 with the table (or the help, the version)
// written (and a line on err for each note of the checks, a warning or a
// figure undefined for these settings), 2 for any bad argument (one line on
// err, nothing on out), 1 when out could not be written (one line on err
// saying so).
#pragma once

#include <cstddef>
#include <iosfwd>
#include <limits>

namespace tarvel::table {

// max_rows: a table of more rows is not written (exit 0, nothing on out);
// a fuzzer's bound, since ten million valid rows take seconds.
int RunTableProgram(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                    std::size_t max_rows = std::numeric_limits<std::size_t>::max());

}  // namespace tarvel::table
