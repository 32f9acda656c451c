// SPDX-License-Identifier: GPL-3.0-or-later
#include "c_header_text.h"

#include "number_text.h"

namespace tarvel::table {

std::string HeaderLoadText(const cutoff::Load& load) {
    switch (load.kind) {
        case cutoff::LoadKind::kPower: return "; load " + FormatNumber(load.value) + " W";
        case cutoff::LoadKind::kCurrent: return "; load " + FormatNumber(load.value) + " A";
        case cutoff::LoadKind::kResistance: return "; load " + FormatNumber(load.value) + " Ohm";
        case cutoff::LoadKind::kNone: break;
    }
    return {};
}

std::string HeaderStepsText(StepsKind kind, const std::string& values) {
    switch (kind) {
        case StepsKind::kShare: return "shares " + values + " % of full power";
        case StepsKind::kWatts: return "powers " + values + " W";
        case StepsKind::kAngle: return "cut-off angles " + values + " degrees";
        case StepsKind::kTime: return "cut-off times " + values + " ms";
    }
    return {};
}

}  // namespace tarvel::table
