// SPDX-License-Identifier: GPL-3.0-or-later
#include "burst_texts.h"

#include "translation.h"

namespace tarvel::table {

std::string FlickerScopeText(burst::FlickerScope scope) {
    switch (scope) {
        case burst::FlickerScope::kCovered: break;
        case burst::FlickerScope::kNeedsLoad: return _("the flicker limits are judged for a heater: give its load");
        case burst::FlickerScope::kVoltageOutside: return _("the flicker limits are set for mains of 220 to 250 V");
        case burst::FlickerScope::kFrequencyOutside: return _("the flicker limits are set for 50 Hz mains");
        case burst::FlickerScope::kCurrentAbove16A: return _("the flicker limits are set for equipment up to 16 A");
    }
    return {};
}

std::string YesNoText(const std::optional<bool>& value) {
    if (!value) return "—";
    return *value ? _("yes") : _("no");
}

std::string FlickerNoteText(bool reference_impedance) {
    return reference_impedance
               ? _("The flicker figures (IEC 61000-3-3, by the IEC 61000-4-15 flickermeter) are a calculation for "
                   "a purely resistive load behind the IEC 60725 reference impedance, not a measurement.")
               : _("The flicker figures (IEC 61000-3-3, by the IEC 61000-4-15 flickermeter) are a calculation for "
                   "a purely resistive load behind the supply impedance given, not a measurement.");
}

}  // namespace tarvel::table
