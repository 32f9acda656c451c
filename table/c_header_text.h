// SPDX-License-Identifier: GPL-3.0-or-later
// The words that both C headers, the firing delays' and the burst
// patterns', use in their comment for the load and for what the entries
// are for. ASCII only, like the headers.
#pragma once

#include <string>

#include "cutoff.h"
#include "settings.h"

namespace tarvel::table {

// "; load 2000 W" (A, Ohm), or nothing without a load.
std::string HeaderLoadText(const cutoff::Load& load);

// What the entries are for, in words, with the unit after the values:
// "shares 0:100:10 % of full power".
std::string HeaderStepsText(StepsKind kind, const std::string& values);

}  // namespace tarvel::table
