// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the table program as a user runs it, and reads its CSV.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "program_run.h"

namespace tarvel::testing {

// The program with these arguments, each passed as it is.
Outcome RunTable(const std::vector<std::string>& args);

// The program's output for these arguments where it wrote one (status 0),
// or nothing where it refused them (status 2, with nothing on standard
// output); any other outcome fails the test.
std::optional<std::string> TableOrRefusal(const std::vector<std::string>& args);

// Runs the program with these arguments and checks that it refused them as
// every refusal must be: status 2, nothing on standard output, one line on
// standard error that starts with the program's name and holds no control
// byte but its end. Returns that line.
std::string RefusalOf(const std::vector<std::string>& args);

// CSV records split into fields (no quoting: the program's fields need none).
std::vector<std::vector<std::string>> CsvRecords(const std::string& csv);

}  // namespace tarvel::testing
