// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_a_verdict.h"

#include "checks.h"
#include "columns.h"
#include "translation.h"

namespace tarvel::table {

std::string ClassAVerdictText(const cutoff::Mains& mains, const cutoff::Load& load,
                              const cutoff::Spectrum& spectrum) {
    switch (spectrum.verdict) {
        case cutoff::ClassAVerdict::kNeedsLoad:
            return _("The comparison with the Class A limits needs a load (power, current or resistance).");
        case cutoff::ClassAVerdict::kNotCovered:
            return ClassAScopeText(mains, load);
        case cutoff::ClassAVerdict::kWithin:
            return _("Within Class A: harmonics 3–39 are within their limits.");
        case cutoff::ClassAVerdict::kOver: break;
    }
    std::string orders;
    int count = 0;
    for (const cutoff::Harmonic& h : spectrum.harmonics) {
        if (!h.within_limit || *h.within_limit) continue;
        orders += (count++ ? ", " : "") + std::to_string(h.order);
    }
    // A list: one order or several, whatever their count's grammar.
    return Filled(count == 1 ? _("Above the Class A limits: harmonic {1}.") : _("Above the Class A limits: harmonics {1}."),
                  {orders});
}

}  // namespace tarvel::table
