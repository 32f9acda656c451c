// SPDX-License-Identifier: GPL-3.0-or-later
// Each format's shape on a small table, and a value without a value.
#include "table_writer.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <limits>
#include <optional>
#include <locale>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "rows.h"
#include "split.h"
#include "written_tables.h"

namespace tarvel::table {
namespace {

Settings Make(cutoff::Load load, StepsKind kind, const char* steps, Format format) {
    return testing::MakeTable(load, kind, steps, format);
}

using testing::Split;
using testing::Written;

const cutoff::Load k1000W{cutoff::LoadKind::kPower, 1000};

// Decimal points one under the other, rounded for reading, no blank at
// the end of a line.
TEST(TextFormat, AlignedColumnsWithRussianHeadings) {
    EXPECT_EQ(Written(Make(k1000W, StepsKind::kAngle, "0,90,180", Format::kText)),
              "доля, %  угол, °  время, мс  мощность, Вт  напряжение, В  ток, А\n"
              " 100        0         0            1000            220      4.55\n"
              "  50       90         5             500            155.6    3.21\n"
              "   0      180        10               0              0      0\n");
    EXPECT_EQ(Written(Make({}, StepsKind::kShare, "12.5,100", Format::kText)),
              "доля, %  угол, °  время, мс\n"
              "  12.5    129.4       7.189\n"
              " 100        0         0\n");
}

TEST(CsvFormat, HeadingAndShortestNumbersInCrlfRecords) {
    const std::string csv = Written(Make(k1000W, StepsKind::kShare, "0,50,100", Format::kCsv));
    const auto records = Split(csv, "\r\n");
    ASSERT_EQ(records.size(), 5u) << csv;  // heading, three rows, and nothing after the last CRLF
    EXPECT_EQ(records[0], "share_percent,angle_deg,time_ms,power_w,voltage_v,current_a");
    EXPECT_EQ(records[1], "0,180,10,0,0,0");
    EXPECT_EQ(records[3], "100,0,0,1000,220,4.545454545454546");
    EXPECT_EQ(records[4], "");
    const auto half = Split(records[2], ",");
    ASSERT_EQ(half.size(), 6u);
    EXPECT_EQ(half[0], "50");
    // Each field reads back to the row's double.
    const cutoff::Row row = ComputeRow({}, k1000W, StepsKind::kShare, 50);
    const double values[] = {row.share_percent, row.angle_deg, row.time_ms,
                             row.power_w, row.voltage_v, row.current_a};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(std::stod(half[i]), values[i]) << i;
    EXPECT_EQ(csv.find('\n'), csv.find("\r\n") + 1);  // no bare LF
    EXPECT_EQ(Split(Written(Make({}, StepsKind::kAngle, "90", Format::kCsv)), "\r\n")[0],
              "share_percent,angle_deg,time_ms");
}

TEST(JsonFormat, InputsThenRowsKeysInOrderNumbersAsInCsv) {
    const struct {
        cutoff::Load load;
        const char* key;
    } loads[] = {{k1000W, "power_w"}, {{cutoff::LoadKind::kCurrent, 10}, "current_a"},
                 {{cutoff::LoadKind::kResistance, 48.4}, "resistance_ohm"}};
    for (const auto& l : loads) {
        Settings s = Make(l.load, StepsKind::kShare, "0,37.5,100", Format::kJson);
        const std::string json = Written(s);
        const auto j = nlohmann::ordered_json::parse(json);
        ASSERT_EQ(j.size(), 2u);
        EXPECT_EQ(j.begin().key(), "inputs");
        EXPECT_EQ(std::next(j.begin()).key(), "rows");
        const auto& inputs = j["inputs"];
        std::vector<std::string> keys;
        for (auto it = inputs.begin(); it != inputs.end(); ++it) keys.push_back(it.key());
        EXPECT_EQ(keys, (std::vector<std::string>{"frequency_hz", "voltage_v", l.key}));
        EXPECT_TRUE(inputs["frequency_hz"].is_number_integer());
        EXPECT_EQ(inputs[l.key].get<double>(), l.load.value);
        ASSERT_EQ(j["rows"].size(), 3u);
        for (const auto& row : j["rows"]) {
            keys.clear();
            for (auto it = row.begin(); it != row.end(); ++it) keys.push_back(it.key());
            EXPECT_EQ(keys, (std::vector<std::string>{"share_percent", "angle_deg", "time_ms",
                                                      "power_w", "voltage_v", "current_a"}));
        }
        EXPECT_TRUE(j["rows"][0]["angle_deg"].is_number_integer());  // 180, not 180.0
        // The numbers are the CSV's texts, byte for byte, one row a line.
        s.format = Format::kCsv;
        const auto csv = Split(Written(s), "\r\n");
        const auto lines = Split(json, "\n");
        for (std::size_t r = 0; r < 3; ++r) {
            const auto fields = Split(csv[r + 1], ",");
            for (std::size_t c = 0; c < fields.size(); ++c) {
                const std::string pair = "\"" + Split(csv[0], ",")[c] + "\": " + fields[c];
                EXPECT_NE(lines[r + 2].find(pair), std::string::npos) << pair << " in " << lines[r + 2];
            }
        }
    }
    const auto empty = nlohmann::json::parse(Written(Make({}, StepsKind::kShare, "50", Format::kJson)));
    EXPECT_EQ(empty["inputs"].size(), 2u);
    EXPECT_EQ(empty["rows"][0].size(), 3u);
}

// A dot and no grouping whatever the stream's locale, here one that
// writes numbers the Russian way: 1 000,5.
TEST(AllFormats, SameTextWhateverTheStreamsLocale) {
    struct Russian : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return ' '; }
        std::string do_grouping() const override { return "\3"; }
    };
    for (Format format : {Format::kText, Format::kCsv, Format::kJson, Format::kC}) {
        const Settings s = Make({cutoff::LoadKind::kPower, 2500.5}, StepsKind::kShare, "0:100:0.1", format);
        std::ostringstream russian;
        russian.imbue(std::locale(std::locale::classic(), new Russian));
        WriteTable(s, russian);
        EXPECT_EQ(russian.str(), Written(s)) << static_cast<int>(format);
        EXPECT_NE(Written(s).find("2500.5"), std::string::npos) << static_cast<int>(format);
        if (format == Format::kC) {
            EXPECT_NE(Written(s).find("[1001]"), std::string::npos);
        }
    }
}

