// SPDX-License-Identifier: GPL-3.0-or-later
// Which names the C header may give its array. The header must compile
// wherever it is included, as C or as C++, with GCC's default dialects: so
// the name must be an ordinary identifier to both languages and collide
// with nothing that <stdint.h>, the compiler or the header itself defines.
#pragma once

#include <string>
#include <string_view>

namespace tarvel::table {

// The header's include guard for an array name: the name in capitals, _H.
std::string GuardName(std::string_view name);
// The burst header's define of the pattern's period: the name in capitals, _PERIOD.
std::string PeriodDefineName(std::string_view name);

enum class CNameVerdict {
    kOrdinary,       // fit for the array
    kNotIdentifier,  // not letters, digits and _, or a digit first
    kKeyword,        // of C or C++ (GNU's asm and typeof among them)
    kReserved,       // _ first, or __ anywhere: for the compiler and its library
    kLibrary,        // of <stdint.h> (or reserved for it), of C++'s std, NULL, size_t…
    kPredefined,     // a macro the compiler defines unasked (linux, unix)
    kMain,           // the program's entry point
    kHeaderMacro,    // the header's own CUTOFF_DELAY_NEVER
};

CNameVerdict JudgeCName(std::string_view name);

}  // namespace tarvel::table
