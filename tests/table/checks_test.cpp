// SPDX-License-Identifier: GPL-3.0-or-later
// The checking layer: every setting's problem at once, in order, each of its
// kind; what depends on a wrong or unread setting left unjudged; and the
// ranges, in which every figure of a row, its grid values and its spectrum
// is finite, normal or 0, and agrees with the physics of a resistive load.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "checks.h"
#include "harmonics.h"
#include "rows.h"
#include "translation.h"

namespace tarvel::table {
namespace {

using cutoff::LoadKind;

Settings Make(cutoff::Mains mains, cutoff::Load load, StepsKind kind, const char* steps) {
    Settings s;
    s.mains = mains;
    s.load = load;
    s.steps_kind = kind;
    s.steps = ReadStepList(steps).list;
    return s;
}

TEST(Check, GivesEverySettingsProblemInOrderWithItsKind) {
    Settings s = Make({0, -1}, {LoadKind::kPower, -5}, StepsKind::kShare, "200");
    s.name = "class";
    s.format = Format::kC;
    s.grid = true;
    s.min_delay_us = -1;
    s.max_delay_us = 0.5;
    const Checked c = Check(s);
    const std::vector<std::pair<Setting, ProblemKind>> expected = {
        {Setting::kFrequency, ProblemKind::kFrequencyOutOfRange}, {Setting::kVoltage, ProblemKind::kVoltageOutOfRange},
        {Setting::kLoad, ProblemKind::kLoadOutOfRange},           {Setting::kSteps, ProblemKind::kStepOutOfRange},
        {Setting::kName, ProblemKind::kNameTaken},                {Setting::kFormat, ProblemKind::kHeaderWithGrid},
        {Setting::kMinDelay, ProblemKind::kDelayOutOfRange},      {Setting::kMaxDelay, ProblemKind::kDelayNotWhole},
    };
    ASSERT_EQ(c.problems.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(c.problems[i].setting, expected[i].first) << i;
        EXPECT_EQ(c.problems[i].kind, expected[i].second) << c.problems[i].message;
        EXPECT_EQ(c.Of(expected[i].first), &c.problems[i]);
    }
    EXPECT_TRUE(c.notes.empty());
    EXPECT_EQ(FindProblem(s)->message, c.problems.front().message);
}

// From 400 V on, as the calculator warns, the settings are computed with a
// warning on the voltage; below, and where the voltage is wrong, none.
TEST(Check, WarnsAtTheCalculatorsVoltage) {
    const struct {
        double voltage;
        bool warned;
    } cases[] = {{230, false}, {399.99, false}, {400, true}, {220230, true}, {1e6, true}, {2e6, false}};
    for (const auto& c : cases) {
        const Checked checked = Check(Make({50, c.voltage}, {LoadKind::kPower, 1000}, StepsKind::kShare, "50"));
        EXPECT_EQ(checked.ok(), c.voltage <= kVoltageRange.high) << c.voltage;
        ASSERT_EQ(checked.notes.size(), c.warned ? 1u : 0u) << c.voltage;
        if (!c.warned) continue;
        EXPECT_EQ(checked.notes[0].setting, Setting::kVoltage);
        EXPECT_EQ(checked.notes[0].kind, NoteKind::kWarning);
        EXPECT_EQ(checked.notes[0].message, "превышено допустимое напряжение");
    }
}

// Class A's figures asked for (the grid values or the spectrum) outside its
// scope: one note at the first setting outside it, naming all that are; a
// table without them has none.
TEST(Check, NotesClassAOutsideItsScope) {
    const struct {
        cutoff::Mains mains;
        cutoff::Load load;
        std::optional<Setting> at;
    } cases[] = {
        {{50, 220}, {LoadKind::kPower, 1000}, {}},
        {{60, 240}, {LoadKind::kCurrent, 16}, {}},
        {{50, 230}, {}, {}},
        {{50, 219.99}, {LoadKind::kPower, 1000}, Setting::kVoltage},
        {{50, 240.01}, {}, Setting::kVoltage},
        {{49.9, 230}, {LoadKind::kPower, 1000}, Setting::kFrequency},
        {{60.1, 10000}, {LoadKind::kPower, 1000}, Setting::kFrequency},
        {{50, 230}, {LoadKind::kCurrent, 16.01}, Setting::kLoad},
        {{50, 230}, {LoadKind::kResistance, 14}, Setting::kLoad},  // 16.4 A
    };
    for (const auto& c : cases) {
        for (bool grid : {false, true}) {
            Settings s = Make(c.mains, c.load, StepsKind::kShare, "50");
            (grid ? s.grid : s.harmonics) = true;
            const Checked checked = Check(s);
            ASSERT_TRUE(checked.ok()) << c.mains.voltage_v;
            std::vector<Note> notes;
            for (const Note& n : checked.notes)
                if (n.kind == NoteKind::kUndefinedOutsideScope) notes.push_back(n);
            ASSERT_EQ(notes.size(), c.at ? 1u : 0u) << c.mains.voltage_v << " V " << c.mains.frequency_hz << " Hz";
            EXPECT_EQ(ClassAScopeOf(c.mains, c.load).Covers(), !c.at);
            if (!c.at) continue;
            EXPECT_EQ(notes[0].setting, *c.at);
            EXPECT_EQ(notes[0].message, ClassAScopeText(c.mains, c.load));
            // In the order of the settings, the voltage's warning among them.
            for (std::size_t i = 1; i < checked.notes.size(); ++i)
                EXPECT_LE(checked.notes[i - 1].setting, checked.notes[i].setting);
        }
        for (const Note& n : Check(Make(c.mains, c.load, StepsKind::kShare, "50")).notes)
            EXPECT_EQ(n.kind, NoteKind::kWarning) << n.message;
    }
    UseLanguage(Language::Russian);
    const std::string russian = ClassAScopeText({49.9, 120}, {LoadKind::kCurrent, 20});
    UseLanguage(Language::English);
    EXPECT_EQ(russian,
              "Класс A здесь не определён: его пределы установлены для сети 220–240 В, 50 или 60 Гц, и оборудования "
              "с током до 16 А, а напряжение 120 В, частота 49.9 Гц, полный ток нагрузки 20 А.");
    EXPECT_EQ(ClassAScopeText({50, 230}, {LoadKind::kCurrent, 16}), "");
}

TEST(Check, KindsOfProblems) {
    const struct {
        cutoff::Mains mains;
        cutoff::Load load;
        StepsKind kind;
        const char* steps;
        Setting setting;
        ProblemKind problem;
    } cases[] = {
        {{50, 230}, {LoadKind::kCurrent, 1e13}, StepsKind::kShare, "50", Setting::kLoad, ProblemKind::kLoadOutOfRange},
        {{50, 1e6}, {LoadKind::kCurrent, 1e7}, StepsKind::kShare, "50", Setting::kLoad, ProblemKind::kLoadDerivedOutOfRange},
        {{50, 1e-3}, {LoadKind::kResistance, 1e10}, StepsKind::kShare, "50", Setting::kLoad, ProblemKind::kLoadDerivedOutOfRange},
        {{50, 230}, {}, StepsKind::kWatts, "50", Setting::kLoad, ProblemKind::kWattsNeedLoad},
        {{50, 230}, {LoadKind::kPower, 1000}, StepsKind::kWatts, "1001", Setting::kSteps, ProblemKind::kStepOutOfRange},
        {{50, 230}, {LoadKind::kPower, 1000}, StepsKind::kWatts, "0,9e-5", Setting::kSteps, ProblemKind::kStepUnresolvable},
        {{50, 230}, {}, StepsKind::kShare, "0:100:10,5", Setting::kSteps, ProblemKind::kStepOutOfRange},  // unread list
        {{50, 230}, {}, StepsKind::kShare, "1e-6", Setting::kSteps, ProblemKind::kStepUnresolvable},
        {{50, 230}, {}, StepsKind::kAngle, "1e-10,90", Setting::kSteps, ProblemKind::kStepOutOfRange},
        {{50, 230}, {}, StepsKind::kTime, "10.0001", Setting::kSteps, ProblemKind::kStepOutOfRange},
        {{50, 230}, {}, StepsKind::kTime, "5e-10", Setting::kSteps, ProblemKind::kStepOutOfRange},
    };
    for (const auto& c : cases) {
        const StepListReading steps = ReadStepList(c.steps);
        if (!steps.ok()) continue;  // a list that does not read is the reading's
        const Checked checked = Check(Make(c.mains, c.load, c.kind, c.steps));
        ASSERT_EQ(checked.problems.size(), 1u) << c.steps;
        EXPECT_EQ(checked.problems[0].setting, c.setting) << c.steps;
        EXPECT_EQ(checked.problems[0].kind, c.problem) << checked.problems[0].message;
    }
    Settings spectrum = Make({50, 230}, {}, StepsKind::kAngle, "10,20");
    spectrum.harmonics = true;
    EXPECT_EQ(Check(spectrum).problems.at(0).kind, ProblemKind::kSpectrumNeedsOneStep);
    spectrum.steps = ReadStepList("10").list;
    spectrum.format = Format::kC;
    EXPECT_EQ(Check(spectrum).problems.at(0).kind, ProblemKind::kHeaderWithSpectrum);
    Settings slow = Make({7.62, 230}, {}, StepsKind::kShare, "0,50");
    slow.format = Format::kC;
    EXPECT_EQ(Check(slow).problems.at(0).kind, ProblemKind::kDelayTooLong);
    slow.name = "9";
    EXPECT_EQ(Check(slow).problems.at(0).kind, ProblemKind::kNameNotIdentifier);
    // A delay is judged only with everything else right.
    EXPECT_EQ(Check(slow).problems.size(), 1u);
}

// What rests on a setting that is wrong or was not read is not judged: the
// load at a wrong voltage, a wanted power of a wrong load, a time at a wrong
// frequency; what rests on nothing is, whatever else is wrong.
TEST(Check, LeavesWhatRestsOnAWrongSettingUnjudged) {
    const Checked wrong_voltage = Check(Make({50, 0}, {LoadKind::kResistance, 1e-9}, StepsKind::kWatts, "5000"));
    ASSERT_EQ(wrong_voltage.problems.size(), 2u);
    EXPECT_EQ(wrong_voltage.problems[1].kind, ProblemKind::kLoadOutOfRange);  // the value alone
    const Checked wrong_load = Check(Make({50, 230}, {LoadKind::kPower, -1}, StepsKind::kWatts, "-5"));
    ASSERT_EQ(wrong_load.problems.size(), 1u);
    const Checked wrong_frequency = Check(Make({0, 230}, {}, StepsKind::kTime, "99"));
    ASSERT_EQ(wrong_frequency.problems.size(), 1u);
    const Checked shares = Check(Make({0, 0}, {}, StepsKind::kShare, "101"));
    ASSERT_EQ(shares.problems.size(), 3u);

    // Unread: the voltage box could not be read, so neither it nor the load is judged.
    Unread unread;
    unread.Add(Setting::kVoltage);
    const Checked partly = Check(Make({0, 0}, {LoadKind::kPower, 1e20}, StepsKind::kShare, "200"), unread);
    ASSERT_EQ(partly.problems.size(), 3u);
    EXPECT_EQ(partly.problems[0].setting, Setting::kFrequency);
    EXPECT_EQ(partly.problems[1].kind, ProblemKind::kLoadOutOfRange);
    EXPECT_EQ(partly.problems[2].setting, Setting::kSteps);
    EXPECT_FALSE(partly.Of(Setting::kVoltage));
}

// Every double is finite, and 0 or normal: no silent underflow.
void ExpectComputable(double v, const std::string& what) {
    EXPECT_TRUE(std::isfinite(v)) << what << ": " << v;
    EXPECT_TRUE(v == 0 || std::fabs(v) >= DBL_MIN) << what << ": " << v;
}

// At the corners of the ranges each figure of every row is computable, and
// the power, voltage and current after regulation are those of a resistive
// load: P0·share, U·√share, I0·√share (I0 = P0/U).
// Burst firing's settings: each problem of its own kind, last in the
// settings' order; a heater outside the flicker standard a note, not a
// problem.
TEST(Check, BurstFiringsProblemsAndNote) {
    const cutoff::Mains k230V{50, 230};
    const cutoff::Load heater{LoadKind::kPower, 2000};
    const auto burst = [&](double m) {
        Settings s = Make(k230V, heater, StepsKind::kShare, "50");
        s.burst.period = m;
        return s;
    };
    const auto kind_of = [](const Settings& s) {
        const Checked c = Check(s);
        EXPECT_EQ(c.problems.size(), 1u);
        EXPECT_EQ(c.problems.empty() ? Setting::kFrequency : c.problems.back().setting, Setting::kBurst);
        return c.problems.empty() ? ProblemKind::kFrequencyOutOfRange : c.problems.back().kind;
    };
    for (double m : {0.0, 1.5, 1e9, -1.0, 100'001.0}) EXPECT_EQ(kind_of(burst(m)), ProblemKind::kBurstPeriodOutOfRange) << m;
    for (double m : {1.0, 2.0, 100'000.0}) EXPECT_TRUE(Check(burst(m)).ok()) << m;
    Settings angle = burst(10);
    angle.steps_kind = StepsKind::kAngle;
    EXPECT_EQ(kind_of(angle), ProblemKind::kBurstWithCutoffs);
    for (const auto& [r, x] : {std::pair{0.0, 0.0}, std::pair{-0.1, 0.25}, std::pair{0.4, -0.1}, std::pair{2e3, 0.0}}) {
        Settings z = burst(10);
        z.burst.impedance = burst::SupplyImpedance{r, x, 50};
        EXPECT_EQ(kind_of(z), ProblemKind::kImpedanceOutOfRange) << r << " " << x;
    }
    Settings spread = Make(k230V, heater, StepsKind::kShare, "50");
    spread.burst.spread = burst::Spread::kBlock;
    EXPECT_EQ(kind_of(spread), ProblemKind::kBurstWithoutBurst);
    Settings compare = Make(k230V, {}, StepsKind::kShare, "50");
    compare.burst.compare = true;
    EXPECT_EQ(kind_of(compare), ProblemKind::kCompareNeedsLoad);
    compare.load = heater;
    compare.steps = ReadStepList("10,20").list;
    EXPECT_EQ(kind_of(compare), ProblemKind::kCompareNeedsOneStep);
    compare.steps = ReadStepList("50").list;
    compare.burst.periods = ReadStepList("10,2.5").list;
    EXPECT_EQ(kind_of(compare), ProblemKind::kPeriodsOutOfRange);
    // After the steps' own problem, as every setting after an earlier one.
    Settings both = burst(0);
    both.steps = ReadStepList("200").list;
    const Checked c = Check(both);
    ASSERT_EQ(c.problems.size(), 2u);
    EXPECT_EQ(c.problems[0].setting, Setting::kSteps);
    EXPECT_EQ(c.problems[1].setting, Setting::kBurst);
    // 120 V mains: computed, the verdict undefined.
    Settings low = burst(10);
    low.mains.voltage_v = 120;
    const Checked n = Check(low);
    EXPECT_TRUE(n.ok());
    ASSERT_EQ(n.notes.size(), 1u);
    EXPECT_EQ(n.notes[0].kind, NoteKind::kUndefinedOutsideScope);
    EXPECT_TRUE(Check(burst(10)).notes.empty());
}

TEST(Ranges, EveryFigureAtTheirCornersIsComputableAndRight) {
    const std::vector<double> frequencies = {kFrequencyRange.low, 50, kFrequencyRange.high};
    const std::vector<double> voltages = {kVoltageRange.low, 230, kVoltageRange.high};
    const std::vector<double> loads = {kLoadRange.low, 1, kLoadRange.high};
    int rows = 0;
    for (double f : frequencies)
        for (double u : voltages)
            for (LoadKind kind : {LoadKind::kPower, LoadKind::kCurrent, LoadKind::kResistance})
                for (double value : loads) {
                    const cutoff::Load load{kind, value};
                    for (StepsKind steps_kind : {StepsKind::kShare, StepsKind::kAngle, StepsKind::kTime, StepsKind::kWatts}) {
                        const double full = cutoff::FullPowerW({f, u}, load);
                        const double half = cutoff::HalfPeriodMs(f);
                        std::vector<double> values;
                        switch (steps_kind) {
                            case StepsKind::kShare: values = {0, kSmallestShare, 0.5, 50, 99.99999, 100}; break;
                            case StepsKind::kAngle: values = {0, kSmallestCutoff, 0.001, 90, 179.9999999, 180}; break;
                            case StepsKind::kTime: values = {0, kSmallestCutoff, half / 3, half}; break;
                            case StepsKind::kWatts: values = {0, full * 1.0001e-7, full / 2, full}; break;
                        }
                        Settings s;
                        s.mains = {f, u};
                        s.load = load;
                        s.steps_kind = steps_kind;
                        for (double v : values) {
                            s.steps = StepList(v, "");
                            if (!Check(s).ok()) continue;  // a load whose others leave the range
                            const std::string what = "f " + std::to_string(f) + " U " + std::to_string(u) + " load " +
                                                     std::to_string(value) + " step " + std::to_string(v);
                            const cutoff::Row row = ComputeRow(s.mains, load, steps_kind, v);
                            ++rows;
                            for (double x : {row.share_percent, row.angle_deg, row.time_ms, row.power_w, row.voltage_v,
                                             row.current_a})
                                ExpectComputable(x, what);
                            ASSERT_GE(row.share_percent, 0) << what;
                            const double share = cutoff::RowAtAngle(s.mains, load, row.angle_deg).share_percent / 100;
                            EXPECT_NEAR(row.power_w, full * share, 1e-12 * full) << what;
                            EXPECT_NEAR(row.voltage_v, u * std::sqrt(share), 1e-9 * u) << what;
                            const double i0 = full / u;
                            EXPECT_NEAR(row.current_a, i0 * std::sqrt(share), 1e-9 * i0) << what;
                            const cutoff::Spectrum spectrum = cutoff::SpectrumAt(s.mains, load, row);
                            if (share > 0) {
                                ExpectComputable(spectrum.grid.power_factor, what);
                                ExpectComputable(spectrum.grid.thd_percent, what);
                            }
                            ExpectComputable(spectrum.grid.apparent_power_va, what);
                            ExpectComputable(spectrum.grid.class_a_max.power_w, what);
                            for (const cutoff::Harmonic& h : spectrum.harmonics) {
                                ExpectComputable(h.current_a, what + " order " + std::to_string(h.order));
                                if (share > 0) ExpectComputable(h.percent_of_fundamental, what);
                            }
                        }
                    }
                }
    EXPECT_GT(rows, 900);
}

// From the smallest share on, at any frequency of the range, the cut-off
// found gives the share wanted to 1e-9 of it; the layer's margin below.
TEST(Ranges, EveryShareFromTheSmallestOnIsFoundTo1e9OfIt) {
    for (double f : {kFrequencyRange.low, 0.0137, 1.0, 50.0, 60.0, 400.0, 12345.6, kFrequencyRange.high}) {
        Settings s;
        s.mains = {f, 230};
        int missed_below = 0;
        for (double e = -8; e <= 2; e += 0.002) {
            const double share = std::min(100.0, std::pow(10, e));
            const bool hits = InverseRowHits(s, share, ComputeRow(s.mains, s.load, StepsKind::kShare, share));
            if (share >= kSmallestShare) {
                EXPECT_TRUE(hits) << f << " Hz, " << share << " %";
            } else {
                missed_below += !hits;
            }
        }
        // Below it the formulas do miss: the limit is no formality.
        EXPECT_GT(missed_below, 0) << f;
    }
}

}  // namespace
}  // namespace tarvel::table
