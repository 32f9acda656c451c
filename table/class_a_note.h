// SPDX-License-Identifier: GPL-3.0-or-later
// What the comparison with Class A is, in one sentence for a person: the
// text tables print it under what they conclude, the help says it too.
#pragma once

#include <string_view>

#include "translation.h"

namespace tarvel::table {

// Broken into lines of at most 80 characters, without a line end after the last.
inline std::string_view ClassANote() {
    return _("The comparison with the Class A limits (IEC 61000-3-2) is a computation for a\n"
             "purely resistive load on 220–240 V mains, for equipment of up to 16 A per\n"
             "phase, not a measurement; for phase-angle control of heating elements the\n"
             "standard sets further conditions.");
}

}  // namespace tarvel::table
