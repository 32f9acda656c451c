// SPDX-License-Identifier: GPL-3.0-or-later
#include "flickermeter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <mutex>
#include <numbers>
#include <vector>

namespace tarvel::flicker {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2 * kPi;

// One second-order section, y = (b0 + b1 z⁻¹ + b2 z⁻²)/(1 + a1 z⁻¹ + a2 z⁻²).
struct Section {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
};

// The bilinear transform, s = k(1 − z⁻¹)/(1 + z⁻¹) with k = 2·rate, of
// (n2 s² + n1 s + n0)/(d2 s² + d1 s + d0).
Section Bilinear(double n2, double n1, double n0, double d2, double d1, double d0, double rate) {
    const double k = 2 * rate;
    const double k2 = k * k;
    const double a0 = d2 * k2 + d1 * k + d0;
    return {(n2 * k2 + n1 * k + n0) / a0, (2 * n0 - 2 * n2 * k2) / a0, (n2 * k2 - n1 * k + n0) / a0,
            (2 * d0 - 2 * d2 * k2) / a0, (d2 * k2 - d1 * k + d0) / a0};
}

struct LampWeighting {
    double k, lambda_hz, f1, f2, f3, f4;
};

LampWeighting WeightingOf(Lamp lamp) {
    if (lamp == Lamp::k120V) return {1.6357, 4.167375, 9.077169, 2.939902, 1.394468, 17.31512};
    return {1.74802, 4.05981, 9.15494, 2.27979, 1.22535, 21.9};
}

constexpr int kLowpassSections = 3;  // a 6th-order Butterworth

// The weighting and the smoothing run on every decimation-th sample of the
// band-limited signal, at no less than this rate: after the 35 Hz
// Butterworth nothing is left near its half, and the squared weighted
// signal reaches only twice the low-pass' corner.
constexpr double kBackRateHz = 1600;

// Every coefficient of the chain from the demodulator's output to Pinst
// before its gain. The high-pass and the Butterworth run at the input's
// rate with their numerators' common factors taken out (the high-pass'
// 1 − z⁻¹, each Butterworth section's 1 + 2z⁻¹ + z⁻²) and gathered, with
// the input's scale, into one factor at the slower back end.
struct Design {
    double hp_a1 = 0;
    std::array<std::array<double, 2>, kLowpassSections> lowpass{};  // a1, a2 of each section
    double front_gain = 1;  // without the input's scale
    int decimation = 1;
    std::array<Section, 2> weighting;
    double lp_b0 = 0, lp_a1 = 0;  // the smoothing: b1 = b0
};

Design DesignFor(const MeterSetup& setup) {
    const double rate = setup.SampleRate();
    const double k = 2 * rate;
    Design d;
    const double wh = kTwoPi * 0.05;
    d.hp_a1 = (wh - k) / (k + wh);
    d.front_gain = k / (k + wh);
    // The Butterworth's corner prewarped, so that it falls where it is set.
    const double wc = k * std::tan(kPi * setup.lowpass_hz / rate);
    for (int i = 0; i < kLowpassSections; ++i) {
        const double zeta = std::sin(kPi * (2 * i + 1) / (2 * 2.0 * kLowpassSections));
        const Section c = Bilinear(0, 0, wc * wc, 1, 2 * zeta * wc, wc * wc, rate);
        d.lowpass[static_cast<std::size_t>(i)] = {c.a1, c.a2};
        d.front_gain *= c.b0;
    }
    d.decimation = std::max(1, static_cast<int>(rate / kBackRateHz));
    const double back_rate = rate / d.decimation;
    const double kb = 2 * back_rate;
    const LampWeighting w = WeightingOf(setup.lamp);
    const double lambda = kTwoPi * w.lambda_hz;
    const double w1 = kTwoPi * w.f1, w2 = kTwoPi * w.f2, w3 = kTwoPi * w.f3, w4 = kTwoPi * w.f4;
    d.weighting[0] = Bilinear(0, w.k * w1, 0, 1, 2 * lambda, w1 * w1, back_rate);
    d.weighting[1] = Bilinear(0, 1 / w2, 1, 1 / (w3 * w4), 1 / w3 + 1 / w4, 1, back_rate);
    const double tau = 0.3;
    d.lp_b0 = 1 / (1 + kb * tau);
    d.lp_a1 = (1 - kb * tau) / (1 + kb * tau);
    return d;
}

// Pinst's levels in classes a fraction of an octave wide: the class is the
// top bits of the value's single-precision pattern, exponent and the first
// mantissa bits, so that classing costs no logarithm and the classes are
// fine at every level.
class LevelClassifier {
public:
    LevelClassifier() : counts_(kClasses, 0) {}

    void Add(double value) {
        const auto bits = std::bit_cast<std::uint32_t>(static_cast<float>(std::max(value, 0.0)));
        auto c = static_cast<std::int64_t>(bits >> kShift) - kFirst;
        c = std::clamp<std::int64_t>(c, 0, kClasses - 1);
        // Pinst moves slowly from class to class: a run in one class is
        // counted in a register, not in memory from one sample to the next.
        if (c == last_) {
            ++run_;
        } else {
            Flush();
            last_ = c;
            run_ = 1;
        }
    }

