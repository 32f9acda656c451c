// SPDX-License-Identifier: GPL-3.0-or-later
// What burst firing needs that takes longer than a keystroke may: the curve
// of Pst against the period (at a step of 1 % for the share, shown scaled
// at once for any heater of it, and the heater's own, which replaces it),
// and the shortest block periods that keep the heater within each flicker
// limit (a bisection of meter runs each). Computed on threads of their
// own; a request made stale by a later one stops at its next meter run and
// its result is dropped, so what arrives is always for the boxes as they
// are.
#pragma once

#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "finding.h"
#include "period_curve.h"

namespace tarvel::finder {

class BurstBackground final : public QObject {
    Q_OBJECT

public:
    explicit BurstBackground(QObject* parent = nullptr);
    // Stops what runs and waits for it.
    ~BurstBackground() override;

    // Asks for what the finding's burst figures need (the curves only on
    // burst firing, the shortest blocks there and where neither way allows
    // the heater); what it needs no longer is dropped. Each curve is kept
    // while what it depends on stays.
    void request(const Finding& finding);

    // The curve for the present finding: the heater's own once computed,
    // the one at 1 % until then, none before either. The shortest blocks.
    const std::optional<PeriodCurve>& curve() const { return heaterCurve_ ? heaterCurve_ : scaledCurve_; }
    const ShortestBlocks& blocks() const { return blocks_; }
    // Whether anything is still being computed or not yet delivered.
    bool busy() const { return pending_ > 0; }
    // For tests and benchmarks: waits until nothing is computed any more;
    // what was computed is delivered once the event loop runs, which
    // waitForIdle() then lets it do.
    void waitForThreads();
    void waitForIdle();

signals:
    // A curve or the shortest blocks have arrived.
    void updated();

private:
    using Counter = std::shared_ptr<std::atomic<std::uint64_t>>;
    using CurveSlot = std::optional<PeriodCurve> BurstBackground::*;
    // Computes a curve on the pool under a new generation of the counter
    // and delivers it to the slot unless a later one has come meanwhile.
    void startCurve(const Counter& counter, CurveSlot slot,
                    std::function<PeriodCurve(const std::function<bool()>& stale)> compute);

    struct HeaterCurveKey {
        PeriodCurveKey curve;
        CurveHeater heater;
        bool operator==(const HeaterCurveKey&) const = default;
    };
    struct BlocksKey {
        cutoff::Mains mains;
        double full_power_w = 0;
        double share_percent = 0;
        bool operator==(const BlocksKey& o) const {
            return mains.frequency_hz == o.mains.frequency_hz && mains.voltage_v == o.mains.voltage_v &&
                   full_power_w == o.full_power_w && share_percent == o.share_percent;
        }
    };

    QThreadPool pool_;
    Counter curveGeneration_;
    Counter heaterCurveGeneration_;
    Counter blocksGeneration_;
    std::optional<PeriodCurveKey> curveKey_;  // asked for or computed
    std::optional<PeriodCurve> scaledCurve_;
    std::optional<HeaterCurveKey> heaterCurveKey_;  // likewise
    std::optional<PeriodCurve> heaterCurve_;
    std::optional<BlocksKey> blocksKey_;
    ShortestBlocks blocks_;
    int pending_ = 0;
};

}  // namespace tarvel::finder
