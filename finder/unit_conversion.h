// SPDX-License-Identifier: GPL-3.0-or-later
// Switching the unit of the load or of the wanted value keeps what the
// number describes: the same heater in W, A or Ω at the mains' voltage, the
// same power after regulation in W or as a share of the load's full power.
// The new text has six significant digits and no trailing zeros, so that
// switching back gives the number typed. Where the number cannot be carried
// over (no voltage, no load, a box that holds no number), the box is to be
// emptied and the problem says why.
#pragma once

#include <string>

#include "finding.h"

namespace tarvel::finder {

struct Conversion {
    std::string text;     // the box's new text; empty when not converted
    std::string problem;  // in Russian, why it was not; empty when it was
};

// The load box's text for the load described as `to`; the inputs describe
// it as they are now. A blank box stays blank, quietly.
Conversion convertLoad(const FinderInputs& inputs, cutoff::LoadKind to);

// The wanted box's text for the value given as `to`, with the load the
// inputs describe.
Conversion convertWanted(const FinderInputs& inputs, table::StepsKind to);

// The value with six significant digits, written without an exponent, a
// dot for the decimals and no trailing zeros: 8.69565, 26.45, 2000.
std::string sixDigits(double value);

}  // namespace tarvel::finder
