// SPDX-License-Identifier: GPL-3.0-or-later
// A flickermeter on the sampled instantaneous voltage: the input divided by
// √2 times the RMS of the whole record, a squaring demodulator, a 0.05 Hz
// first-order high-pass and a 6th-order Butterworth low-pass, the weighting
// filter of the lamp and the eye, squaring and a 300 ms first-order
// smoothing give the instantaneous flicker sensation Pinst, scaled so that
// the reference modulation (sinusoidal at 8.8 Hz, of the lamp's reference
// depth) peaks at 1. Every filter is the bilinear transform of its analogue
// original, started in its steady state; the first part of the record only
// settles them. The weighting and what follows it run on every second
// sample or so (1,600 a second and more), the band filters having left
// nothing near that rate's half. Over the window that follows, the levels that Pinst exceeds
// for given shares of the time give the short-term severity Pst.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace tarvel::flicker {

// The two reference lamps: 230 V for mains above 160 V, 120 V below.
enum class Lamp : std::uint8_t { k230V, k120V };

struct MeterSetup {
    double mains_hz = 50;
    Lamp lamp = Lamp::k230V;
    double lowpass_hz = 35;      // 35 Hz on 50 Hz mains, 42 Hz on 60 Hz
    int samples_per_cycle = 64;  // of the mains; at least 3,200 samples/s

    double SampleRate() const { return mains_hz * samples_per_cycle; }
};

// The setup for a mains: the lamp by its voltage, the low-pass by its
// frequency, whole samples per cycle for at least 3,200 samples/s.
MeterSetup SetupFor(double mains_hz, double mains_v);

// The reference modulation's depth for a lamp: the peak-to-peak relative
// change ΔV/V (0.00250 for 230 V, 0.00321 for 120 V).
double ReferenceDepth(Lamp lamp);

// Writes the samples first … first + out.size() − 1 of the record; any
// scale, the meter normalises them. Called twice over the record.
using SignalSource = std::function<void(std::int64_t first, std::span<double> out)>;

struct Reading {
    double pst = 0;
    double pinst_max = 0;  // over the window
};

// Runs the meter over a record of settle + window samples and reads it over
// the window. The source must give the same samples both times.
Reading Measure(const MeterSetup& setup, std::int64_t settle_samples, std::int64_t window_samples,
                const SignalSource& source);

// Seconds that settle the filters before the window is read.
inline constexpr double kSettleSeconds = 30;
// The short-term window.
inline constexpr double kWindowSeconds = 600;

}  // namespace tarvel::flicker
