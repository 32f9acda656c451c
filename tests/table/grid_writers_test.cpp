// SPDX-License-Identifier: GPL-3.0-or-later
// The grid values after a table's columns and the spectrum of one cut-off,
// in each format: their keys and order, the rounding for reading, the
// values without a value, and the Class A verdict for a person.
#include <gtest/gtest.h>

#include <cmath>
#include <locale>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "characters.h"
#include "columns.h"
#include "harmonics.h"
#include "rows.h"
#include "split.h"
#include "written_tables.h"
#include "table_writer.h"
#include "translation.h"

namespace tarvel::table {
namespace {

const cutoff::Mains k230V{50, 230};
const cutoff::Load k1000W{cutoff::LoadKind::kPower, 1000};

Settings Make(cutoff::Load load, StepsKind kind, const char* steps, Format format, bool grid, bool harmonics) {
    return testing::MakeTable(load, kind, steps, format, k230V, grid, harmonics);
}

Settings Grid(cutoff::Load load, const char* angles, Format format) {
    return Make(load, StepsKind::kAngle, angles, format, true, false);
}

Settings Spectrum(cutoff::Load load, const char* angle, Format format) {
    return Make(load, StepsKind::kAngle, angle, format, false, true);
}

using testing::Split;
using testing::Written;

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The headings of a text table whose first `count` lines hold them: each
// column's parts end where the column ends, parts two blanks or more apart.
std::vector<std::string> Headings(const std::vector<std::string>& lines, std::size_t count) {
    // Each part with the character where it ends.
    const auto parts = [](const std::string& line) {
        std::vector<std::pair<std::size_t, std::string>> found;
        std::size_t chars = 0;
        std::string part;
        std::size_t blanks = 0;
        for (std::size_t i = 0; i <= line.size(); ++i) {
            const bool end = i == line.size();
            if (!end && line[i] == ' ') {
                ++blanks;
            } else {
                if (!part.empty() && (blanks >= 2 || end)) {
                    found.emplace_back(chars - blanks, part);
                    part.clear();
                } else if (!part.empty()) {
                    part.append(blanks, ' ');
                }
                blanks = 0;
                if (!end) part += line[i];
            }
            if (!end && StartsCharacter(line[i])) ++chars;
        }
        return found;
    };
    std::vector<std::pair<std::size_t, std::string>> columns = parts(lines[count - 1]);
    for (std::size_t k = count - 1; k-- > 0;)
        for (const auto& [at, part] : parts(lines[k]))
            for (auto& column : columns)
                if (column.first == at) column.second = part + " " + column.second;
    std::vector<std::string> headings;
    for (const auto& column : columns) headings.push_back(column.second);
    return headings;
}

// Every text table, with and without a load, the grid values and the
// spectrum, for loads from a lamp to the largest of a 16 A socket and
// beyond, at the mains of Europe and America: within 100 columns, in
// either language.
TEST(TextTables, WithinAHundredColumns) {
    const cutoff::Load loads[] = {{}, {cutoff::LoadKind::kPower, 40}, k1000W, {cutoff::LoadKind::kPower, 3680},
                                  {cutoff::LoadKind::kCurrent, 16}, {cutoff::LoadKind::kResistance, 26.45},
                                  {cutoff::LoadKind::kPower, 100000}};
    const cutoff::Mains mains[] = {k230V, {60, 120}, {50, 400}, {60, 10000}};
    for (const Language language : {Language::English, Language::Russian}) {
        UseLanguage(language);
        for (const cutoff::Mains& m : mains) {
            for (const cutoff::Load& load : loads) {
                for (const auto& [grid, harmonics] : {std::pair{false, false}, {true, false}, {false, true}}) {
                    const std::string text = Written(testing::MakeTable(
                        load, StepsKind::kAngle, harmonics ? "90" : "0:180:45", Format::kText, m, grid, harmonics));
                    for (const std::string& line : Split(text, "\n"))
                        EXPECT_LE(CharCount(line), 100u)
                            << (language == Language::English ? "English, " : "Russian, ") << m.voltage_v
                            << " V, load " << load.value << ", grid " << grid << ", harmonics " << harmonics << ":\n"
                            << text;
                }
            }
        }
    }
    UseLanguage(Language::Russian);
}

// The rounding for reading of the new figures, the dash where one has no
// value, and the calculator's placeholder kept for the table's own columns.
TEST(GridColumns, RoundedForReading) {
    const struct {
        Column column;
        double value;
        const char* shown;
    } cases[] = {
        {Column::kApparentPower, 707.10678118654789, "707.1"},
        {Column::kPowerFactor, 0.70710678118654802, "0.707"},
        {Column::kPowerFactor, 0.99950, "1"},
        {Column::kThd, 63.936771478813817, "63.9"},
        {Column::kClassAMax, 758.69462584193502, "758.7"},
        {Column::kHarmonicCurrent, 1.3839590714, "1.384"},
        {Column::kLimit, 0.1323529411764706, "0.132"},
        {Column::kPercentOfFundamental, 53.70289, "53.7"},
        {Column::kOrder, 39, "39"},
        {Column::kPowerFactor, NAN, "—"},
        {Column::kThd, INFINITY, "—"},
        {Column::kPercentOfFundamental, NAN, "—"},
        {Column::kCurrent, NAN, "~~~~~"},
        {Column::kCurrent, 3.0744, "3.07"},
    };
    for (const auto& c : cases) EXPECT_EQ(ForReading(c.column, c.value), c.shown) << Info(c.column).key;
    EXPECT_EQ(WithinText(true), "да");
    EXPECT_EQ(WithinText(false), "нет");
    EXPECT_EQ(WithinText(std::nullopt), "—");
    // The table's own columns as they were.
    EXPECT_EQ(Columns(true).size(), 6u);
    EXPECT_EQ(Columns(false).size(), 3u);
    EXPECT_EQ(Columns(true, false).size(), 6u);
}

TEST(GridCsv, AfterTheTablesColumnsReadingBackToTheCoresValues) {
    const std::string csv = Written(Grid(k1000W, "0,37.5,90,180", Format::kCsv));
    const auto records = Split(csv, "\r\n");
    ASSERT_EQ(records.size(), 6u) << csv;
    EXPECT_EQ(records[0],
              "share_percent,angle_deg,time_ms,power_w,voltage_v,current_a,"
              "apparent_power_va,power_factor,thd_percent,class_a_max_w");
    // The whole half-wave: no power factor and no distortion.
    EXPECT_EQ(records[4], "0,180,10,0,0,0,0,,,3680");
    EXPECT_EQ(Split(records[1], ",")[7], "1");
    EXPECT_EQ(Split(records[1], ",")[8], "0");
    for (std::size_t r = 1; r <= 3; ++r) {
        const auto fields = Split(records[r], ",");
        ASSERT_EQ(fields.size(), 10u);
        const cutoff::Row row = cutoff::RowAtAngle(k230V, k1000W, std::stod(fields[1]));
        const cutoff::GridSide g = cutoff::GridSideAt(k230V, k1000W, row);
        EXPECT_EQ(std::stod(fields[6]), g.apparent_power_va) << r;
        EXPECT_EQ(std::stod(fields[7]), g.power_factor) << r;
        EXPECT_EQ(std::stod(fields[8]), g.thd_percent) << r;
        EXPECT_EQ(std::stod(fields[9]), g.class_a_max.power_w) << r;
    }
    EXPECT_EQ(Split(Written(Grid({}, "90", Format::kCsv)), "\r\n")[0],
              "share_percent,angle_deg,time_ms,power_factor,thd_percent,class_a_max_w");
}

TEST(GridJson, KeysInOrderAndNullWhereUndefined) {
    for (const cutoff::Load& load : {k1000W, cutoff::Load{}}) {
        const auto j = nlohmann::ordered_json::parse(Written(Grid(load, "0,90,180", Format::kJson)));
        std::vector<std::string> expected = {"share_percent", "angle_deg", "time_ms"};
        if (cutoff::HasLoad(load))
            expected.insert(expected.end(), {"power_w", "voltage_v", "current_a", "apparent_power_va"});
        expected.insert(expected.end(), {"power_factor", "thd_percent", "class_a_max_w"});
        for (const auto& row : j["rows"]) {
            std::vector<std::string> keys;
            for (auto it = row.begin(); it != row.end(); ++it) keys.push_back(it.key());
            EXPECT_EQ(keys, expected);
        }
        EXPECT_EQ(j["rows"][0]["power_factor"], 1);
        EXPECT_EQ(j["rows"][0]["thd_percent"], 0);
        EXPECT_TRUE(j["rows"][2]["power_factor"].is_null());
        EXPECT_TRUE(j["rows"][2]["thd_percent"].is_null());
        EXPECT_EQ(j["rows"][2]["class_a_max_w"], 3680);
        EXPECT_NEAR(j["rows"][1]["class_a_max_w"].get<double>(), 758.7, 0.05);
    }
}

// Where a word of a line stands: its decimal point, or its end, counted in
// characters.
std::vector<std::size_t> Points(const std::string& line) {
    std::vector<std::size_t> points;
    std::size_t chars = 0;
    bool in_word = false;
    std::size_t point = 0;
    bool has_point = false;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        const bool blank = i == line.size() || line[i] == ' ';
        if (blank && in_word) points.push_back(has_point ? point : chars);
        if (!blank && !in_word) has_point = false;
        in_word = !blank;
        if (i == line.size()) break;
        if (line[i] == '.') {
            point = chars;
            has_point = true;
        }
        chars += StartsCharacter(line[i]) ? 1 : 0;
    }
    return points;
}

// The known case rounded for reading, the dash at the whole half-wave,
// decimal points one under the other, and what the comparison is after
// the table.
TEST(GridText, RoundedAlignedAndExplained) {
    const std::string text = Written(Grid(k1000W, "0,90,180", Format::kText));
    const auto lines = Split(text, "\n");
    ASSERT_GE(lines.size(), 8u) << text;
    // Ten columns' headings in three lines, to keep the table within 100
    // columns.
    EXPECT_EQ(Headings(lines, 3),
              (std::vector<std::string>{"доля, %", "угол, °", "время, мс", "мощность, Вт", "напряжение, В", "ток, А",
                                        "полная мощность, ВА", "коэф. мощности", "искажения тока, %",
                                        "наиб. нагрузка класса A, Вт"}));
    EXPECT_EQ(Words(lines[3]), (std::vector<std::string>{"100", "0", "0", "1000", "230", "4.35", "1000", "1", "0", "3680"}));
    EXPECT_EQ(Words(lines[4]),
              (std::vector<std::string>{"50", "90", "5", "500", "162.6", "3.07", "707.1", "0.707", "63.9", "758.7"}));
    EXPECT_EQ(Words(lines[5]), (std::vector<std::string>{"0", "180", "10", "0", "0", "0", "0", "—", "—", "3680"}));
    EXPECT_EQ(Points(lines[3]), Points(lines[4]));
    EXPECT_EQ(Points(lines[3]), Points(lines[5]));
    EXPECT_EQ(lines[6], "");
    EXPECT_NE(text.find("Сравнение с пределами класса A (IEC 61000-3-2)"), std::string::npos) << text;
    EXPECT_EQ(text.back(), '\n');
    // Without the grid values no word of Class A.
    EXPECT_EQ(Written(Make(k1000W, StepsKind::kAngle, "90", Format::kText, false, false)).find("класс"),
              std::string::npos);
}

TEST(SpectrumCsv, OneRowAnOrderEmptyWhereNoValue) {
    const std::string csv = Written(Spectrum(k1000W, "90", Format::kCsv));
    const auto records = Split(csv, "\r\n");
    ASSERT_EQ(records.size(), 22u) << csv;
    EXPECT_EQ(records[0], "order,percent_of_fundamental,current_a,limit_a,within_limit");
    const cutoff::Spectrum s = cutoff::SpectrumAt(k230V, k1000W, cutoff::RowAtAngle(k230V, k1000W, 90));
    for (std::size_t i = 0; i < cutoff::kOrderCount; ++i) {
        const auto fields = Split(records[i + 1], ",");
        ASSERT_EQ(fields.size(), 5u) << records[i + 1];
        EXPECT_EQ(fields[0], std::to_string(2 * i + 1));
        EXPECT_EQ(std::stod(fields[1]), s.harmonics[i].percent_of_fundamental);
        EXPECT_EQ(std::stod(fields[2]), s.harmonics[i].current_a);
        if (i == 0) {
            EXPECT_EQ(fields[1], "100");
            EXPECT_EQ(fields[3], "");
            EXPECT_EQ(fields[4], "");
            continue;
        }
        EXPECT_EQ(std::stod(fields[3]), cutoff::ClassALimitA(static_cast<int>(2 * i + 1)));
        EXPECT_EQ(fields[4], 2 * i + 1 < 15 ? "true" : "false") << fields[0];
    }
    EXPECT_EQ(records[21], "");
    const auto alone = Split(Written(Spectrum({}, "90", Format::kCsv)), "\r\n");
    EXPECT_EQ(alone[0], "order,percent_of_fundamental");
    EXPECT_EQ(alone[1], "1,100");
    // No current: no part of the fundamental.
    EXPECT_EQ(Split(Written(Spectrum({}, "180", Format::kCsv)), "\r\n")[2], "3,");
}

TEST(SpectrumJson, KeysInOrderVerdictAndNulls) {
    const auto j = nlohmann::ordered_json::parse(Written(Spectrum(k1000W, "90", Format::kJson)));
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"share_percent", "angle_deg", "time_ms", "apparent_power_va",
                                              "power_factor", "thd_percent", "class_a_max_w", "within_class_a",
                                              "harmonics"}));
    EXPECT_EQ(j["angle_deg"], 90);
    EXPECT_EQ(j["time_ms"], 5);
    EXPECT_EQ(j["within_class_a"], false);
    ASSERT_EQ(j["harmonics"].size(), cutoff::kOrderCount);
    const auto& first = j["harmonics"][0];
    keys.clear();
    for (auto it = first.begin(); it != first.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"order", "percent_of_fundamental", "current_a", "limit_a", "within_limit"}));
    EXPECT_TRUE(first["limit_a"].is_null());
    EXPECT_TRUE(first["within_limit"].is_null());
    EXPECT_NEAR(j["harmonics"][1]["current_a"].get<double>(), 1.384, 5e-4);
    EXPECT_EQ(j["harmonics"][1]["within_limit"], true);
    EXPECT_EQ(j["harmonics"][7]["within_limit"], false);  // order 15

    const cutoff::Load heater700{cutoff::LoadKind::kPower, 700};
    EXPECT_EQ(nlohmann::json::parse(Written(Spectrum(heater700, "90", Format::kJson)))["within_class_a"], true);
    const cutoff::Load heater4000{cutoff::LoadKind::kPower, 4000};
    const auto big = nlohmann::json::parse(Written(Spectrum(heater4000, "90", Format::kJson)));
    EXPECT_TRUE(big["within_class_a"].is_null());
    for (const auto& h : big["harmonics"]) EXPECT_TRUE(h["within_limit"].is_null());

    const auto alone = nlohmann::ordered_json::parse(Written(Spectrum({}, "180", Format::kJson)));
    keys.clear();
    for (auto it = alone.begin(); it != alone.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"share_percent", "angle_deg", "time_ms", "power_factor", "thd_percent",
                                              "class_a_max_w", "harmonics"}));
    EXPECT_TRUE(alone["power_factor"].is_null());
    EXPECT_TRUE(alone["thd_percent"].is_null());
    for (const auto& h : alone["harmonics"]) {
        EXPECT_EQ(h.size(), 2u);
        EXPECT_TRUE(h["percent_of_fundamental"].is_null());
    }
}

