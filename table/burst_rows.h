// SPDX-License-Identifier: GPL-3.0-or-later
// Burst rows: for each wanted share or power of a table's steps the pattern
// on the settings' period and rule, with its flicker for the load, and how
// they are written (CSV and the C header of the on-cycles; the text and
// JSON tables follow the same columns).
#pragma once

#include <iosfwd>

#include "burst_flicker.h"
#include "settings.h"

namespace tarvel::table {

// The wanted share in % for one value of the steps (a share, or a power of
// the load); the settings checked, with burst options.
double BurstShare(const Settings& settings, double value);

// The row for one value of the steps.
burst::BurstFigures ComputeBurstRow(const Settings& settings, double value);

// CSV after RFC 4180 (CRLF, the columns' keys as headings, numbers in the
// shortest form that reads back, an empty field without a value,
// within_flicker true or false).
void WriteBurstCsv(const Settings& settings, std::ostream& out);

// A C header: static const uint16_t NAME[] of the on-cycles per step
// (uint32_t where the period is above 65,535) and #define NAME_PERIOD with
// the period, the rule in the comment.
void WriteBurstCHeader(const Settings& settings, std::ostream& out);

// The C header's array type for a period.
const char* BurstCType(std::int64_t period_cycles);

}  // namespace tarvel::table
