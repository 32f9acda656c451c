// SPDX-License-Identifier: GPL-3.0-or-later
// What burst firing needs that takes longer than a keystroke may: the curve
// of Pst against the period for the share, and the shortest block periods
// that keep the heater within each flicker limit (a bisection of meter
// runs each). Computed on threads of their own; a request made stale by a
// later one stops at its next meter run and its result is dropped, so
// what arrives is always for the boxes as they are.
#pragma once

#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <cstdint>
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

    // Asks for what the finding's burst figures need (the curve only on
    // burst firing, the shortest blocks there and where neither way allows
    // the heater); what it needs no longer is dropped. The curve is kept
    // while its key stays.
    void request(const Finding& finding);

    // The curve for the present finding, if computed; the shortest blocks.
    const std::optional<PeriodCurve>& curve() const { return curve_; }
    const ShortestBlocks& blocks() const { return blocks_; }
    // Whether anything is still being computed.
    bool busy() const { return pending_ > 0; }
    // Waits until nothing is computed any more, for tests and benchmarks;
    // results are delivered once the event loop runs.
    void waitForIdle();

signals:
    // A curve or the shortest blocks have arrived.
    void updated();

private:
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
    std::shared_ptr<std::atomic<std::uint64_t>> curveGeneration_;
    std::shared_ptr<std::atomic<std::uint64_t>> blocksGeneration_;
    std::optional<PeriodCurveKey> curveKey_;  // asked for or computed
    std::optional<PeriodCurve> curve_;
    std::optional<BlocksKey> blocksKey_;
    ShortestBlocks blocks_;
    int pending_ = 0;
};

}  // namespace tarvel::finder