// The last line but the explanation: the verdict.
// The verdict between the table's blank line and the note, its lines
// joined (it is wrapped as the note is).
std::string VerdictOf(const std::string& text) {
    const std::size_t note = text.find("Сравнение с пределами класса A");
    const std::size_t start = text.rfind("\n\n", note) + 2;
    std::string verdict = text.substr(start, note - 1 - start);
    for (char& c : verdict)
        if (c == '\n') c = ' ';
    return verdict;
}

TEST(SpectrumText, VerdictNamesTheOrdersAboveTheirLimits) {
    const std::string text = Written(Spectrum(k1000W, "90", Format::kText));
    EXPECT_EQ(VerdictOf(text), "Выше пределов класса A гармоники 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39.")
        << text;
    const auto lines = Split(text, "\n");
    EXPECT_EQ(lines[0], "доля 50 %, угол 90°, время 5 мс");
    EXPECT_EQ(lines[1], "полная мощность 707.1 ВА, коэффициент мощности 0.707, искажения тока 63.9 %");
    EXPECT_EQ(lines[2], "наибольшая нагрузка в пределах класса A 758.7 Вт (её ограничивает гармоника 15)");
    EXPECT_EQ(Words(lines[4]), (std::vector<std::string>{"порядок", "от", "основной,", "%", "ток,", "А", "предел,",
                                                         "А", "в", "пределах"}));
    EXPECT_EQ(Words(lines[5]), (std::vector<std::string>{"1", "100", "2.577", "—", "—"}));
    EXPECT_EQ(Words(lines[6]), (std::vector<std::string>{"3", "53.7", "1.384", "2.3", "да"}));
    EXPECT_EQ(Words(lines[12]), (std::vector<std::string>{"15", "7.7", "0.198", "0.15", "нет"}));
    for (std::size_t i = 6; i < 25; ++i) EXPECT_EQ(Points(lines[i]), Points(lines[5 + (i % 2)])) << lines[i];

    const struct {
        cutoff::Load load;
        const char* angle;
        const char* verdict;
    } cases[] = {
        {{cutoff::LoadKind::kPower, 758}, "90", "В пределах класса A: гармоники 3–39 не выше своих пределов."},
        {{cutoff::LoadKind::kPower, 1000}, "180", "В пределах класса A: гармоники 3–39 не выше своих пределов."},
        // At 90° order n is 2/(π(n ± 1)) of the full current (+ where n is 1
        // more than a multiple of 4): at 2000 W all but order 5 are above
        // their limits, from 758.7 to 770.1 W order 15 alone.
        {{cutoff::LoadKind::kPower, 2000}, "90",
         "Выше пределов класса A гармоники 3, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39."},
        {{cutoff::LoadKind::kPower, 765}, "90", "Выше пределов класса A гармоника 15."},
        {{cutoff::LoadKind::kCurrent, 17}, "90",
         "Класс A здесь не определён: его пределы установлены для сети 220–240 В, 50 или 60 Гц, и оборудования с "
         "током до 16 А, а полный ток нагрузки 17 А."},
        {{}, "90", "Для сравнения с пределами класса A нужна нагрузка (мощность, ток или сопротивление)."},
    };
    for (const auto& c : cases) EXPECT_EQ(VerdictOf(Written(Spectrum(c.load, c.angle, Format::kText))), c.verdict) << c.angle;
    // At the whole half-wave the ratios have no value.
    const std::string none = Written(Spectrum(k1000W, "180", Format::kText));
    EXPECT_NE(none.find("коэффициент мощности —, искажения тока — %"), std::string::npos) << none;
}

