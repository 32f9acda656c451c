// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a table of cut-offs in one of its formats, row by row as the rows
// are computed, to any stream: standard output, a file, a string for the
// clipboard. Nothing is collected, so a table of any length takes the same
// memory.
#pragma once

#include <iosfwd>
#include <memory>

#include "cutoff.h"
#include "checks.h"
#include "settings.h"

namespace tarvel::table {

class TableWriter {
public:
    virtual ~TableWriter() = default;
    virtual void Begin() = 0;  // before the first row
    virtual void Write(const cutoff::Row& row) = 0;
    virtual void End() = 0;  // after the last row
};

// text: aligned columns with Russian headings, rounded for reading; with
// the grid values, what their comparison with Class A is after the rows.
// csv: RFC 4180 (CRLF line ends), a heading row of the column keys, numbers
// in the shortest form that reads back to the same double.
// json: {"inputs": {...}, "rows": [{...}, ...]}, numbers as in CSV.
// c: a C header with one uint16_t array of the delays in whole microseconds.
// With the grid values each row is followed by theirs (not in the C header).
// The settings must be free of problems (FindProblem) and outlive the writer.
std::unique_ptr<TableWriter> MakeTextWriter(const Settings& settings, std::ostream& out);
std::unique_ptr<TableWriter> MakeCsvWriter(const Settings& settings, std::ostream& out);
std::unique_ptr<TableWriter> MakeJsonWriter(const Settings& settings, std::ostream& out);
std::unique_ptr<TableWriter> MakeCHeaderWriter(const Settings& settings, std::ostream& out);
std::unique_ptr<TableWriter> MakeTableWriter(const Settings& settings, std::ostream& out);

// Computes the rows of the settings (free of problems) one by one and
// writes each in the settings' format as soon as it is computed; or, where
// the settings ask for the spectrum, that.
void WriteTable(const Settings& settings, std::ostream& out);

// The spectrum of the current at the one cut-off of the settings (free of
// problems, with harmonics) in their format (text, csv or json): the orders
// 1 to 39 with their part of the fundamental, and with a load their
// currents, Class A limits and verdicts.
void WriteSpectrum(const Settings& settings, std::ostream& out);

}  // namespace tarvel::table
