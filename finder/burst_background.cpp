// SPDX-License-Identifier: GPL-3.0-or-later
#include "burst_background.h"

#include <QCoreApplication>

#include "burst_flicker.h"

namespace tarvel::finder {

BurstBackground::BurstBackground(QObject* parent)
    : QObject(parent),
      curveGeneration_(std::make_shared<std::atomic<std::uint64_t>>(0)),
      blocksGeneration_(std::make_shared<std::atomic<std::uint64_t>>(0)) {
    // One thread for the curve and one for the blocks.
    pool_.setMaxThreadCount(2);
}

BurstBackground::~BurstBackground() {
    ++*curveGeneration_;
    ++*blocksGeneration_;
    pool_.waitForDone();
}

void BurstBackground::waitForIdle() {
    pool_.waitForDone();
    QCoreApplication::processEvents();
}

void BurstBackground::request(const Finding& f) {
    // Delivered to this object: a delivery still queued when it is gone
    // goes with it (its destructor waits for the threads).
    BurstBackground* const self = this;
    if (!f.burst || !f.mains) {
        ++*curveGeneration_;
        ++*blocksGeneration_;
        curveKey_.reset();
        curve_.reset();
        blocksKey_.reset();
        blocks_ = {};
        return;
    }
    const cutoff::Mains mains = *f.mains;
    const PeriodCurveKey key = curveKeyFor(mains, f.burst_share_percent);
    // The curve is burst firing's picture: only while that way is shown.
    if (f.controller == Controller::kBurst && curveKey_ != key) {
        curveKey_ = key;
        curve_.reset();
        const std::uint64_t generation = ++*curveGeneration_;
        const auto counter = curveGeneration_;
        ++pending_;
        pool_.start([self, mains, key, generation, counter] {
            const auto stale = [&] { return counter->load() != generation; };
            PeriodCurve curve = computePeriodCurve(mains, key, stale);
            QMetaObject::invokeMethod(
                self,
                [self, curve = std::move(curve), generation, counter]() mutable {
                    --self->pending_;
                    if (counter->load() != generation) return;
                    self->curve_ = std::move(curve);
                    emit self->updated();
                },
                Qt::QueuedConnection);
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
