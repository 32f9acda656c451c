// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_a_verdict.h"

#include "checks.h"
#include "columns.h"

namespace tarvel::table {

std::string ClassAVerdictText(const cutoff::Mains& mains, const cutoff::Load& load,
                              const cutoff::Spectrum& spectrum) {
    switch (spectrum.verdict) {
        case cutoff::ClassAVerdict::kNeedsLoad:
            return "Для сравнения с пределами класса A нужна нагрузка (мощность, ток или сопротивление).";
        case cutoff::ClassAVerdict::kNotCovered:
            return ClassAScopeText(mains, load);
        case cutoff::ClassAVerdict::kWithin:
            return "В пределах класса A: гармоники 3–39 не выше своих пределов.";
        case cutoff::ClassAVerdict::kOver: break;
    }
    std::string orders;
    int count = 0;
    for (const cutoff::Harmonic& h : spectrum.harmonics) {
        if (!h.within_limit || *h.within_limit) continue;
        orders += (count++ ? ", " : "") + std::to_string(h.order);
    }
    return std::string("Выше пределов класса A ") + (count == 1 ? "гармоника " : "гармоники ") + orders + ".";
}

}  // namespace tarvel::table