// Every text of both the table and the spectrum: the A of Class A is the
// Latin capital letter, and no number is infinite or not a number.
TEST(GridAndSpectrum, LatinAAndNoInfOrNan) {
    for (Format f : {Format::kText, Format::kCsv, Format::kJson}) {
        for (const char* angle : {"0", "1e-9", "45", "90", "179.99999", "180"}) {
            for (const cutoff::Load& load : {k1000W, cutoff::Load{}, cutoff::Load{cutoff::LoadKind::kResistance, 10}}) {
                for (const std::string& out : {Written(Spectrum(load, angle, f)), Written(Grid(load, angle, f))}) {
                    EXPECT_EQ(out.find("класса А"), std::string::npos) << out;  // Cyrillic А
                    EXPECT_EQ(out.find("класс А"), std::string::npos) << out;
                    EXPECT_EQ(out.find("inf"), std::string::npos) << out;
                    EXPECT_EQ(out.find("nan"), std::string::npos) << out;
                    EXPECT_EQ(out.find("~~~~~"), std::string::npos) << out;
                }
            }
        }
    }
}

TEST(GridAndSpectrum, SameTextWhateverTheStreamsLocale) {
    struct Russian : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return ' '; }
        std::string do_grouping() const override { return "\3"; }
    };
    for (Format f : {Format::kText, Format::kCsv, Format::kJson}) {
        for (const Settings& s : {Grid(k1000W, "0:180:0.5", f), Spectrum(k1000W, "77.7", f)}) {
            std::ostringstream russian;
            russian.imbue(std::locale(std::locale::classic(), new Russian));
            WriteTable(s, russian);
            EXPECT_EQ(russian.str(), Written(s)) << static_cast<int>(f);
        }
    }
}

