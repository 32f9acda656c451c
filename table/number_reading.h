// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a number that a person gave as a setting (an option of the table
// program, a box of a window). Stricter than the calculator's fields, which
// take the longest leading number: here the whole text, blanks around it
// aside, must be one number written with a dot (a window's box may take a
// comma in its place), whatever the locale, so "220 V" is refused rather
// than read as 220.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "quoted_text.h"

namespace tarvel::table {

struct NumberReading {
    double value = 0;
    std::string problem;  // for a person, empty when the text is a number
    bool ok() const { return problem.empty(); }
};

// An optional sign, digits with an optional dot (at least one digit) and
// an optional exponent (E or e, an optional sign, digits). The value is the
// calculator's own reading of the same text, to the last bit, so a number
// given here and typed into the calculator is the same double (a zero has
// no sign). Not a
// number: anything else, NaN and infinities included, a number too large
// for a double, and one whose magnitude is below the smallest normal double
// (it would be read as 0 or lose digits), a written 0 aside.
enum class DecimalMark : std::uint8_t {
    kDot,         // 1.5 alone, as a command line takes it in any locale
    kDotOrComma,  // 1.5 or 1,5, as a person types into a box
};
NumberReading ReadNumber(std::string_view text, DecimalMark mark = DecimalMark::kDot);

// The text without the blanks (spaces, tabs) around it; a line break is no
// blank.
std::string_view TrimBlanks(std::string_view text);

// A digit of the text's numbers: ASCII alone, whatever the locale.
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace tarvel::table
