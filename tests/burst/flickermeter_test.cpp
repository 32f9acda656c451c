// SPDX-License-Identifier: GPL-3.0-or-later
// The flickermeter against the published test points of its standard.
//
// The rectangular changes for Pst = 1 (IEC 61000-4-15 ed. 2, Table 5) as
// listed in Siemens' SICAM P850/P855 7KG85X manual (E50417-H1040-C482-A9,
// edition 03.2022, Table 6-4, p. 120). The modulations for a largest Pinst
// of 1 (ed. 2, Tables 1a/1b sinusoidal and 2a/2b rectangular) as transcribed
// into Martin Šíra's verify_flicker_sim.m (CMI, 2012, version 1.3.0, its
// edition-2 lists); its Table 5 lists agree with the manual's digit for
// digit. Only the tables' numbers are taken from there.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "flickermeter.h"

namespace {

using tarvel::flicker::Measure;
using tarvel::flicker::MeterSetup;
using tarvel::flicker::Reading;
using tarvel::flicker::SetupFor;

constexpr double kPi = std::numbers::pi;

enum class Shape { kSine, kRectangle };

// A modulated mains sine: depth is the peak-to-peak relative change ΔV/V,
// so the modulation's amplitude is half of it. A rectangle of frequency f
// makes 2f changes a second, its edges wherever its own period puts them;
// it starts start_s into the window (before it, the lower level).
Reading RunModulated(const MeterSetup& setup, Shape shape, double modulation_hz, double depth,
                     double window_s, double start_s = 0) {
    const double rate = setup.SampleRate();
    const auto settle = static_cast<std::int64_t>(tarvel::flicker::kSettleSeconds * rate);
    const auto window = static_cast<std::int64_t>(window_s * rate);
    const double half = depth / 2;
    const auto source = [&](std::int64_t first, std::span<double> out) {
        for (std::size_t i = 0; i < out.size(); ++i) {
            const auto n = first + static_cast<std::int64_t>(i);
            const double t = static_cast<double>(n - settle) / rate - start_s;
            double m = 0;
            if (shape == Shape::kSine) {
                m = half * std::sin(2 * kPi * modulation_hz * t);
            } else if (t >= 0) {
                // Up for the first half of each period, down for the second.
                const double phase = t * modulation_hz - std::floor(t * modulation_hz);
                m = phase < 0.5 ? half : -half;
            } else {
                m = -half;
            }
            out[i] = (1 + m) * std::sin(2 * kPi * static_cast<double>(n) / setup.samples_per_cycle);
        }
    };
    return Measure(setup, settle, window, source);
}

struct Mains {
    const char* name;
    double hz;
    double volts;
};

constexpr Mains k230V50{"230 V 50 Hz", 50, 230};
constexpr Mains k230V60{"230 V 60 Hz", 60, 230};
constexpr Mains k120V50{"120 V 50 Hz", 50, 120};
constexpr Mains k120V60{"120 V 60 Hz", 60, 120};

struct Table5 {
    Mains mains;
    std::vector<double> changes_per_minute;
    std::vector<double> depth_percent;
};

// Pst of rectangular changes over the 10-minute window, each within ±5 %.
TEST(FlickermeterTable5, RectangularChangesGivePstOfOne) {
    const std::vector<Table5> tables = {
        {k230V50, {1, 2, 7, 39, 110, 1620, 4000}, {2.715, 2.191, 1.450, 0.894, 0.722, 0.407, 2.343}},
        {k230V60, {1, 2, 7, 39, 110, 1620, 4800}, {2.719, 2.194, 1.450, 0.895, 0.723, 0.409, 3.263}},
        {k120V50, {1, 2, 7, 39, 110, 1620, 4000}, {3.178, 2.561, 1.694, 1.045, 0.844, 0.545, 3.426}},
        {k120V60, {1, 2, 7, 39, 110, 1620, 4800}, {3.181, 2.564, 1.694, 1.040, 0.844, 0.548, 4.837}},
    };
    for (const auto& table : tables) {
        const MeterSetup setup = SetupFor(table.mains.hz, table.mains.volts);
        for (std::size_t i = 0; i < table.changes_per_minute.size(); ++i) {
            const double cpm = table.changes_per_minute[i];
            // r changes a minute are a rectangle of r/120 Hz.
            const Reading r = RunModulated(setup, Shape::kRectangle, cpm / 120, table.depth_percent[i] / 100,
                                           tarvel::flicker::kWindowSeconds, 2.0);
            EXPECT_NEAR(r.pst, 1.0, 0.05) << table.mains.name << ", " << cpm << " changes/min";
            if (std::getenv("TARVEL_FLICKER_FIGURES")) std::printf("table5 %s %g/min: Pst %.4f\n", table.mains.name, cpm, r.pst);
        }
    }
}

// The meter reads relative changes: the record's own RMS sets its scale,
// not the mains' nominal voltage, so a record scaled reads the same; twice
// the step reads about twice as much; and a steady sine reads next to
// nothing (what is left of twice the mains frequency after the 35 Hz
// low-pass reads about 0.009).
TEST(Flickermeter, ReadsRelativeChangesOnly) {
    const MeterSetup setup = SetupFor(50, 230);
    const double rate = setup.SampleRate();
    const auto settle = static_cast<std::int64_t>(tarvel::flicker::kSettleSeconds * rate);
    const auto window = static_cast<std::int64_t>(60 * rate);
    const auto record = [&](double scale, double depth) {
        return [=](std::int64_t first, std::span<double> out) {
            for (std::size_t i = 0; i < out.size(); ++i) {
                const auto n = static_cast<double>(first + static_cast<std::int64_t>(i));
                // Steps of depth every 0.5 s, 9 tenths of the time down.
                const double t = n / rate;
                const double down = t * 2 - std::floor(t * 2) < 0.9 ? 1 - depth : 1;
                out[i] = scale * down * std::sin(2 * kPi * n / setup.samples_per_cycle);
            }
        };
    };
    const double base = Measure(setup, settle, window, record(1, 0.01)).pst;
    ASSERT_GT(base, 0.5);
    EXPECT_NEAR(Measure(setup, settle, window, record(325.27, 0.01)).pst / base, 1, 1e-9);
    EXPECT_NEAR(Measure(setup, settle, window, record(0.5, 0.02)).pst / base, 2, 0.04);
    EXPECT_LT(Measure(setup, settle, window, record(325.27, 0)).pst, 0.01);
}

// The modulation frequencies both kinds of table share: 0.5 … 8 Hz by
// halves, 8.8, 9.5 … 12 by halves.
std::vector<double> LowFrequencies() {
    std::vector<double> f;
    for (int i = 1; i <= 16; ++i) f.push_back(0.5 * i);
    f.push_back(8.8);
    for (int i = 19; i <= 24; ++i) f.push_back(0.5 * i);
    return f;
}

// Tables 1a/1b go on 13 … 25 by ones, then the table's own last points.
std::vector<double> SineFrequencies(std::initializer_list<double> tail) {
    std::vector<double> f = LowFrequencies();
    for (int i = 13; i <= 25; ++i) f.push_back(i);
    f.insert(f.end(), tail);
    return f;
}

// Tables 2a/2b go on 13 … 21, 21.5, 22 … 25, 25.5, 28, 30.5, 33⅓, then the
// table's own last points.
std::vector<double> RectangleFrequencies(std::initializer_list<double> tail) {
    std::vector<double> f = LowFrequencies();
    for (int i = 13; i <= 21; ++i) f.push_back(i);
    f.push_back(21.5);
    for (int i = 22; i <= 25; ++i) f.push_back(i);
    for (double x : {25.5, 28.0, 30.5, 100.0 / 3}) f.push_back(x);
    f.insert(f.end(), tail);
    return f;
}

struct PinstTable {
    Mains mains;
    Shape shape;
    std::vector<double> hz;
    std::vector<double> depth_percent;
};

// The largest Pinst of each modulation, within ±8 % of 1.
TEST(FlickermeterPinstTables, ModulationsGiveLargestPinstOfOne) {
    const std::vector<PinstTable> tables = {
        {k230V50, Shape::kSine, SineFrequencies({100.0 / 3}),
         {2.325, 1.397, 1.067, 0.879, 0.747, 0.645, 0.564, 0.497, 0.442, 0.396, 0.357, 0.325, 0.300,
          0.280, 0.265, 0.256, 0.250, 0.254, 0.261, 0.271, 0.283, 0.298, 0.314, 0.351, 0.393, 0.438,
          0.486, 0.537, 0.590, 0.646, 0.704, 0.764, 0.828, 0.894, 0.964, 1.037, 2.128}},
        {k230V60, Shape::kSine, SineFrequencies({100.0 / 3, 40}),
         {2.325, 1.397, 1.067, 0.879, 0.747, 0.645, 0.564, 0.497, 0.442, 0.396, 0.357, 0.325, 0.300,
          0.280, 0.265, 0.256, 0.250, 0.254, 0.261, 0.271, 0.283, 0.298, 0.314, 0.351, 0.393, 0.438,
          0.486, 0.537, 0.590, 0.645, 0.703, 0.764, 0.826, 0.892, 0.959, 1.029, 1.758, 2.963}},
        {k120V50, Shape::kSine, SineFrequencies({100.0 / 3}),
         {2.453, 1.465, 1.126, 0.942, 0.815, 0.717, 0.637, 0.570, 0.514, 0.466, 0.426, 0.393, 0.366,
          0.346, 0.332, 0.323, 0.321, 0.329, 0.341, 0.355, 0.373, 0.394, 0.417, 0.469, 0.528, 0.592,
          0.660, 0.734, 0.811, 0.892, 0.978, 1.068, 1.162, 1.261, 1.365, 1.476, 3.111}},
        {k120V60, Shape::kSine, SineFrequencies({100.0 / 3, 40}),
         {2.453, 1.465, 1.126, 0.942, 0.815, 0.717, 0.637, 0.570, 0.514, 0.466, 0.426, 0.393, 0.366,
          0.346, 0.332, 0.323, 0.321, 0.329, 0.341, 0.355, 0.373, 0.394, 0.417, 0.469, 0.528, 0.592,
          0.660, 0.734, 0.811, 0.892, 0.977, 1.067, 1.160, 1.257, 1.359, 1.464, 2.570, 4.393}},
        {k230V50, Shape::kRectangle, RectangleFrequencies({}),
         {0.509, 0.467, 0.429, 0.398, 0.370, 0.352, 0.342, 0.332, 0.312, 0.291, 0.268, 0.248, 0.231, 0.216,
          0.207, 0.199, 0.196, 0.199, 0.203, 0.212, 0.222, 0.233, 0.245, 0.272, 0.308, 0.341, 0.376, 0.411,
          0.446, 0.497, 0.553, 0.585, 0.592, 0.612, 0.680, 0.743, 0.764, 0.806, 0.915, 0.847, 1.671}},
        {k230V60, Shape::kRectangle, RectangleFrequencies({37, 40}),
         {0.510, 0.468, 0.429, 0.399, 0.371, 0.351, 0.342, 0.331, 0.313, 0.291, 0.269, 0.249, 0.231,
          0.217, 0.206, 0.200, 0.196, 0.199, 0.203, 0.212, 0.222, 0.233, 0.244, 0.275, 0.306, 0.338,
          0.376, 0.420, 0.457, 0.498, 0.537, 0.584, 0.600, 0.611, 0.678, 0.753, 0.778, 0.768, 0.962,
          1.105, 1.258, 0.975, 2.327}},
        {k120V50, Shape::kRectangle, RectangleFrequencies({}),
         {0.597, 0.547, 0.503, 0.468, 0.438, 0.420, 0.408, 0.394, 0.372, 0.348, 0.323, 0.302, 0.283, 0.269,
          0.259, 0.253, 0.252, 0.258, 0.265, 0.278, 0.293, 0.308, 0.325, 0.363, 0.413, 0.460, 0.511, 0.562,
          0.611, 0.683, 0.768, 0.811, 0.820, 0.852, 0.957, 1.052, 1.087, 1.148, 1.303, 1.144, 2.443}},
        {k120V60, Shape::kRectangle, RectangleFrequencies({37, 40}),
         {0.598, 0.548, 0.503, 0.469, 0.439, 0.419, 0.408, 0.394, 0.373, 0.348, 0.324, 0.302, 0.283,
          0.269, 0.258, 0.253, 0.252, 0.258, 0.266, 0.278, 0.292, 0.308, 0.324, 0.367, 0.411, 0.457,
          0.509, 0.575, 0.626, 0.688, 0.746, 0.815, 0.837, 0.851, 0.946, 1.067, 1.088, 1.072, 1.383,
          1.602, 1.823, 1.304, 3.451}},
    };
    for (const auto& table : tables) {
        ASSERT_EQ(table.hz.size(), table.depth_percent.size()) << table.mains.name;
        const MeterSetup setup = SetupFor(table.mains.hz, table.mains.volts);
        for (std::size_t i = 0; i < table.hz.size(); ++i) {
            // Modulated from the record's first sample, a carrier's zero
            // crossing, so that no first step falls into the window.
            const Reading r = RunModulated(setup, table.shape, table.hz[i], table.depth_percent[i] / 100, 20,
                                           -tarvel::flicker::kSettleSeconds);
            const char* shape = table.shape == Shape::kSine ? "sine" : "rectangle";
            EXPECT_NEAR(r.pinst_max, 1.0, 0.08) << table.mains.name << ", " << shape << " " << table.hz[i] << " Hz";
            if (std::getenv("TARVEL_FLICKER_FIGURES"))
                std::printf("pinst %s %s %g Hz: %.4f\n", table.mains.name, shape, table.hz[i], r.pinst_max);
        }
    }
}

}  // namespace
