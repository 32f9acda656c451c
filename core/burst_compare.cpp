// SPDX-License-Identifier: GPL-3.0-or-later
#include "burst_compare.h"

namespace tarvel::burst {

std::vector<BurstFigures> FiguresForPeriods(const cutoff::Mains& mains, const cutoff::Load& load,
                                            double share_percent, const SupplyImpedance& z,
                                            std::span<const std::int64_t> periods,
                                            const std::function<bool()>& stop) {
    std::vector<BurstFigures> figures;
    figures.reserve(2 * periods.size());
    for (const std::int64_t m : periods) {
        for (const Spread spread : {Spread::kEven, Spread::kBlock}) {
            if (stop && stop()) return figures;
            figures.push_back(FiguresFor(mains, load, PatternForShare(spread, m, share_percent), z));
        }
    }
    return figures;
}

Comparison Compare(const cutoff::Mains& mains, const cutoff::Load& load, double share_percent,
                   const SupplyImpedance& z, std::span<const std::int64_t> periods) {
    Comparison c;
    c.share_percent = share_percent;
    c.power_w = cutoff::FullPowerW(mains, load) * share_percent / 100;
    const cutoff::Row row = cutoff::RowForShare(mains, load, share_percent);
    const cutoff::Spectrum spectrum = cutoff::SpectrumAt(mains, load, row);
    c.phase_angle = {row.angle_deg, row.time_ms, spectrum.verdict, spectrum.grid.class_a_max.power_w};
    c.burst = FiguresForPeriods(mains, load, share_percent, z, periods);
    // A period within the limits only where the limits are set.
    if (ScopeOf(mains, cutoff::FullCurrentA(mains, load)) != FlickerScope::kCovered) return c;
    c.block_period_for_pst_cycles = ShortestBlockPeriod(mains, load, share_percent, z, kPstLimit);
    c.block_period_for_plt_cycles = ShortestBlockPeriod(mains, load, share_percent, z, kPltLimit);
    return c;
}

}  // namespace tarvel::burst
