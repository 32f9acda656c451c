// SPDX-License-Identifier: GPL-3.0-or-later
// Settings read strictly: one number with a dot and nothing else.
#include "number_reading.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "number_text.h"

namespace tarvel::table {
namespace {

TEST(ReadNumber, TakesOneNumberWithADotBlanksAround) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"1.5", 1.5}, {" 220 ", 220}, {"\t50\t", 50}, {"+5", 5}, {"-7.25", -7.25}, {".5", 0.5},
        {"5.", 5}, {"1e3", 1000}, {"2.5E-2", 0.025}, {"0e-999", 0}, {"0.000e5", 0}, {"0.1", 0.1},
        {"2.2250738585072014e-308", 2.2250738585072014e-308},
        {"80.92447883751632", 80.92447883751632},
    };
    for (const auto& c : cases) {
        const NumberReading r = ReadNumber(c.text);
        EXPECT_TRUE(r.ok()) << c.text << ": " << r.problem;
        EXPECT_EQ(r.value, c.value) << c.text;
        // The same double that the calculator reads from the same text.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(r.value),
                  std::bit_cast<std::uint64_t>(ParseNumber(TrimBlanks(c.text)) + 0.0))
            << c.text;
    }
    EXPECT_FALSE(std::signbit(ReadNumber("-0").value));
}

TEST(ReadNumber, RefusesAnythingElseSayingWhy) {
    const struct {
        const char* text;
        const char* says;
    } cases[] = {
        {"1,5", "не число"},    {"220 В", "не число"},   {"12abc", "не число"}, {"0x10", "не число"},
        {"1.5.2", "не число"},  {"1e", "не число"},      {"e5", "не число"},    {"- 5", "не число"},
        {".", "не число"},      {"5 5", "не число"},     {"nan", "не конечное"}, {"-inf", "не конечное"},
        {"Infinity", "не конечное"}, {"1e999", "слишком большое"}, {"-1e400", "слишком большое"},
        {"", "не задано"},      {"   ", "не задано"},     {"5\n", "не число"},
        // Below the smallest normal double: read as 0, or with digits lost.
        {"1e-999", "меньше наименьшего числа"}, {"-1e-400", "меньше наименьшего числа"},
        {"1e-310", "меньше наименьшего числа"}, {"0.00001e-304", "меньше наименьшего числа"},
    };
    for (const auto& c : cases) {
        const NumberReading r = ReadNumber(c.text);
        EXPECT_FALSE(r.ok()) << c.text;
        EXPECT_NE(r.problem.find(c.says), std::string::npos) << c.text << ": " << r.problem;
    }
    // The text as given is quoted in the message.
    EXPECT_NE(ReadNumber("1,5").problem.find("«1,5»"), std::string::npos);
}

// A box of a window takes a comma for the dot, once, and only in place of it.
TEST(ReadNumber, ABoxTakesADecimalComma) {
    const struct {
        const char* text;
        double value;
    } good[] = {{"230,5", 230.5}, {" 1,5e3 ", 1500}, {"-0,25", -0.25}, {",5", 0.5}, {"7", 7}, {"2.5", 2.5}};
    for (const auto& c : good) {
        const NumberReading r = ReadNumber(c.text, DecimalMark::kDotOrComma);
        EXPECT_TRUE(r.ok()) << c.text << ": " << r.problem;
        EXPECT_EQ(r.value, c.value) << c.text;
        EXPECT_FALSE(ReadNumber(c.text).ok() && std::string(c.text).find(',') != std::string::npos) << c.text;
    }
    for (const char* bad : {"1,5,5", "1.000,5", ",", "1 ,5", "1,5.5"}) {
        const NumberReading r = ReadNumber(bad, DecimalMark::kDotOrComma);
        EXPECT_FALSE(r.ok()) << bad;
        // Quoted as typed, with the comma.
        EXPECT_NE(r.problem.find(Quoted(bad)), std::string::npos) << r.problem;
    }
}

// Whatever a person gave comes out as one line of printable text.
TEST(Quoted, EscapesControlsAndInvalidBytes) {
    const struct {
        std::string text;
        const char* quoted;
    } cases[] = {
        {"5\n6", "«5\\n6»"},
        {"\x1b]0;PWNED\a5", "«\\x1b]0;PWNED\\x075»"},
        {std::string("a\0b", 3), "«a\\x00b»"},
        {"\t\r\x7f", "«\\t\\r\\x7f»"},
        {"back\\slash", "«back\\\\slash»"},
        {" blanks kept ", "« blanks kept »"},
        // C1 controls, encoded or as bare bytes.
        {"\xc2\x9b" "31m", "«\\xc2\\x9b31m»"},
        {"\x9b", "«\\x9b»"},
        // Invalid UTF-8: overlong, a surrogate, beyond U+10FFFF, cut short, stray.
        {"\xe0\x82\x80", "«\\xe0\\x82\\x80»"},
        {"\xed\xa0\x80", "«\\xed\\xa0\\x80»"},
        {"\xf4\x90\x80\x80", "«\\xf4\\x90\\x80\\x80»"},
        {"\xd0", "«\\xd0»"},
        {"\xff", "«\\xff»"},
        // Valid text as it is, U+00A0 and U+10FFFF at the edges of C1 and of Unicode.
        {"напряжение ¼ В", "«напряжение ¼ В»"},
        {"\xc2\xa0\xf4\x8f\xbf\xbf", "«\xc2\xa0\xf4\x8f\xbf\xbf»"},
    };
    for (const auto& c : cases) EXPECT_EQ(Quoted(c.text), c.quoted) << Escaped(c.text);
}

}  // namespace
}  // namespace tarvel::table