// A value that overflowed has no value: an empty CSV field, null in JSON,
// the placeholder in text.
TEST(AllFormats, ValueWithoutValue) {
    const Settings s = Make(k1000W, StepsKind::kShare, "50", Format::kText);
    cutoff::Row row = ComputeRow(s.mains, s.load, s.steps_kind, 50);
    row.voltage_v = std::numeric_limits<double>::infinity();
    row.current_a = std::numeric_limits<double>::quiet_NaN();
    const auto write = [&](auto make) {
        std::ostringstream out;
        const auto writer = make(s, out);
        writer->Begin();
        writer->Write(row);
        writer->End();
        return out.str();
    };
    const std::string csv = write(MakeCsvWriter);
    EXPECT_EQ(csv.substr(csv.size() - 4), ",,\r\n") << csv;
    const auto json = nlohmann::json::parse(write(MakeJsonWriter));
    EXPECT_TRUE(json["rows"][0]["voltage_v"].is_null());
    EXPECT_TRUE(json["rows"][0]["current_a"].is_null());
    const std::string text = write(MakeTextWriter);
    EXPECT_NE(text.find("~~~~~"), std::string::npos) << text;
    for (const std::string& out : {csv, text, write(MakeJsonWriter)}) {
        EXPECT_EQ(out.find("inf"), std::string::npos) << out;
        EXPECT_EQ(out.find("nan"), std::string::npos) << out;
    }
}

