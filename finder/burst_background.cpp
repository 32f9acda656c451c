// SPDX-License-Identifier: GPL-3.0-or-later
#include "burst_background.h"

#include <QCoreApplication>

#include "burst_flicker.h"

namespace tarvel::finder {

BurstBackground::BurstBackground(QObject* parent)
    : QObject(parent),
      curveGeneration_(std::make_shared<std::atomic<std::uint64_t>>(0)),
      heaterCurveGeneration_(std::make_shared<std::atomic<std::uint64_t>>(0)),
      blocksGeneration_(std::make_shared<std::atomic<std::uint64_t>>(0)) {
    // A thread for each curve and one for the blocks, so that none waits
    // for another's meter runs.
    pool_.setMaxThreadCount(3);
}

BurstBackground::~BurstBackground() {
    ++*curveGeneration_;
    ++*heaterCurveGeneration_;
    ++*blocksGeneration_;
    pool_.waitForDone();
}

void BurstBackground::waitForThreads() { pool_.waitForDone(); }

void BurstBackground::waitForIdle() {
    waitForThreads();
    QCoreApplication::processEvents();
}

void BurstBackground::startCurve(const Counter& counter, CurveSlot slot,
                                 std::function<PeriodCurve(const std::function<bool()>& stale)> compute) {
    // Delivered to this object: a delivery still queued when it is gone
    // goes with it (its destructor waits for the threads).
    BurstBackground* const self = this;
    const std::uint64_t generation = ++*counter;
    ++pending_;
    pool_.start([self, counter, slot, generation, compute = std::move(compute)] {
        PeriodCurve curve = compute([&] { return counter->load() != generation; });
        QMetaObject::invokeMethod(
            self,
            [self, counter, slot, generation, curve = std::move(curve)]() mutable {
                --self->pending_;
                if (counter->load() != generation) return;
                self->*slot = std::move(curve);
                emit self->updated();
            },
            Qt::QueuedConnection);
    });
}

void BurstBackground::request(const Finding& f) {
    if (!f.burst || !f.mains) {
        ++*curveGeneration_;
        ++*heaterCurveGeneration_;
        ++*blocksGeneration_;
        curveKey_.reset();
        scaledCurve_.reset();
        heaterCurveKey_.reset();
        heaterCurve_.reset();
        blocksKey_.reset();
        blocks_ = {};
        return;
    }
    const cutoff::Mains mains = *f.mains;
    const PeriodCurveKey key = curveKeyFor(mains, f.burst_share_percent);
    // The curves are burst firing's picture: only while that way is shown.
    // The one at 1 % is the first answer for any heater of the share.
    const bool burstShown = f.controller == Controller::kBurst;
    if (burstShown && curveKey_ != key) {
        curveKey_ = key;
        scaledCurve_.reset();
        startCurve(curveGeneration_, &BurstBackground::scaledCurve_,
                   [mains, key](const std::function<bool()>& stale) { return computePeriodCurve(mains, key, stale); });
    }
    // The heater's own replaces it once computed; one for another heater
    // is not shown, even for a moment.
    std::optional<HeaterCurveKey> heater;
    if (f.hasLoad()) heater = HeaterCurveKey{key, curveHeaterFor(mains, *f.load)};
    if (heaterCurveKey_ != heater) {
        ++*heaterCurveGeneration_;
        heaterCurveKey_.reset();
        heaterCurve_.reset();
    }
    if (burstShown && heater && !heaterCurveKey_) {
        heaterCurveKey_ = heater;
        startCurve(heaterCurveGeneration_, &BurstBackground::heaterCurve_,
                   [mains, load = *f.load, share = f.burst_share_percent](const std::function<bool()>& stale) {
                       return computeHeaterCurve(mains, load, share, stale);
                   });
    }
    // The shortest block periods are burst firing's results, and the
    // comparison's only where neither way allows the heater.
    const bool neither = f.spectrum && f.spectrum->verdict == cutoff::ClassAVerdict::kOver &&
                         f.burst->within_flicker == false;
    if (!f.hasLoad() || (f.controller != Controller::kBurst && !neither)) return;
    const BlocksKey blocks{mains, cutoff::FullPowerW(mains, *f.load), f.burst_share_percent};
    if (blocksKey_ && *blocksKey_ == blocks) return;
    blocksKey_ = blocks;
    blocks_ = {};
    // Outside the limits' scope no period is within them: nothing to find.
    if (f.burst->scope != burst::FlickerScope::kCovered) {
        ++*blocksGeneration_;
        blocks_.ready = true;
        return;
    }
    const std::uint64_t generation = ++*blocksGeneration_;
    const auto counter = blocksGeneration_;
    const cutoff::Load load = *f.load;
    BurstBackground* const self = this;  // as for the curves
    ++pending_;
    pool_.start([self, mains, load, blocks, generation, counter] {
        ShortestBlocks found;
        found.ready = true;
        // The two limits one after the other, each skipped once stale: a
        // queue of edits' requests costs only the last.
        if (counter->load() == generation)
            found.pst_cycles = burst::ShortestBlockPeriod(mains, load, blocks.share_percent,
                                                          burst::kReferenceImpedance, burst::kPstLimit);
        if (counter->load() == generation)
            found.plt_cycles = burst::ShortestBlockPeriod(mains, load, blocks.share_percent,
                                                          burst::kReferenceImpedance, burst::kPltLimit);
        QMetaObject::invokeMethod(
            self,
            [self, found, generation, counter] {
                --self->pending_;
                if (counter->load() != generation) return;
                self->blocks_ = found;
                emit self->updated();
            },
            Qt::QueuedConnection);
    });
}

}  // namespace tarvel::finder
