// SPDX-License-Identifier: GPL-3.0-or-later
#include "rows.h"

#include <algorithm>
#include <cmath>

#include "checks.h"

namespace tarvel::table {

cutoff::Row ComputeRow(const cutoff::Mains& mains, const cutoff::Load& load, StepsKind kind,
                       double value) {
    switch (kind) {
        case StepsKind::kShare: return cutoff::RowForShare(mains, load, value);
        case StepsKind::kWatts: return cutoff::RowForPower(mains, load, value);
        case StepsKind::kAngle: return cutoff::RowAtAngle(mains, load, value);
        case StepsKind::kTime: return cutoff::RowAtCutoffMs(mains, load, value);
    }
    return {};
}

cutoff::GridSide GridSideOf(const Settings& settings, const cutoff::Row& row) {
    if (!settings.grid) return {};
    cutoff::GridSide grid = cutoff::GridSideAt(settings.mains, settings.load, row);
    if (!ClassAScopeOf(settings.mains, settings.load).Covers()) grid.class_a_max = {NAN, 0};
    return grid;
}

cutoff::Spectrum SpectrumOf(const cutoff::Mains& mains, const cutoff::Load& load, const cutoff::Row& row) {
    cutoff::Spectrum spectrum = cutoff::SpectrumAt(mains, load, row);
    if (ClassAScopeOf(mains, load).Covers()) return spectrum;
    spectrum.grid.class_a_max = {NAN, 0};
    spectrum.verdict = cutoff::ClassAVerdict::kNotCovered;
    for (cutoff::Harmonic& h : spectrum.harmonics) {
        h.limit_a = NAN;
        h.within_limit.reset();
    }
    return spectrum;
}

double DelayUs(const cutoff::Row& row) { return std::round(row.time_ms * 1000); }

double HeaderEntryUs(const Settings& settings, const cutoff::Row& row) {
    if (!(row.share_percent > 0)) return kDelayNever;
    double delay = DelayUs(row);
    if (settings.min_delay_us) delay = std::max(delay, *settings.min_delay_us);
    if (settings.max_delay_us) delay = std::min(delay, *settings.max_delay_us);
    return delay;
}

}  // namespace tarvel::table