    void Flush() {
        counts_[static_cast<std::size_t>(last_)] += run_;
        total_ += run_;
        run_ = 0;
    }

    // The levels exceeded for the given percentages of the time, the
    // percentages in ascending order; interpolated within a class. After
    // Flush.
    template <std::size_t N>
    std::array<double, N> Exceeded(const std::array<double, N>& percent) const {
        std::array<double, N> level{};
        std::size_t next = 0;
        double above = 0;
        for (std::int64_t c = kClasses - 1; c >= 0 && next < N; --c) {
            const auto count = static_cast<double>(counts_[static_cast<std::size_t>(c)]);
            while (next < N && above + count >= percent[next] / 100 * static_cast<double>(total_)) {
                const double target = percent[next] / 100 * static_cast<double>(total_);
                const double hi = Bound(c + 1), lo = Bound(c);
                const double inside = count > 0 ? (target - above) / count : 0;
                level[next++] = hi - inside * (hi - lo);
            }
            above += count;
        }
        return level;
    }

private:
    static constexpr int kSubBits = 9;  // 512 classes an octave: 0.14 % wide
    static constexpr int kShift = 23 - kSubBits;
    static constexpr std::int64_t kFirst = std::int64_t{127 - 50} << kSubBits;  // from 2⁻⁵⁰
    static constexpr std::int64_t kClasses = std::int64_t{64} << kSubBits;      // to 2¹⁴

    static double Bound(std::int64_t c) {
        if (c <= 0) return 0;
        return std::bit_cast<float>(static_cast<std::uint32_t>((c + kFirst) << kShift));
    }

    std::vector<std::uint32_t> counts_;
    std::uint64_t total_ = 0;
    std::int64_t last_ = 0;
    std::uint32_t run_ = 0;
};

// The chain's state, run over blocks of samples. The high-pass starts as if
// its input had always been the record's mean square, which leaves every
// later filter at rest.
class Chain {
public:
    Chain(const Design& d, double mean_square)
        : d_(d), gain_(d.front_gain / (2 * mean_square)), vx_(mean_square) {}

    // Runs a block; each Pinst times gain goes to the visitor.
    template <typename Visit>
    void Run(std::span<const double> x, double gain, Visit&& visit) {
        const double ha1 = d_.hp_a1;
        const double a11 = d_.lowpass[0][0], a12 = d_.lowpass[0][1];
        const double a21 = d_.lowpass[1][0], a22 = d_.lowpass[1][1];
        const double a31 = d_.lowpass[2][0], a32 = d_.lowpass[2][1];
        double vx = vx_, e = e_;
        auto f = f_;  // each section's last two inputs and outputs
        int phase = phase_;
        for (const double sample : x) {
            const double v = sample * sample;
            // The high-pass without its factor: e = (v − v₋₁) − a1·e₋₁.
            const double h = (v - vx) - ha1 * e;
            vx = v;
            e = h;
            // The Butterworth's sections in direct form I, numerators 1, 2, 1.
            const double y1 = ((h + 2 * f[0] + f[1]) - a12 * f[3]) - a11 * f[2];
            f[1] = f[0], f[0] = h, f[3] = f[2], f[2] = y1;
            const double y2 = ((y1 + 2 * f[4] + f[5]) - a22 * f[7]) - a21 * f[6];
            f[5] = f[4], f[4] = y1, f[7] = f[6], f[6] = y2;
            const double y3 = ((y2 + 2 * f[8] + f[9]) - a32 * f[11]) - a31 * f[10];
            f[9] = f[8], f[8] = y2, f[11] = f[10], f[10] = y3;
            if (++phase == d_.decimation) {
                phase = 0;
                visit(Back(y3 * gain_) * gain);
            }
        }
        vx_ = vx, e_ = e;
        f_ = f;
        phase_ = phase;
    }

private:
    // The weighting, squaring and smoothing of one band-limited sample.
    double Back(double x) {
        for (std::size_t i = 0; i < d_.weighting.size(); ++i) {
            const Section& c = d_.weighting[i];
            auto& z = z_[i];
            const double out = c.b0 * x + z[0];
            z[0] = c.b1 * x - c.a1 * out + z[1];
            z[1] = c.b2 * x - c.a2 * out;
            x = out;
        }
        const double sq = x * x;
        ly_ = d_.lp_b0 * (sq + lx_) - d_.lp_a1 * ly_;
        lx_ = sq;
        return ly_;
    }

