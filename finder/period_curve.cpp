// SPDX-License-Identifier: GPL-3.0-or-later
#include "period_curve.h"

#include <algorithm>
#include <cmath>

#include "burst_compare.h"
#include "burst_flicker.h"

namespace tarvel::finder {
namespace {

constexpr int kCurvePoints = 60;

}  // namespace

const std::vector<std::int64_t>& curvePeriods() {
    static const std::vector<std::int64_t> periods = [] {
        std::vector<std::int64_t> m(std::begin(burst::kComparedPeriods), std::end(burst::kComparedPeriods));
        for (int i = 0; i < kCurvePoints; ++i)
            m.push_back(std::llround(std::pow(10.0, 5.0 * i / (kCurvePoints - 1))));
        std::sort(m.begin(), m.end());
        m.erase(std::unique(m.begin(), m.end()), m.end());
        return m;
    }();
    return periods;
}

PeriodCurveKey curveKeyFor(const cutoff::Mains& mains, double share_percent) {
    // The lamp as the meter chooses it.
    return {share_percent, mains.frequency_hz, mains.voltage_v > 160};
}

CurveHeater curveHeaterFor(const cutoff::Mains& mains, const cutoff::Load& load) {
    return {mains.voltage_v, cutoff::FullPowerW(mains, load)};
}

double PeriodCurve::pstAt(burst::Spread spread, std::size_t index, double step_percent) const {
    const std::vector<double>& pst = spread == burst::Spread::kEven ? even : block;
    // Not multiplied by a step over itself, which need not give the
    // figure back to the last digit.
    if (heater) return pst[index];
    return pst[index] * step_percent / kCurveStepPercent;
}

PeriodCurve computePeriodCurve(const cutoff::Mains& mains, const PeriodCurveKey& key,
                               const std::function<bool()>& stale) {
    PeriodCurve curve;
    curve.key = key;
    const double p1 = burst::PowerForStep(burst::kReferenceImpedance, mains.frequency_hz, mains.voltage_v, kCurveStepPercent / 100);
    const burst::TerminalRatio ratio =
        burst::TerminalRatioAt(burst::kReferenceImpedance, mains.frequency_hz, mains.voltage_v * mains.voltage_v / p1);
    for (const std::int64_t m : curvePeriods()) {
        for (const burst::Spread spread : {burst::Spread::kEven, burst::Spread::kBlock}) {
            if (stale()) return {};
            const burst::Pattern p = burst::PatternForShare(spread, m, key.share_percent);
            (spread == burst::Spread::kEven ? curve.even : curve.block).push_back(burst::PatternPst(p, mains, ratio));
        }
        curve.periods.push_back(m);
    }
    return curve;
}

PeriodCurve computeHeaterCurve(const cutoff::Mains& mains, const cutoff::Load& load, double share_percent,
                               const std::function<bool()>& stale) {
    const std::vector<std::int64_t>& periods = curvePeriods();
    // The comparison's own function over the list, so that every point is
    // its figure to the last digit.
    const std::vector<burst::BurstFigures> figures =
        burst::FiguresForPeriods(mains, load, share_percent, burst::kReferenceImpedance, periods, stale);
    if (figures.size() != 2 * periods.size()) return {};
    PeriodCurve curve;
    curve.key = curveKeyFor(mains, share_percent);
    curve.heater = curveHeaterFor(mains, load);
    curve.periods = periods;
    for (const burst::BurstFigures& f : figures)
        (f.pattern.spread == burst::Spread::kEven ? curve.even : curve.block).push_back(f.pst);
    return curve;
}

}  // namespace tarvel::finder
