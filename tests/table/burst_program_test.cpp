// SPDX-License-Identifier: GPL-3.0-or-later
// tarvel-table's burst firing as a user runs it: its refusals, the columns
// and shape of each format, the C header of on-cycles, the comparison with
// phase angle for the known case of a 2000 W heater at 230 V and half power,
// and text within a terminal's width in both languages.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "burst_compare.h"
#include "program_support.h"
#include "split.h"

namespace tarvel::testing {
namespace {

// The programs run from here on speak this language.
class Speaking {
public:
    explicit Speaking(bool russian) {
        Keep("LC_ALL", lc_all_);
        Keep("LANGUAGE", language_);
        ::setenv("LC_ALL", russian ? "C.UTF-8" : "C", 1);
        if (russian) ::setenv("LANGUAGE", "ru", 1);
        else ::unsetenv("LANGUAGE");
    }
    ~Speaking() {
        Restore("LC_ALL", lc_all_);
        Restore("LANGUAGE", language_);
    }

private:
    static void Keep(const char* name, std::optional<std::string>& into) {
        if (const char* v = std::getenv(name)) into = v;
    }
    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    std::optional<std::string> lc_all_, language_;
};

std::vector<std::string> With(std::vector<std::string> args, std::initializer_list<const char*> more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

const std::vector<std::string> kHeater = {"-u", "230", "-p", "2000"};

struct BadInput {
    std::vector<std::string> args;
    const char* names;    // the option the message names
    const char* english;  // a piece of what it says
    const char* russian;
};

const BadInput kBadInputs[] = {
    {{"--burst", "0"}, "--burst", "not a whole number from 1 to 100000", "не целое число от 1 до 100000"},
    {{"--burst", "1.5"}, "--burst", "period 1.5 cycles", "период 1.5 циклов"},
    {{"--burst", "1e9"}, "--burst", "not a whole number", "не целое число"},
    {{"--burst", "100001"}, "--burst", "not a whole number", "не целое число"},
    {{"--burst", "-3"}, "--burst", "period -3 cycles", "период -3 циклов"},
    {{"--burst", "ten"}, "--burst", "“ten”", "«ten»"},
    {{"--burst"}, "--burst", "no value given", "не задано значение"},
    {{"--burst", "10", "--burst", "20"}, "--burst", "more than once", "больше одного раза"},
    {{"-p", "2000", "--burst", "10", "--impedance", "0,0"}, "--impedance", "not both 0", "не обе 0"},
    {{"-p", "2000", "--burst", "10", "--impedance", "-0.4,0.25"}, "--impedance", "-0.4 + j0.25 Ω", "-0.4 + j0.25 Ом"},
    {{"-p", "2000", "--burst", "10", "--impedance", "0.4,-1"}, "--impedance", "from 0 to 1000 Ω", "от 0 до 1000 Ом"},
    {{"-p", "2000", "--burst", "10", "--impedance", "0.4"}, "--impedance", "is not R,X", "не R,X"},
    {{"-p", "2000", "--burst", "10", "--impedance", "0.4,x"}, "--impedance", "“x”", "«x»"},
    {{"--burst", "10", "--angle", "90"}, "--angle", "no cut-off", "отсечки не имеет"},
    {{"--burst", "10", "--time", "5"}, "--time", "no cut-off", "отсечки не имеет"},
    {{"-p", "2000", "--compare", "--angle", "90"}, "--angle", "no cut-off", "отсечки не имеет"},
    {{"--burst", "10", "--grid"}, "--grid", "no harmonic currents", "не создаёт гармоник"},
    {{"--burst", "10", "--harmonics", "--share", "50"}, "--harmonics", "no harmonic currents", "не создаёт гармоник"},
    {{"--burst", "10", "--spread", "odd"}, "--spread", "“odd”: no such rule (even or block)",
     "«odd» — нет такого правила (even или block)"},
    {{"--compare"}, "--compare", "needs a load", "нужна нагрузка"},
    {{"--compare", "--share", "50"}, "--compare", "needs a load", "нужна нагрузка"},
    {{"-p", "2000", "--compare"}, "--compare", "one wanted value", "одно желаемое значение"},
    {{"-p", "2000", "--compare", "--share", "10,20"}, "--share", "2 are given", "задано значений: 2"},
    {{"-p", "2000", "--compare", "--share", "50", "--format", "c"}, "--compare", "C header", "заголовком C"},
    {{"-p", "2000", "--compare", "--share", "50", "--burst", "10"}, "--compare", "--periods", "--periods"},
    {{"-p", "2000", "--compare", "--share", "50", "--periods", "0,10"}, "--periods", "period 0 cycles", "период 0 циклов"},
    {{"-p", "2000", "--compare", "--share", "50", "--periods", "2.5"}, "--periods", "not a whole number", "не целое"},
    {{"-p", "2000", "--compare", "--share", "50", "--periods", "1:1000:1"}, "--periods", "at most 100 periods",
     "не больше 100 периодов"},
    {{"--spread", "even"}, "--spread", "only with --burst or --compare", "только с --burst или --compare"},
    {{"--impedance", "0.4,0.25"}, "--impedance", "only with --burst or --compare", "только с --burst или --compare"},
    {{"--periods", "10,20"}, "--periods", "only with --burst or --compare", "только с --burst или --compare"},
    {{"-p", "2000", "--burst", "10", "-f", "400"}, "--frequency", "from 40 to 70 Hz", "от 40 до 70 Гц"},
    {{"--burst", "10", "--format", "c", "--name", "a_"}, "--name", "A__PERIOD", "A__PERIOD"},
    {{"--burst", "10", "--format", "c", "--name", "int"}, "--name", "keyword", "ключевое слово"},
    {{"--compare=yes"}, "--compare", "takes no value", "без значения"},
    // The on-cycles' header has no delays to bound, nor has any burst table.
    {{"--burst", "10", "--format", "c", "--min-delay", "5"}, "--min-delay", "no delays", "нет задержек"},
    {{"--burst", "10", "--format", "c", "--max-delay", "500"}, "--max-delay", "no delays", "нет задержек"},
    {{"--burst", "10", "--min-delay", "5", "--max-delay", "500"}, "--min-delay", "no delays", "нет задержек"},
    {{"-p", "2000", "--share", "50", "--compare", "--max-delay", "500"}, "--max-delay", "no delays", "нет задержек"},
    // The settings' order: the steps before burst firing's own.
    {{"--burst", "0", "--share", "200"}, "--share", "outside the range", "вне пределов"},
};

TEST(BurstProgram, BadInputGetsOneLineInTheUsersLanguageNamingTheOptionAndStatus2) {
    for (const bool russian : {false, true}) {
        const Speaking language(russian);
        for (const BadInput& b : kBadInputs) {
            const std::string err = RefusalOf(b.args);
            EXPECT_NE(err.find(b.names), std::string::npos) << err;
            EXPECT_NE(err.find(russian ? b.russian : b.english), std::string::npos) << err;
        }
    }
}

std::vector<std::string> Keys(const std::vector<std::vector<std::string>>& records) {
    return records.empty() ? std::vector<std::string>{} : records.front();
}

const std::vector<std::string> kRowKeys = {
    "share_percent", "on_cycles", "period_cycles", "power_w", "voltage_v", "current_a", "changes_per_minute",
    "voltage_change_percent", "pst", "pst_analytic", "plt", "within_flicker", "pst_max_w", "plt_max_w"};
const std::vector<std::string> kRowKeysWithoutLoad = {"share_percent", "on_cycles", "period_cycles",
                                                      "changes_per_minute"};

TEST(BurstProgram, CsvAndJsonRowsHaveTheirColumnsInOrder) {
    const Speaking language(false);
    for (const bool load : {true, false}) {
        const auto args = load ? With(kHeater, {"--share", "0:100:25", "--burst", "10"})
                               : std::vector<std::string>{"--share", "0:100:25", "--burst", "10"};
        const Outcome csv = RunTable(With(args, {"--format", "csv"}));
        ASSERT_EQ(csv.status, 0) << csv.err;
        const auto records = CsvRecords(csv.out);
        const auto& keys = load ? kRowKeys : kRowKeysWithoutLoad;
        EXPECT_EQ(Keys(records), keys);
        ASSERT_EQ(records.size(), 6u);
        // Shares 0, 25, 50, 75, 100 of 10 cycles: a half to the lower power.
        const char* on[] = {"0", "2", "5", "7", "10"};
        for (std::size_t i = 0; i < 5; ++i) {
            ASSERT_EQ(records[i + 1].size(), keys.size());
            EXPECT_EQ(records[i + 1][1], on[i]);
            EXPECT_EQ(records[i + 1][2], "10");
        }
        const Outcome json = RunTable(With(args, {"--format", "json"}));
        ASSERT_EQ(json.status, 0) << json.err;
        const auto j = nlohmann::ordered_json::parse(json.out);
        std::vector<std::string> top;
        for (const auto& [key, value] : j.items()) top.push_back(key);
        EXPECT_EQ(top, (std::vector<std::string>{"inputs", "rows"}));
        EXPECT_EQ(j["inputs"]["period_cycles"], 10);
        EXPECT_EQ(j["inputs"]["spread"], "even");
        ASSERT_EQ(j["rows"].size(), 5u);
        for (const auto& row : j["rows"]) {
            std::vector<std::string> row_keys;
            for (const auto& [key, value] : row.items()) row_keys.push_back(key);
            EXPECT_EQ(row_keys, keys);
        }
        if (!load) continue;
        // Undefined values: the analytic Pst where changes are 20 ms apart.
        const auto& half = j["rows"][2];
        EXPECT_TRUE(half["pst_analytic"].is_null());
        EXPECT_TRUE(records[3][9].empty());
        EXPECT_EQ(half["within_flicker"], false);
        EXPECT_EQ(records[3][11], "false");
        // Every change counted: N = 5 of 10 spread evenly switches every cycle.
        EXPECT_EQ(half["changes_per_minute"], 3000);
    }
}

// The voltage step d of a heater behind the supply impedance, worked out
// from the circuit here rather than taken from the program.
double StepPercent(double u, double p, double r, double x) {
    const double load = u * u / p;
    return 100 * (1 - load / std::hypot(load + r, x));
}

TEST(BurstProgram, RowsFollowTheirPatternAndTheSupply) {
    const Speaking language(false);
    const auto j = nlohmann::json::parse(
        RunTable(With(kHeater, {"--watts", "500,1000", "--burst", "8", "--spread", "block", "--format", "json"})).out);
    ASSERT_EQ(j["rows"].size(), 2u);
    // 500 W of 2000 W is 25 %: 2 of 8 cycles in one block, one change on and one off per 8 cycles.
    EXPECT_EQ(j["rows"][0]["on_cycles"], 2);
    EXPECT_DOUBLE_EQ(j["rows"][0]["changes_per_minute"].get<double>(), 120.0 * 50 / 8);
    EXPECT_DOUBLE_EQ(j["rows"][0]["power_w"].get<double>(), 500);
    EXPECT_NEAR(j["rows"][0]["voltage_v"].get<double>(), 230 * std::sqrt(0.25), 1e-9);
    EXPECT_NEAR(j["rows"][0]["current_a"].get<double>(), 2000.0 / 230 * std::sqrt(0.25), 1e-9);
    EXPECT_NEAR(j["rows"][1]["voltage_change_percent"].get<double>(), StepPercent(230, 2000, 0.4, 0.25), 1e-9);
    // The reference reactance scales with the frequency; one given is taken at it.
    const auto at60 = [](std::vector<std::string> more) {
        auto args = With(kHeater, {"-f", "60", "--share", "50", "--burst", "4", "--format", "json"});
        args.insert(args.end(), more.begin(), more.end());
        return nlohmann::json::parse(RunTable(args).out)["rows"][0]["voltage_change_percent"].get<double>();
    };
    EXPECT_NEAR(at60({}), StepPercent(230, 2000, 0.4, 0.3), 1e-9);
    EXPECT_NEAR(at60({"--impedance", "0.4,0.25"}), StepPercent(230, 2000, 0.4, 0.25), 1e-9);
    EXPECT_EQ(at60({"--impedance", "0.4,0.3"}), at60({}));
}

TEST(BurstProgram, CHeaderHoldsTheOnCyclesAndThePeriod) {
    const Speaking language(false);
    const Outcome small = RunTable({"--share", "0:100:25", "--burst", "10", "--format", "c"});
    ASSERT_EQ(small.status, 0) << small.err;
    EXPECT_NE(small.out.find("#define BURST_ON_CYCLES_PERIOD 10\n"), std::string::npos) << small.out;
    EXPECT_NE(small.out.find("static const uint16_t burst_on_cycles[5] = {"), std::string::npos) << small.out;
    EXPECT_NE(small.out.find("evenly"), std::string::npos);
    // Above 16 bits the array widens; the name names both.
    for (const auto& [m, type] : {std::pair{"65535", "uint16_t"}, std::pair{"65536", "uint32_t"}}) {
        const Outcome r =
            RunTable({"--share", "50,100", "--burst", m, "--spread", "block", "--format", "c", "--name", "relay_on"});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find(std::string("#define RELAY_ON_PERIOD ") + m + "\n"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(std::string("static const ") + type + " relay_on[2] = {"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(std::string(" ") + m + ", /* 100 % */"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("one block"), std::string::npos);
    }
    // It compiles as C, and its entries are the counts.
    const auto dir = std::filesystem::temp_directory_path() / ("tarvel-burst-c-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "burst_on_cycles.h") << small.out;
    std::ofstream(dir / "main.c") << "#include \"burst_on_cycles.h\"\n"
                                     "int main(void) { return burst_on_cycles[1] * 10 + burst_on_cycles[3]"
                                     " + (BURST_ON_CYCLES_PERIOD == 10 ? 0 : 100); }\n";
    const std::string build = std::string(TARVEL_C_COMPILER) + " -std=c99 -Wall -Werror -o '" +
                              (dir / "main").string() + "' '" + (dir / "main.c").string() + "'";
    ASSERT_EQ(std::system(build.c_str()), 0);
    const int status = std::system(("'" + (dir / "main").string() + "'").c_str());
    EXPECT_EQ(WEXITSTATUS(status), 2 * 10 + 7);
    std::filesystem::remove_all(dir);
}

// The text with its lines joined, as wrapped sentences read.
std::string Unwrapped(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// Characters, not bytes: a dash and ≤ are one each.
std::size_t Widest(const std::string& text) {
    std::size_t widest = 0;
    for (const std::string& line : Split(text, "\n")) {
        std::size_t chars = 0;
        for (unsigned char c : line) chars += (c & 0xC0) != 0x80;
        widest = std::max(widest, chars);
    }
    return widest;
}

TEST(BurstProgram, TextTablesStayWithin100ColumnsInBothLanguages) {
    for (const bool russian : {false, true}) {
        const Speaking language(russian);
        for (const char* m : {"2", "100", "1000", "100000"}) {
            for (const char* spread : {"even", "block"}) {
                const Outcome r = RunTable(With(kHeater, {"--share", "0:100:10", "--burst", m, "--spread", spread}));
                ASSERT_EQ(r.status, 0) << r.err;
                EXPECT_LE(Widest(r.out), 100u) << m << " " << spread << "\n" << r.out;
                // Headings, 11 rows, and what the figures are.
                EXPECT_NE(Unwrapped(r.out).find(russian ? "а не измерение" : "not a measurement"), std::string::npos);
            }
        }
        const Outcome compare = RunTable(With(kHeater, {"--share", "50", "--compare"}));
        EXPECT_LE(Widest(compare.out), 100u) << compare.out;
        const Outcome bare = RunTable({"--share", "0:100:10", "--burst", "100000"});
        EXPECT_LE(Widest(bare.out), 100u) << bare.out;
        EXPECT_EQ(std::count(bare.out.begin(), bare.out.end(), '\n'), 12) << bare.out;  // a heading line and 11 rows
    }
}

TEST(BurstProgram, VerdictOutsideTheFlickerStandardIsUndefinedWithItsReason) {
    const Speaking language(false);
    for (const auto& [mains, reason] : {std::pair{std::vector<std::string>{"-u", "120", "-p", "1000"}, "220 to 250 V"},
                                        std::pair{std::vector<std::string>{"-f", "60", "-u", "230", "-p", "2000"}, "50 Hz"},
                                        std::pair{std::vector<std::string>{"-u", "230", "-p", "4000"}, "16 A"}}) {
        const Outcome json = RunTable(With(mains, {"--share", "50", "--burst", "10", "--format", "json"}));
        ASSERT_EQ(json.status, 0) << json.err;
        EXPECT_NE(json.err.find("the flicker verdict is undefined"), std::string::npos) << json.err;
        EXPECT_NE(json.err.find(reason), std::string::npos) << json.err;
        const auto row = nlohmann::json::parse(json.out)["rows"][0];
        EXPECT_TRUE(row["within_flicker"].is_null());
        // So are the largest heaters within the limits, and the periods
        // that would keep this one within them.
        EXPECT_TRUE(row["pst_max_w"].is_null());
        EXPECT_TRUE(row["plt_max_w"].is_null());
        EXPECT_GT(row["pst"].get<double>(), 0);  // the figures still show
        const Outcome compared = RunTable(With(mains, {"--share", "50", "--compare", "--format", "json"}));
        ASSERT_EQ(compared.status, 0) << compared.err;
        const auto comparison = nlohmann::json::parse(compared.out);
        EXPECT_TRUE(comparison["block_period_for_pst_cycles"].is_null());
        EXPECT_TRUE(comparison["block_period_for_plt_cycles"].is_null());
        EXPECT_TRUE(comparison["burst"][0]["pst_max_w"].is_null());
        const Outcome text = RunTable(With(mains, {"--share", "50", "--compare"}));
        ASSERT_EQ(text.status, 0) << text.err;
        EXPECT_NE(text.out.find("Verdict: undefined: "), std::string::npos) << text.out;
        EXPECT_NE(text.out.find("within Pst ≤ 1: —; within Plt ≤ 0.65: —"), std::string::npos) << text.out;
        EXPECT_NE(text.out.find(reason), std::string::npos) << text.out;
    }
}

// The known case: 230 V, 50 Hz, 2000 W, half power, the reference impedance.
TEST(BurstProgram, CompareShowsBothWaysForTheKnownCase) {
    const Speaking language(false);
    const Outcome r = RunTable(With(kHeater, {"--share", "50", "--compare", "--format", "json"}));
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = nlohmann::ordered_json::parse(r.out);
    std::vector<std::string> top;
    for (const auto& [key, value] : j.items()) top.push_back(key);
    EXPECT_EQ(top, (std::vector<std::string>{"share_percent", "power_w", "phase_angle", "burst",
                                             "block_period_for_pst_cycles", "block_period_for_plt_cycles"}));
    std::vector<std::string> phase;
    for (const auto& [key, value] : j["phase_angle"].items()) phase.push_back(key);
    EXPECT_EQ(phase, (std::vector<std::string>{"angle_deg", "time_ms", "within_class_a", "class_a_max_w"}));
    EXPECT_NEAR(j["phase_angle"]["angle_deg"].get<double>(), 90, 1e-9);
    EXPECT_EQ(j["phase_angle"]["within_class_a"], false);
    // The phase angle's side is the grid table's row for the same share.
    const auto grid = CsvRecords(RunTable(With(kHeater, {"--share", "50", "--grid", "--format", "csv"})).out);
    ASSERT_EQ(grid.size(), 2u);
    EXPECT_EQ(std::stod(grid[1].back()), j["phase_angle"]["class_a_max_w"].get<double>());
    EXPECT_NEAR(j["phase_angle"]["class_a_max_w"].get<double>(), 758.7, 0.05);

    // Each period with both rules, in the order given, with the meter's
    // figures for that pattern.
    const std::int64_t periods[] = {2, 10, 50, 100, 500, 1000, 3000};
    ASSERT_EQ(j["burst"].size(), 14u);
    const cutoff::Mains mains{50, 230};
    const cutoff::Load load{cutoff::LoadKind::kPower, 2000};
    for (std::size_t i = 0; i < 14; ++i) {
        const auto& b = j["burst"][i];
        const bool even = i % 2 == 0;
        std::vector<std::string> keys;
        for (const auto& [key, value] : b.items()) keys.push_back(key);
        EXPECT_EQ(keys, (std::vector<std::string>{"spread", "period_cycles", "on_cycles", "share_percent",
                                                  "changes_per_minute", "voltage_change_percent", "pst", "plt",
                                                  "within_flicker", "pst_max_w", "plt_max_w"}));
        EXPECT_EQ(b["spread"], even ? "even" : "block");
        EXPECT_EQ(b["period_cycles"], periods[i / 2]);
        EXPECT_EQ(b["on_cycles"], periods[i / 2] / 2);
        EXPECT_EQ(b["changes_per_minute"].get<double>(), even ? 3000 : 6000.0 / static_cast<double>(periods[i / 2]));
        EXPECT_NEAR(b["voltage_change_percent"].get<double>(), StepPercent(230, 2000, 0.4, 0.25), 1e-9);
        const burst::BurstFigures meter = burst::FiguresFor(
            mains, load, {even ? burst::Spread::kEven : burst::Spread::kBlock, periods[i / 2] / 2, periods[i / 2]},
            burst::kReferenceImpedance);
        EXPECT_DOUBLE_EQ(b["pst"].get<double>(), meter.pst) << i;
        EXPECT_DOUBLE_EQ(b["pst_max_w"].get<double>(), meter.pst_max_w) << i;
        EXPECT_EQ(b["within_flicker"], meter.pst <= 1 && meter.plt <= 0.65) << i;
    }
    // The meter's figures are those the known case gives, within a few per cent.
    EXPECT_NEAR(j["burst"][0]["pst"].get<double>(), 1.4, 0.07);
    EXPECT_NEAR(j["burst"][3]["pst"].get<double>(), 3.7, 0.15);
    EXPECT_NEAR(j["burst"][5]["pst"].get<double>(), 2.1, 0.1);
    EXPECT_NEAR(j["burst"][7]["pst"].get<double>(), 1.8, 0.09);
    EXPECT_NEAR(j["burst"][0]["pst_max_w"].get<double>(), 1400, 70);
    EXPECT_NEAR(j["block_period_for_pst_cycles"].get<double>(), 960, 50);
    EXPECT_NEAR(j["block_period_for_plt_cycles"].get<double>(), 3800, 190);
    const burst::Comparison c = burst::Compare(mains, load, 50, burst::kReferenceImpedance);
    EXPECT_EQ(j["block_period_for_pst_cycles"], *c.block_period_for_pst_cycles);
    EXPECT_EQ(j["block_period_for_plt_cycles"], *c.block_period_for_plt_cycles);

    // The same cases as CSV, one row each.
    const auto csv = CsvRecords(RunTable(With(kHeater, {"--share", "50", "--compare", "--format", "csv"})).out);
    ASSERT_EQ(csv.size(), 15u);
    EXPECT_EQ(csv[0].front(), "spread");
    EXPECT_EQ(csv[4][0], "block");
    EXPECT_EQ(std::stod(csv[4][6]), j["burst"][3]["pst"].get<double>());

    // Text: the two ways in two blocks, a verdict line each, and what the comparison is.
    const Outcome text = RunTable(With(kHeater, {"--share", "50", "--compare"}));
    ASSERT_EQ(text.status, 0) << text.err;
    const std::string& t = text.out;
    const std::size_t phase_at = t.find("\nPhase angle: cut-off 90°, 5 ms");
    const std::size_t burst_at = t.find("\nBurst firing: supply impedance 0.4 + j0.25 Ω, voltage step d 1.494 %");
    ASSERT_NE(phase_at, std::string::npos) << t;
    ASSERT_NE(burst_at, std::string::npos) << t;
    EXPECT_LT(phase_at, burst_at);
    EXPECT_NE(t.find("\nVerdict: ", phase_at), std::string::npos);
    EXPECT_LT(t.find("\nVerdict: ", phase_at), burst_at);
    const std::string plt_period = std::to_string(*c.block_period_for_plt_cycles);
    EXPECT_NE(t.find("\nVerdict: within the flicker limits with a block period of at least " + plt_period + " cycles",
                     burst_at),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("The shortest block period within Pst ≤ 1: " + std::to_string(*c.block_period_for_pst_cycles) +
                     " cycles"),
              std::string::npos)
        << t;
    EXPECT_NE(Unwrapped(t).find("a calculation for a purely resistive load behind the IEC 60725 reference impedance, "
                                "not a measurement."),
              std::string::npos)
        << t;
}

// The comparison's phase angle takes Class A's verdict and largest heater
// from where the harmonics take them: inside its scope a verdict and a
// figure, outside (120 V, 60 Hz) none, with the reason. Each format against
// --harmonics of the same inputs.
TEST(BurstProgram, ComparedPhaseAngleFollowsClassAsScopeAsTheHarmonicsDo) {
    const Speaking language(false);
    for (const auto& [mains, inside] : {std::pair{std::vector<std::string>{"-u", "230", "-f", "50", "-p", "2000"}, true},
                                        std::pair{std::vector<std::string>{"-u", "120", "-f", "60", "-p", "1000"}, false}}) {
        const Outcome spectrum_json = RunTable(With(mains, {"--share", "50", "--harmonics", "--format", "json"}));
        ASSERT_EQ(spectrum_json.status, 0) << spectrum_json.err;
        const auto h = nlohmann::json::parse(spectrum_json.out);
        ASSERT_EQ(h["within_class_a"].is_null(), !inside) << spectrum_json.out;
        ASSERT_EQ(h["class_a_max_w"].is_null(), !inside) << spectrum_json.out;

        const Outcome compare_json = RunTable(With(mains, {"--share", "50", "--compare", "--format", "json"}));
        ASSERT_EQ(compare_json.status, 0) << compare_json.err;
        const auto phase = nlohmann::json::parse(compare_json.out)["phase_angle"];
        EXPECT_EQ(phase["within_class_a"], h["within_class_a"]) << compare_json.out;
        EXPECT_EQ(phase["class_a_max_w"], h["class_a_max_w"]) << compare_json.out;

        // Text: the largest heater as the spectrum's line gives it (a dash
        // alone where undefined), and its verdict sentence.
        const Outcome spectrum_text = RunTable(With(mains, {"--share", "50", "--harmonics"}));
        const Outcome compare_text = RunTable(With(mains, {"--share", "50", "--compare"}));
        ASSERT_EQ(compare_text.status, 0) << compare_text.err;
        const std::string s = Unwrapped(spectrum_text.out), t = Unwrapped(compare_text.out);
        const std::string largest_at = "largest load within Class A ";
        const std::size_t at = s.find(largest_at);
        ASSERT_NE(at, std::string::npos) << s;
        const std::string largest = s.substr(at + largest_at.size(), s.find_first_of(" \n", at + largest_at.size()) -
                                                                          (at + largest_at.size()));
        EXPECT_EQ(largest == "—", !inside) << s;
        EXPECT_NE(t.find("the largest heater within Class A at this cut-off " + largest + (inside ? " W " : " Verdict: ")),
                  std::string::npos)
            << t;
        const std::string verdict_at = inside ? "Above the Class A limits: " : "Class A is undefined here: ";
        const std::size_t v = s.find(verdict_at);
        ASSERT_NE(v, std::string::npos) << s;
        const std::string verdict = s.substr(v, s.find(". ", v) + 1 - v);
        EXPECT_NE(t.find("Verdict: " + verdict + " "), std::string::npos) << t;
        EXPECT_EQ(verdict.find("the voltage is 120 V") != std::string::npos, !inside) << verdict;

        // CSV holds the burst cases alone: nothing of Class A to leave empty.
        const auto csv = CsvRecords(RunTable(With(mains, {"--share", "50", "--compare", "--format", "csv"})).out);
        ASSERT_FALSE(csv.empty());
        EXPECT_EQ(std::count(csv[0].begin(), csv[0].end(), "within_class_a"), 0);
        EXPECT_EQ(csv.size(), 15u);
    }
}

// Counts of cycles read as whole numbers in every machine format, at the
// longest period too, where the shortest text of a double is 1e+05.
TEST(BurstProgram, CyclesAreWholeNumbersForProgramsToRead) {
    const Speaking language(false);
    const auto rows = nlohmann::json::parse(
        RunTable(With(kHeater, {"--share", "50,100", "--burst", "100000", "--format", "json"})).out);
    EXPECT_TRUE(rows["inputs"]["period_cycles"].is_number_integer()) << rows.dump();
    for (const auto& row : rows["rows"]) {
        EXPECT_TRUE(row["period_cycles"].is_number_integer()) << row.dump();
        EXPECT_TRUE(row["on_cycles"].is_number_integer()) << row.dump();
    }
    EXPECT_EQ(rows["rows"][1]["on_cycles"], 100000);
    const auto csv = CsvRecords(RunTable(With(kHeater, {"--share", "50,100", "--burst", "100000", "--format", "csv"})).out);
    ASSERT_EQ(csv.size(), 3u);
    EXPECT_EQ(csv[1][1], "50000");
    EXPECT_EQ(csv[2][1], "100000");
    EXPECT_EQ(csv[2][2], "100000");
    const auto compared = nlohmann::json::parse(
        RunTable(With(kHeater, {"--share", "100", "--compare", "--periods", "100000", "--format", "json"})).out);
    EXPECT_TRUE(compared["burst"][0]["period_cycles"].is_number_integer()) << compared.dump();
    const auto compared_csv =
        CsvRecords(RunTable(With(kHeater, {"--share", "100", "--compare", "--periods", "100000", "--format", "csv"})).out);
    ASSERT_EQ(compared_csv.size(), 3u);
    EXPECT_EQ(compared_csv[1][1], "100000");
}

TEST(BurstProgram, ComparedPeriodsAsGiven) {
    const Speaking language(false);
    const auto j = nlohmann::json::parse(
        RunTable(With(kHeater, {"--share", "50", "--compare", "--periods", "4:8:4", "--format", "json"})).out);
    ASSERT_EQ(j["burst"].size(), 4u);
    EXPECT_EQ(j["burst"][0]["period_cycles"], 4);
    EXPECT_EQ(j["burst"][3]["period_cycles"], 8);
    EXPECT_EQ(j["burst"][3]["spread"], "block");
    // Nothing switches at full power: no period is needed, the shortest is 2.
    const auto full = nlohmann::json::parse(
        RunTable(With(kHeater, {"--share", "100", "--compare", "--format", "json"})).out);
    EXPECT_EQ(full["block_period_for_pst_cycles"], 2);
    EXPECT_EQ(full["burst"][0]["changes_per_minute"], 0);
    EXPECT_EQ(full["burst"][0]["within_flicker"], true);
    // A heater whose step no period brings within.
    const auto big = nlohmann::json::parse(
        RunTable({"-u", "230", "-p", "3600", "--impedance", "2,1", "--share", "50", "--compare", "--format", "json"}).out);
    EXPECT_TRUE(big["block_period_for_plt_cycles"].is_null()) << big.dump();
}

}  // namespace
}  // namespace tarvel::testing