    Design d_;
    double gain_;
    double vx_, e_ = 0;
    std::array<double, 4 * kLowpassSections> f_{};
    int phase_ = 0;
    std::array<std::array<double, 2>, 2> z_{};
    double lx_ = 0, ly_ = 0;
};

constexpr std::int64_t kBlock = 4096;

// Runs the chain over a record: the settling part unread, the window to the
// visitor.
template <typename Visit>
void RunRecord(const Design& d, std::int64_t settle, std::int64_t window, const SignalSource& source,
               double gain, Visit&& visit) {
    std::vector<double> block(kBlock);
    const std::int64_t total = settle + window;
    double sum = 0;
    for (std::int64_t first = 0; first < total; first += kBlock) {
        const auto n = static_cast<std::size_t>(std::min(kBlock, total - first));
        source(first, std::span(block.data(), n));
        for (std::size_t i = 0; i < n; ++i) sum += block[i] * block[i];
    }
    const double mean_square = total > 0 ? sum / static_cast<double>(total) : 0;
    if (!(mean_square > 0)) return;
    Chain chain(d, mean_square);
    for (std::int64_t first = 0; first < total; first += kBlock) {
        const auto n = static_cast<std::size_t>(std::min(kBlock, total - first));
        source(first, std::span(block.data(), n));
        // The part of the block that settles, and the part that is read.
        const auto unread = static_cast<std::size_t>(std::clamp<std::int64_t>(settle - first, 0, kBlock));
        if (unread > 0) chain.Run(std::span<const double>(block.data(), std::min(unread, n)), gain, [](double) {});
        if (unread < n) chain.Run(std::span<const double>(block.data() + unread, n - unread), gain, visit);
    }
}

struct GainKey {
    double mains_hz, lowpass_hz;
    Lamp lamp;
    int samples_per_cycle;
    bool operator==(const GainKey&) const = default;
};

// The gain that makes the reference modulation's largest Pinst 1.
double MeasureGain(const MeterSetup& setup, const Design& d) {
    const double rate = setup.SampleRate();
    const double half_depth = ReferenceDepth(setup.lamp) / 2;
    const double wm = kTwoPi * 8.8 / rate, wc = kTwoPi / setup.samples_per_cycle;
    const SignalSource reference = [&](std::int64_t first, std::span<double> out) {
        for (std::size_t i = 0; i < out.size(); ++i) {
            const auto n = static_cast<double>(first + static_cast<std::int64_t>(i));
            out[i] = (1 + half_depth * std::sin(wm * n)) * std::sin(wc * n);
        }
    };
    double largest = 0;
    RunRecord(d, static_cast<std::int64_t>(kSettleSeconds * rate), static_cast<std::int64_t>(10 * rate), reference,
              1, [&](double p) { largest = std::max(largest, p); });
    return 1 / largest;
}

double GainFor(const MeterSetup& setup, const Design& d) {
    static std::mutex mutex;
    static std::vector<std::pair<GainKey, double>> known;
    const GainKey key{setup.mains_hz, setup.lowpass_hz, setup.lamp, setup.samples_per_cycle};
    {
        const std::lock_guard lock(mutex);
        for (const auto& [k, g] : known)
            if (k == key) return g;
    }
    const double gain = MeasureGain(setup, d);
    const std::lock_guard lock(mutex);
    if (known.size() > 64) known.clear();
    known.emplace_back(key, gain);
    return gain;
}

}  // namespace

MeterSetup SetupFor(double mains_hz, double mains_v) {
    MeterSetup s;
    s.mains_hz = mains_hz;
    s.lamp = mains_v > 160 ? Lamp::k230V : Lamp::k120V;
    s.lowpass_hz = mains_hz < 55 ? 35 : 42;
    s.samples_per_cycle = std::max(8, static_cast<int>(std::ceil(3200 / mains_hz)));
    return s;
}

double ReferenceDepth(Lamp lamp) { return lamp == Lamp::k120V ? 0.00321 : 0.00250; }

Reading Measure(const MeterSetup& setup, std::int64_t settle_samples, std::int64_t window_samples,
                const SignalSource& source) {
    const Design d = DesignFor(setup);
    const double gain = GainFor(setup, d);
    LevelClassifier levels;
    Reading r;
    RunRecord(d, settle_samples, window_samples, source, gain, [&](double p) {
        levels.Add(p);
        r.pinst_max = std::max(r.pinst_max, p);
    });
    levels.Flush();
    if (window_samples <= 0) return r;
    static constexpr std::array<double, 15> kPercent{0.1, 0.7, 1, 1.5, 2.2, 3, 4, 6, 8, 10, 13, 17, 30, 50, 80};
    const auto p = levels.Exceeded(kPercent);
    const double p01 = p[0];
    const double p1s = (p[1] + p[2] + p[3]) / 3;
    const double p3s = (p[4] + p[5] + p[6]) / 3;
    const double p10s = (p[7] + p[8] + p[9] + p[10] + p[11]) / 5;
    const double p50s = (p[12] + p[13] + p[14]) / 3;
    const double sum = 0.0314 * p01 + 0.0525 * p1s + 0.0657 * p3s + 0.28 * p10s + 0.08 * p50s;
    r.pst = std::sqrt(std::max(sum, 0.0));
    return r;
}

}  // namespace tarvel::flicker
