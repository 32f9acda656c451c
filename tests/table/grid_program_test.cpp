// SPDX-License-Identifier: GPL-3.0-or-later
// tarvel-table with the grid values and the spectrum, as a user runs it:
// the known case of a 1000 W heater at 230 V cut off at 90°, where Class A
// turns between 758 and 759 W, the 16 A bound near no cut-off, and the
// ends of the half-wave however they are asked for.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "program_support.h"

namespace tarvel::testing {
namespace {

nlohmann::json Json(const std::vector<std::string>& args) {
    std::vector<std::string> all = args;
    all.insert(all.end(), {"--format", "json"});
    const Outcome r = RunTable(all);
    EXPECT_EQ(r.status, 0) << r.err;
    return nlohmann::json::parse(r.out);
}

TEST(GridProgram, KnownCase) {
    const nlohmann::json j = Json({"-u", "230", "-p", "1000", "--angle", "90", "--harmonics"});
    EXPECT_NEAR(j["power_factor"].get<double>(), 0.7071, 5e-5);
    EXPECT_NEAR(j["apparent_power_va"].get<double>(), 707.1, 0.05);
    EXPECT_NEAR(j["harmonics"][1]["current_a"].get<double>(), 1.384, 5e-4);
    EXPECT_NEAR(j["thd_percent"].get<double>(), 63.94, 0.005);
    EXPECT_NEAR(j["class_a_max_w"].get<double>(), 758.7, 0.05);
    EXPECT_EQ(j["within_class_a"], false);
    for (const char* watts : {"758", "759"}) {
        const nlohmann::json at = Json({"-u", "230", "-p", watts, "--angle", "90", "--harmonics"});
        EXPECT_EQ(at["within_class_a"], std::string(watts) == "758") << watts;
    }
    // The same figures as a row of the table.
    const auto rows = CsvRecords(RunTable({"-u", "230", "-p", "1000", "--angle", "5,90", "--grid", "--format", "csv"}).out);
    ASSERT_EQ(rows.size(), 3u);
    ASSERT_EQ(rows[0].size(), 10u);
    EXPECT_EQ(rows[0][9], "class_a_max_w");
    EXPECT_EQ(rows[1][9], "3680");  // 16 A at 230 V
    EXPECT_NEAR(std::stod(rows[2][9]), 758.7, 0.05);
    EXPECT_NEAR(std::stod(rows[2][6]), 707.1, 0.05);
}

// A current exactly at its limit is within it: 15.591252177626094 A at
// 10.5° puts order 25 on 0.09 A, its limit 0.15 · 15/25.
TEST(GridProgram, ACurrentExactlyAtItsLimitIsWithin) {
    const nlohmann::json j = Json({"-u", "230", "-i", "15.591252177626094", "--angle", "10.5", "--harmonics"});
    const nlohmann::json& order25 = j["harmonics"][12];
    ASSERT_EQ(order25["order"], 25);
    EXPECT_EQ(order25["limit_a"].get<double>(), (0.15 * 15) / 25);
    EXPECT_EQ(order25["current_a"].get<double>(), order25["limit_a"].get<double>());
    EXPECT_EQ(order25["within_limit"], true);
    EXPECT_EQ(j["harmonics"][11]["within_limit"], false);  // order 23, above
}

// The text a person reads: orders 15 to 39 above their limits.
TEST(GridProgram, SpectrumTextNamesTheOrdersAboveTheirLimits) {
    const Outcome r = RunTable({"-u", "230", "-p", "1000", "--angle", "90", "--harmonics"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_NE(r.out.find("\nВыше пределов класса A гармоники 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39.\n"
                         "Сравнение с пределами класса A"),
              std::string::npos)
        << r.out;
    int over = 0;
    int within = 0;
    for (std::size_t at = 0; (at = r.out.find('\n', at)) != std::string::npos; ++at) {
        const std::string line = r.out.substr(at + 1, r.out.find('\n', at + 1) - at - 1);
        over += line.ends_with("нет");
        within += line.ends_with("да");
    }
    EXPECT_EQ(over, 13);   // 15, 17, …, 39
    EXPECT_EQ(within, 6);  // 3, 5, …, 13
}

// No current flows: at 180°, at half a period, for a share of 0 and for
// 0 W. An empty field, null, a dash; never inf or nan.
TEST(GridProgram, NoCurrentHasNoRatios) {
    const std::vector<std::vector<std::string>> asked = {
        {"--angle", "180"}, {"--time", "10"}, {"--share", "0"}, {"--watts", "0"}};
    for (const auto& steps : asked) {
        std::vector<std::string> args = {"-u", "230", "-p", "1000", "--grid", "--format", "csv"};
        args.insert(args.end(), steps.begin(), steps.end());
        const auto rows = CsvRecords(RunTable(args).out);
        ASSERT_EQ(rows.size(), 2u) << steps[0];
        EXPECT_EQ(rows[1], (std::vector<std::string>{"0", "180", "10", "0", "0", "0", "0", "", "", "3680"})) << steps[0];

        args = {"-u", "230", "-p", "1000", "--harmonics"};
        args.insert(args.end(), steps.begin(), steps.end());
        const nlohmann::json j = Json(args);
        EXPECT_TRUE(j["power_factor"].is_null()) << steps[0];
        EXPECT_TRUE(j["thd_percent"].is_null()) << steps[0];
        for (const auto& h : j["harmonics"]) EXPECT_TRUE(h["percent_of_fundamental"].is_null()) << steps[0];
        const Outcome text = RunTable(args);
        EXPECT_NE(text.out.find("коэффициент мощности —, искажения тока — %"), std::string::npos) << text.out;
        for (const char* bad : {"inf", "nan", "~~~~~"}) EXPECT_EQ(text.out.find(bad), std::string::npos) << bad;
    }
    // No cut-off: a sine.
    const nlohmann::json sine = Json({"-u", "230", "-p", "1000", "--angle", "0", "--harmonics"});
    EXPECT_EQ(sine["power_factor"], 1);
    EXPECT_EQ(sine["thd_percent"], 0);
}

// Extreme numbers with the grid values: a whole table in which the only
// values without one are the undefined ratios, or a refusal.
TEST(GridProgram, ExtremeInputsGiveAWholeTableOrARefusal) {
    // The corners of the ranges, and beyond them.
    const std::vector<std::vector<std::string>> inputs = {
        {"-f", "0.001"}, {"-f", "1000000"}, {"-u", "1e6", "-r", "1e6"}, {"-u", "1e6", "-i", "1e6"},
        {"-u", "1e-3", "-p", "1e-6"}, {"-u", "1e-3", "-r", "1e-3"}, {"-u", "1e-3", "-i", "1e-3"},
        {"-u", "1e6", "-p", "1e12"}, {"-u", "1e-3"}, {"-u", "1e6"},
        {"-f", "0.001", "-u", "1e6", "-i", "1e6"}, {"-f", "1e6", "-u", "1e-3", "-i", "1e-3"},
        {"-u", "1.2e307"}, {"-u", "1e154", "-r", "1e300"}, {"-u", "1e-300", "-i", "1e300"},
    };
    int tables = 0;
    for (const auto& input : inputs) {
        for (const char* format : {"text", "csv", "json"}) {
            for (const char* mode : {"--grid", "--harmonics"}) {
                std::vector<std::string> args = input;
                const bool grid = std::string(mode) == "--grid";
                for (const char* a : {mode, "--share", grid ? "0.5:100:0.5" : "37", "--format", format})
                    args.emplace_back(a);
                const auto out = TableOrRefusal(args);
                if (!out) continue;
                ++tables;
                std::string what;
                for (const auto& a : args) what += a + " ";
                // What the comparison is comes after the table, with a dash of its own.
                const std::string table = out->substr(0, out->find("Сравнение с пределами"));
                for (const char* bad : {"inf", "nan", "~~~~~"}) EXPECT_EQ(table.find(bad), std::string::npos) << what << bad;
                // The table's rows have every value (from a share of 0.5 %
                // on, current flows) but the largest load within Class A,
                // which none of these mains has: each of the 200 rows one
                // no value; the spectrum's first order has no limit, and an
                // order outside Class A's scope no verdict.
                if (!grid) continue;
                const std::string none = std::string(format) == "text"  ? "—"
                                         : std::string(format) == "csv" ? ",\r"
                                                                        : "null";
                std::size_t count = 0;
                for (std::size_t at = table.find(none); at != std::string::npos; at = table.find(none, at + 1)) ++count;
                EXPECT_EQ(count, 200u) << what;
                EXPECT_EQ(table.find(",,"), std::string::npos) << what;
            }
        }
    }
    EXPECT_GT(tables, 30);
}

}  // namespace
}  // namespace tarvel::testing