// What the settings refuse with the grid values or the spectrum.
TEST(GridSettings, Problems) {
    const auto problem = [](cutoff::Mains mains, const char* steps, Format format, bool grid, bool harmonics) {
        Settings s;
        s.mains = mains;
        s.steps = ReadStepList(steps).list;
        s.format = format;
        s.grid = grid;
        s.harmonics = harmonics;
        return FindProblem(s);
    };
    const struct {
        cutoff::Mains mains;
        const char* steps;
        Format format;
        bool grid;
        bool harmonics;
        Setting setting;
        const char* says;
    } cases[] = {
        {k230V, "50", Format::kC, true, false, Setting::kFormat, "заголовком C"},
        {k230V, "50", Format::kC, false, true, Setting::kFormat, "заголовком C"},
        {k230V, "0:100:10", Format::kText, false, true, Setting::kSteps, "значений: 11"},
        {k230V, "25,75", Format::kJson, true, true, Setting::kSteps, "значений: 2"},
        {{50, 1e308}, "50", Format::kCsv, true, false, Setting::kVoltage, "вне пределов"},
        {{50, 1e308}, "50", Format::kCsv, false, true, Setting::kVoltage, "вне пределов"},
    };
    for (const auto& c : cases) {
        const auto p = problem(c.mains, c.steps, c.format, c.grid, c.harmonics);
        ASSERT_TRUE(p) << c.steps;
        EXPECT_EQ(p->setting, c.setting) << c.steps;
        EXPECT_NE(p->message.find(c.says), std::string::npos) << p->message;
    }
    EXPECT_FALSE(problem(k230V, "50", Format::kText, true, true));
    EXPECT_FALSE(problem({50, 1e6}, "50", Format::kCsv, true, false));
    EXPECT_FALSE(problem({50, 1e6}, "50", Format::kCsv, false, true));
}

}  // namespace
}  // namespace tarvel::table
