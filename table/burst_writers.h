// SPDX-License-Identifier: GPL-3.0-or-later
// Burst firing in tarvel-table's formats: the rows of patterns for the
// wanted shares or powers (text, CSV, JSON, a C header of on-cycles), each
// written as soon as it is computed; and the two ways side by side for one
// wanted share (text, CSV, JSON). The settings must be free of problems.
#pragma once

#include <iosfwd>

#include "burst_compare.h"
#include "settings.h"

namespace tarvel::table {

// The wanted share of full power of one value of the steps (a share, or a
// power of the load).
double WantedShare(const Settings& settings, double value);

// The figures of one row: the pattern for the value's share.
burst::BurstFigures BurstRow(const Settings& settings, double value);

void WriteBurstTable(const Settings& settings, std::ostream& out);

// The comparison for the settings' one value; its Class A figures within
// Class A's scope, as SpectrumOf gives them.
burst::Comparison CompareOf(const Settings& settings);
void WriteComparison(const Settings& settings, std::ostream& out);

}  // namespace tarvel::table