// The header compiles as C and as C++ and holds the delays, compiled and
// run: a share of 0 is CUTOFF_DELAY_NEVER at any frequency (a delay of the
// whole half-wave would fire at the next zero crossing), the other entries
// their delays, raised to the least and lowered to the most where given.
TEST(CHeaderFormat, CompilesAndHoldsTheDelays) {
    const struct {
        double frequency;
        const char* steps;
        std::optional<double> min, max;
    } cases[] = {
        {50, "0:100:10", {}, {}},
        {60, "0:100:10", {}, {}},
        {50, "0:100:10", 100, {}},
        {50, "0:100:10", {}, 9000},
        {50, "0:100:10", 500, 9500},
        {50, "0:100:10", 5000, 5000},      // every entry but the never one alike
        {50, "0:100:10", 0, 65534},        // the bounds' own ends: as computed
        {7.63, "0,1,50,100", {}, {}},      // the largest delay 16 bits hold, 65.5 ms
        {1, "0,50,100", {}, 65534},        // longer delays lowered into 16 bits
    };
    const auto dir = std::filesystem::temp_directory_path() / ("tarvel-c-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    for (const auto& c : cases) {
        Settings s = Make({}, StepsKind::kShare, c.steps, Format::kC);
        s.mains.frequency_hz = c.frequency;
        s.min_delay_us = c.min;
        s.max_delay_us = c.max;
        s.name = "heater_delays";
        ASSERT_FALSE(FindProblem(s)) << FindProblem(s)->message;
        const std::string header = Written(s);
        EXPECT_NE(header.find("static const uint16_t heater_delays["), std::string::npos) << header;
        EXPECT_NE(header.find("#define CUTOFF_DELAY_NEVER 0xFFFF\n"), std::string::npos) << header;
        EXPECT_NE(header.find("    CUTOFF_DELAY_NEVER, /* 0 % */\n"), std::string::npos) << header;
        EXPECT_EQ(header.find("--min-delay") != std::string::npos, c.min.has_value()) << header;
        EXPECT_EQ(header.find("--max-delay") != std::string::npos, c.max.has_value()) << header;
        for (unsigned char ch : header) EXPECT_LT(ch, 0x80);  // ASCII for any compiler

        std::ofstream(dir / "delays.h") << header;
        // Included twice, and printing "never" for the macro's entries.
        std::ofstream(dir / "main.c") << "#include \"delays.h\"\n#include \"delays.h\"\n#include <stdio.h>\n"
                                         "int main(void) {\n"
                                         "  size_t i, n = sizeof heater_delays / sizeof heater_delays[0];\n"
                                         "  printf(\"%u\", (unsigned)n);\n"
                                         "  for (i = 0; i < n; ++i) {\n"
                                         "    if (heater_delays[i] == CUTOFF_DELAY_NEVER) printf(\" never\");\n"
                                         "    else printf(\" %u\", (unsigned)heater_delays[i]);\n"
                                         "  }\n"
                                         "  return heater_delays[0] == 65535u ? 0 : 1;\n}\n";
        std::string expected = std::to_string(s.steps.size());
        for (std::size_t i = 0; i < s.steps.size(); ++i) {
            const cutoff::Row row = ComputeRow(s.mains, s.load, StepsKind::kShare, s.steps[i]);
            if (s.steps[i] == 0) {
                expected += " never";
                continue;
            }
            double delay = std::round(row.time_ms * 1000);
            if (c.min) delay = std::max(delay, *c.min);
            if (c.max) delay = std::min(delay, *c.max);
            EXPECT_LT(delay, 65535);
            expected += " " + std::to_string(std::lround(delay));
        }
        for (const auto& [compiler, language] : {std::pair{TARVEL_GCC, "c99"}, {TARVEL_GXX, "c++17"}}) {
            const std::string source = std::string(language) == "c99" ? "main.c" : "main.cpp";
            if (source == "main.cpp") std::filesystem::copy_file(dir / "main.c", dir / "main.cpp",
                                                                 std::filesystem::copy_options::overwrite_existing);
            const std::string build = std::string("'") + compiler + "' -x " + (source == "main.c" ? "c" : "c++") +
                                      " -std=" + language + " -Wall -Wextra -pedantic -Werror -o '" +
                                      (dir / "main").string() + "' '" + (dir / source).string() + "' 2>'" +
                                      (dir / "err").string() + "'";
            ASSERT_EQ(std::system(build.c_str()), 0) << language << std::ifstream(dir / "err").rdbuf();
            ASSERT_EQ(std::system(("'" + (dir / "main").string() + "' >'" + (dir / "out").string() + "'").c_str()), 0);
            std::ostringstream out;
            out << std::ifstream(dir / "out").rdbuf();
            EXPECT_EQ(out.str(), expected) << language << " at " << c.frequency << " Hz\n" << header;
        }
    }
    // At 50 Hz by hand: 50 % at a quarter period, 100 % at once, 10 % of
    // 2000 W the same delay as for a share of 10 %.
    Settings s = Make({}, StepsKind::kShare, "0:100:10", Format::kC);
    const std::string header = Written(s);
    EXPECT_NE(header.find("     5000, /* 50 % */\n"), std::string::npos) << header;
    EXPECT_NE(header.find("        0, /* 100 % */\n"), std::string::npos) << header;
    s.min_delay_us = 300;
    s.max_delay_us = 4000;
    const std::string bounded = Written(s);
    EXPECT_NE(bounded.find("     4000, /* 50 % */\n"), std::string::npos) << bounded;
    EXPECT_NE(bounded.find("      300, /* 100 % */\n"), std::string::npos) << bounded;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tarvel::table
