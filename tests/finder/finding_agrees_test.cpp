// SPDX-License-Identifier: GPL-3.0-or-later
// The finder's finding and tarvel-table judge and compute one table of
// inputs alike: both refuse the same ones, at the same setting and, where
// the numbers (not their text) are wrong, in the same words; both give the
// same row, to the last bit, for the rest. The finder's boxes also take a
// decimal comma for the dot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "finding.h"
#include "table_program.h"

namespace tarvel::finder {
namespace {

struct Case {
    const char* voltage;
    const char* frequency;
    const char* load_option;  // -p, -i, -r, or "" for no load
    const char* load;
    const char* wanted_option;  // --watts or --share
    const char* wanted;
};

const Case kCases[] = {
    {"230", "50", "-p", "1000", "--watts", "500"},
    {"220", "60", "-i", "10", "--watts", "1200"},
    {"240", "16.7", "-r", "7", "--share", "3.3"},
    {"230", "50", "", "", "--share", "33.3"},
    {"230", "50", "-p", "1000", "--share", "0"},
    {"230", "50", "-p", "1000", "--share", "100"},
    {"230", "50", "-p", "1000", "--share", "0.00001"},
    {"230", "50", "-i", "4.1", "--watts", "902"},
    {"230", "50", "-p", "1000", "--watts", "1000"},
    {"230", "50", "-p", "1000", "--watts", "0.00009"},
    {"230", "50", "", "", "--watts", "100"},
    {"1.2e307", "50", "", "", "--share", "100"},  // the finder once showed a row here
    {"1e-170", "50", "-i", "5", "--share", "25"},
    {"1e154", "50", "-p", "1", "--share", "50"},
    {"230", "0.5", "-i", "1e46", "--watts", "94"},
    {"1e6", "50", "-p", "1e12", "--watts", "94"},
    {"0.001", "0.001", "-p", "0.000001", "--share", "50"},
    {"1000000", "1000000", "-r", "1000000", "--share", "99.99999"},
    {"1e6", "50", "-i", "1e7", "--share", "50"},
    {"230", "0", "-p", "-5", "--share", "101"},
    {"230", "1e-400", "-p", "1000", "--share", "50"},
    {"abc", "0", "-p", "1000", "--share", "50"},
    {"230", "50", "-p", "nan", "--watts", "5"},
    {"230", "50", "-p", "1000", "--share", "1e-20"},
    {"230", "50", "-r", "1e-300", "--share", "50"},
};

struct TableOutcome {
    int status = 0;
    std::string out;
    std::string err;
};

TableOutcome RunTable(const Case& c) {
    std::vector<std::string> args = {"tarvel-table", "-u", c.voltage, "-f", c.frequency};
    if (*c.load_option) args.insert(args.end(), {c.load_option, c.load});
    args.insert(args.end(), {c.wanted_option, c.wanted, "--format", "csv"});
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    std::ostringstream out;
    std::ostringstream err;
    TableOutcome o;
    o.status = table::RunTableProgram(static_cast<int>(argv.size()), argv.data(), out, err);
    o.out = out.str();
    o.err = err.str();
    return o;
}

FinderInputs InputsOf(const Case& c) {
    FinderInputs in;
    in.voltage = c.voltage;
    in.frequency = c.frequency;
    const std::string option = c.load_option;
    in.load_kind = option == "-i" ? cutoff::LoadKind::kCurrent
                   : option == "-r" ? cutoff::LoadKind::kResistance
                                    : cutoff::LoadKind::kPower;
    in.load = c.load;
    in.wanted_kind = std::string(c.wanted_option) == "--watts" ? table::StepsKind::kWatts : table::StepsKind::kShare;
    in.wanted = c.wanted;
    return in;
}

// The finder's boxes in the order of the settings, with tarvel-table's
// options for them.
const struct {
    Input input;
    std::vector<std::string> options;
} kBoxes[] = {
    {Input::kFrequency, {"--frequency"}},
    {Input::kVoltage, {"--voltage"}},
    {Input::kLoad, {"--power", "--current", "--resistance", "--watts"}},
    {Input::kWanted, {"--share", "--watts"}},
};

std::vector<double> CsvNumbers(const std::string& csv) {
    const std::string row = csv.substr(csv.find("\r\n") + 2);
    std::vector<double> values;
    std::istringstream fields(row.substr(0, row.find("\r\n")));
    for (std::string field; std::getline(fields, field, ',');) values.push_back(std::strtod(field.c_str(), nullptr));
    return values;
}

TEST(FindingAgreesWithTheTable, OneTableOfInputsThroughBoth) {
    int refused = 0;
    for (const Case& c : kCases) {
        const std::string what = std::string(c.voltage) + " V " + c.frequency + " Hz " + c.load_option + " " + c.load +
                                 " " + c.wanted_option + " " + c.wanted;
        const Finding f = findCutoff(InputsOf(c));
        const TableOutcome t = RunTable(c);
        ASSERT_TRUE(t.status == 0 || t.status == 2) << what;
        const auto first = std::find_if(std::begin(kBoxes), std::end(kBoxes),
                                        [&](const auto& b) { return !f.problem(b.input).empty(); });
        if (t.status == 2) {
            ++refused;
            ASSERT_NE(first, std::end(kBoxes)) << what << ": the finder shows a row, the table says " << t.err;
            EXPECT_FALSE(f.row) << what;
            // The option that the table names is the box's.
            const std::string option = t.err.substr(14, t.err.find(':', 14) - 14);
            EXPECT_NE(std::find(first->options.begin(), first->options.end(), option), first->options.end())
                << what << ": " << t.err << " / " << f.problem(first->input);
            // And the reason is the same, word for word.
            EXPECT_EQ(t.err, "tarvel-table: " + option + ": " + f.problem(first->input) + "\n") << what;
            continue;
        }
        ASSERT_EQ(first, std::end(kBoxes)) << what << ": the table gives a row, the finder says "
                                           << f.problem(first->input);
        ASSERT_TRUE(f.row) << what;
        const std::vector<double> row = CsvNumbers(t.out);
        const bool with_load = *c.load_option != '\0';
        ASSERT_EQ(row.size(), with_load ? 6u : 3u) << t.out;
        const std::vector<double> found = {f.row->share_percent, f.row->angle_deg, f.row->time_ms,
                                           f.row->power_w,       f.row->voltage_v, f.row->current_a};
        for (std::size_t i = 0; i < row.size(); ++i) EXPECT_EQ(row[i], found[i] + 0.0) << what << ", column " << i;
    }
    EXPECT_GT(refused, 10);
    EXPECT_LT(refused, static_cast<int>(std::size(kCases)) - 8);
}

// "230,5" in a box is 230.5 on the command line, in every box.
TEST(FindingAgreesWithTheTable, ACommaInABoxIsTheDot) {
    FinderInputs comma;
    comma.voltage = "230,5";
    comma.frequency = "49,5";
    comma.load = " 1,5e3 ";
    comma.wanted_kind = table::StepsKind::kWatts;
    comma.wanted = "750,25";
    comma.step = "2,5";
    FinderInputs dot = comma;
    dot.voltage = "230.5";
    dot.frequency = "49.5";
    dot.load = "1500";
    dot.wanted = "750.25";
    dot.step = "2.5";
    const Finding a = findCutoff(comma);
    const Finding b = findCutoff(dot);
    for (const std::string& p : a.problems) EXPECT_EQ(p, "");
    ASSERT_TRUE(a.row && b.row && a.table);
    EXPECT_EQ(a.mains->voltage_v, 230.5);
    EXPECT_EQ(a.mains->frequency_hz, 49.5);
    EXPECT_EQ(a.load->value, 1500);
    EXPECT_EQ(a.row->angle_deg, b.row->angle_deg);
    EXPECT_EQ(a.row->power_w, b.row->power_w);
    EXPECT_EQ(a.table->steps.size(), 41u);
    EXPECT_EQ(a.table->steps[1], 2.5);
}

// A table step of exactly 100 % gives the two rows 0 and 100.
TEST(FindingAgreesWithTheTable, AStepOf100GivesTwoRows) {
    FinderInputs in;
    in.wanted_kind = table::StepsKind::kShare;
    in.wanted = "50";
    in.step = "100";
    const Finding f = findCutoff(in);
    ASSERT_TRUE(f.table);
    ASSERT_EQ(f.table->steps.size(), 2u);
    EXPECT_EQ(f.table->steps[0], 0);
    EXPECT_EQ(f.table->steps[1], 100);
}

// The reasons quote what was typed with its controls escaped.
TEST(FindingAgreesWithTheTable, ReasonsEscapeWhatWasTyped) {
    FinderInputs in;
    in.voltage = "22\x1b]0;x\a0";
    in.wanted = "5\n0";
    const Finding f = findCutoff(in);
    EXPECT_EQ(f.problem(Input::kVoltage),
              "«22\\x1b]0;x\\x070» — не число (пишите цифры с запятой или точкой, например 1,5)");
    EXPECT_EQ(f.problem(Input::kWanted).substr(0, 8), "«5\\n0»");
}

}  // namespace
}  // namespace tarvel::finder
