// SPDX-License-Identifier: GPL-3.0-or-later
// What the table program prints is what the calculator computes: each angle
// and time of its CSV, typed into the calculator in angle mode and in time
// mode, gives the wanted share and power.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "calculator_driver.h"
#include "cutoff.h"
#include "number_text.h"
#include "program_support.h"

namespace tarvel::testing {
namespace {

struct RoundTrip {
    const char* name;
    cutoff::Mains mains;
    cutoff::Load load;
    bool watts;  // the values are powers in W, else shares in %
    std::vector<double> values;
};

// Shares near 0, near 100 and between; 100 itself is the load without
// regulation and is left out of the comparison.
const std::vector<double> kShares = {0,    1e-5, 2e-5, 0.001, 0.5,  10,     25,        33.3, 50,
                                     66.7, 75,   90,   99.5,  99.999, 99.999999, 100};

std::vector<double> Steps(double from, double step, int count) {
    std::vector<double> values;
    for (int i = 0; i < count; ++i) values.push_back(from + i * step);
    return values;
}

const RoundTrip kCases[] = {
    {"power 50 Hz", {50, 220}, {cutoff::LoadKind::kPower, 1000}, false, kShares},
    {"current 60 Hz", {60, 230}, {cutoff::LoadKind::kCurrent, 8.7}, false, kShares},
    {"resistance 50 Hz", {50, 240}, {cutoff::LoadKind::kResistance, 26.45}, false, Steps(0, 2.5, 41)},
    {"resistance 60 Hz", {60, 120}, {cutoff::LoadKind::kResistance, 9.6}, false, kShares},
    {"watts near full power", {60, 120}, {cutoff::LoadKind::kPower, 1500}, true,
     {0, 0.001, 1, 750, 1499, 1499.999, 1499.999999, 1500}},
    {"watts by current", {50, 220}, {cutoff::LoadKind::kCurrent, 10}, true, Steps(0, 110, 21)},
    {"watts near full power by resistance", {50, 220}, {cutoff::LoadKind::kResistance, 48.4}, true,
     {2e-4, 500, 999.9, 999.999999}},
};

std::string List(const std::vector<double>& values) {
    std::string list;
    for (double v : values) list += (list.empty() ? "" : ",") + ShortestText(v);
    return list;
}

std::string LoadOption(cutoff::LoadKind kind) {
    switch (kind) {
        case cutoff::LoadKind::kPower: return "-p";
        case cutoff::LoadKind::kCurrent: return "-i";
        case cutoff::LoadKind::kResistance: return "-r";
        case cutoff::LoadKind::kNone: break;
    }
    return {};
}

double FullPower(const RoundTrip& c) {
    const double u = c.mains.voltage_v;
    const double x = c.load.value;
    switch (c.load.kind) {
        case cutoff::LoadKind::kPower: return x;
        case cutoff::LoadKind::kCurrent: return u * x;
        case cutoff::LoadKind::kResistance: return (u * u) / x;
        case cutoff::LoadKind::kNone: break;
    }
    return 0;
}

TEST(RoundTrip, TheCalculatorGivesTheWantedShareAndPower) {
    for (const RoundTrip& c : kCases) {
        const Outcome r = RunTable({"-f", ShortestText(c.mains.frequency_hz), "-u",
                                    ShortestText(c.mains.voltage_v), LoadOption(c.load.kind),
                                    ShortestText(c.load.value), c.watts ? "--watts" : "--share",
                                    List(c.values), "--format", "csv"});
        ASSERT_EQ(r.status, 0) << c.name << ": " << r.err;
        const auto records = CsvRecords(r.out);
        ASSERT_EQ(records.size(), c.values.size() + 1) << c.name;
        ASSERT_EQ(records[0][0], "share_percent");
        const double full = FullPower(c);
        int checked = 0;
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            const auto& fields = records[i + 1];
            ASSERT_EQ(fields.size(), 6u) << c.name;
            const double share = c.watts ? 100 * c.values[i] / full : c.values[i];
            const double wanted = c.watts ? c.values[i] : full * c.values[i] / 100;
            EXPECT_NEAR(std::stod(fields[0]), share, 1e-12) << c.name;
            if (share >= 100) continue;  // the load without regulation
            const std::string& angle = fields[1];
            const std::string& time = fields[2];
            for (const auto& [mode, text] :
                 {std::pair{CutoffMode::kAngle, angle}, std::pair{CutoffMode::kTime, time}}) {
                const DrivenCalculator driven(c.mains, c.load, mode, text);
                const Calculator& calc = driven.calculator;
                EXPECT_NEAR(calc.PeriodPercent(), share, 1e-9) << c.name << ": " << text;
                EXPECT_NEAR(calc.PowerAfter(), wanted, full * 1e-11) << c.name << ": " << text;
                // The power printed is the calculator's, unrounded, but for
                // the whole half-wave, where it is 0, not the residue.
                EXPECT_EQ(share > 0 ? calc.PowerAfter() : 0, std::stod(fields[3])) << c.name << ": " << text;
            }
            ++checked;
        }
        EXPECT_GT(checked, 3) << c.name;
    }
}

// The grid values stand on the calculator's own figures: typed into it,
// each row's angle gives a share of full power that is the power factor
// squared, and a current after regulation that is the apparent power over
// the mains voltage.
TEST(RoundTrip, GridValuesAreTheCalculatorsShareAndCurrent) {
    for (const RoundTrip& c : kCases) {
        if (c.watts) continue;
        const Outcome r = RunTable({"-f", ShortestText(c.mains.frequency_hz), "-u",
                                    ShortestText(c.mains.voltage_v), LoadOption(c.load.kind),
                                    ShortestText(c.load.value), "--share", List(c.values), "--grid",
                                    "--format", "csv"});
        ASSERT_EQ(r.status, 0) << c.name << ": " << r.err;
        const auto records = CsvRecords(r.out);
        ASSERT_EQ(records[0][6], "apparent_power_va");
        ASSERT_EQ(records[0][7], "power_factor");
        int checked = 0;
        for (std::size_t i = 1; i < records.size(); ++i) {
            const auto& fields = records[i];
            const double share = std::stod(fields[0]);
            if (share <= 0 || share >= 100) continue;
            const DrivenCalculator driven(c.mains, c.load, CutoffMode::kAngle, fields[1]);
            const Calculator& calc = driven.calculator;
            const double factor = std::stod(fields[7]);
            EXPECT_NEAR(factor * factor * 100, calc.PeriodPercent(), 1e-9) << c.name << ": " << fields[1];
            const double current = std::stod(fields[6]) / c.mains.voltage_v;
            EXPECT_EQ(FormatNumber(RoundToDigits(current, 1)), calc.Text(Field::Text12)) << c.name << ": " << fields[1];
            ++checked;
        }
        EXPECT_GT(checked, 3) << c.name;
    }
}

// The task as a user puts it: the angle and time that give 600 W from a
// 1000 W heater, as the program shows them, show 600 W in the calculator.
TEST(RoundTrip, SixHundredWattsAsShown) {
    const Outcome r = RunTable({"--watts", "600", "-p", "1000"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto second_line = r.out.substr(r.out.find('\n') + 1);
    std::istringstream row(second_line);
    std::string share, angle, time, power;
    row >> share >> angle >> time >> power;
    EXPECT_EQ(share, "60");
    EXPECT_EQ(power, "600");
    const cutoff::Mains mains;
    const cutoff::Load load{cutoff::LoadKind::kPower, 1000};
    EXPECT_EQ(DrivenCalculator(mains, load, CutoffMode::kAngle, angle).calculator.Text(Field::Text9), "600") << angle;
    EXPECT_EQ(DrivenCalculator(mains, load, CutoffMode::kTime, time).calculator.Text(Field::Text9), "600") << time;
}

}  // namespace
}  // namespace tarvel::testing
