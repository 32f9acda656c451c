// SPDX-License-Identifier: GPL-3.0-or-later
// Burst firing's words for a person, said alike by the checks' note, the
// text tables and the comparison: why the flicker verdict has no value,
// the verdict itself, and what the figures are.
#pragma once

#include <optional>
#include <string>

#include "burst_flicker.h"

namespace tarvel::table {

// Why the verdict is undefined for a scope other than kCovered.
std::string FlickerScopeText(burst::FlickerScope scope);

// «yes», «no», or a dash where the verdict is undefined.
std::string YesNoText(const std::optional<bool>& value);

// What the figures are: a calculation for a purely resistive load behind
// the reference impedance (or the impedance given), not a measurement.
std::string FlickerNoteText(bool reference_impedance);

}  // namespace tarvel::table
