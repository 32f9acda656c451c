// SPDX-License-Identifier: GPL-3.0-or-later
// The C header's array names: every name accepted gives a header that GCC
// compiles as C and as C++ in their default dialects and strictly, each
// included twice beside the others; the names that would break it are
// refused, each for its reason.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "c_names.h"
#include "quoted_text.h"
#include "written_tables.h"

namespace tarvel::table {
namespace {

const std::vector<std::string> kAccepted = {
    // Each with a guard of its own: they are all included into one program.
    "cutoff_delay_us", "delays", "Table1", "x", "H", "a_b_c", "stdint", "int8", "uint16",
    "Uint16_t", "INT8_WIDTHS", "linux_table", "unix2", "mainline", "classic", "news",
    "final", "override", "import", "module", "delays_H", "i", "Main", "CLASS", "size",
};

TEST(CHeaderNames, AcceptedNamesCompileAsCAndCpp) {
    const auto dir = std::filesystem::temp_directory_path() / ("tarvel-names-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string includes = "#include <stdint.h>\n#include <stddef.h>\n#include <stdio.h>\n";
    std::string uses;
    for (const std::string& name : kAccepted) {
        EXPECT_EQ(JudgeCName(name), CNameVerdict::kOrdinary) << name;
        Settings s = testing::MakeTable({}, StepsKind::kShare, "0,50,100", Format::kC);
        s.name = name;
        ASSERT_FALSE(FindProblem(s)) << name;
        std::ofstream(dir / (name + ".h")) << testing::Written(s);
        includes += "#include \"" + name + ".h\"\n#include \"" + name + ".h\"\n";
        uses += "  sum += " + name + "[1] + (unsigned)(sizeof " + name + " / sizeof " + name + "[0]);\n";
    }
    // 5000 µs at 50 % and 3 entries, for each name.
    const std::string main = includes + "int main(void) {\n  unsigned long sum = 0;\n" + uses +
                             "  return sum == " + std::to_string(5003 * kAccepted.size()) + "UL ? 0 : 1;\n}\n";
    std::ofstream(dir / "all.c") << main;
    std::ofstream(dir / "all.cpp") << main;
    const struct {
        const char* compiler;
        const char* flags;
        const char* source;
    } builds[] = {
        {TARVEL_GCC, "", "all.c"},  // GCC's own dialect, with linux and unix
        {TARVEL_GCC, "-std=c99 -pedantic", "all.c"},
        {TARVEL_GCC, "-std=c17 -pedantic", "all.c"},
        {TARVEL_GXX, "", "all.cpp"},
        {TARVEL_GXX, "-std=c++20 -pedantic", "all.cpp"},
    };
    for (const auto& b : builds) {
        const std::string program = (dir / "main").string();
        const std::string build = std::string("'") + b.compiler + "' " + b.flags + " -Wall -Wextra -Werror -o '" +
                                  program + "' '" + (dir / b.source).string() + "' 2>'" + (dir / "err").string() + "'";
        EXPECT_EQ(std::system(build.c_str()), 0) << build << "\n" << std::ifstream(dir / "err").rdbuf();
        EXPECT_EQ(std::system(("'" + program + "'").c_str()), 0) << build;
    }
    std::filesystem::remove_all(dir);
}

TEST(CHeaderNames, RefusedForTheirReason) {
    const struct {
        const char* name;
        CNameVerdict verdict;
    } cases[] = {
        {"", CNameVerdict::kNotIdentifier},
        {"9lives", CNameVerdict::kNotIdentifier},
        {"CUTOFF_DELAY_NEVER", CNameVerdict::kHeaderMacro},
        {"my-table", CNameVerdict::kNotIdentifier},
        {"delays\xd1\x8f", CNameVerdict::kNotIdentifier},
        {"uint16_t", CNameVerdict::kLibrary},
        {"int8_t", CNameVerdict::kLibrary},
        {"uint_least32_t", CNameVerdict::kLibrary},
        {"intmax_t", CNameVerdict::kLibrary},
        {"UINT16_MAX", CNameVerdict::kLibrary},
        {"INT8_WIDTH", CNameVerdict::kLibrary},
        {"INT64_C", CNameVerdict::kLibrary},
        {"SIZE_MAX", CNameVerdict::kLibrary},
        {"WCHAR_MIN", CNameVerdict::kLibrary},
        {"std", CNameVerdict::kLibrary},
        {"NULL", CNameVerdict::kLibrary},
        {"_STDINT_H", CNameVerdict::kReserved},
        {"_stdint", CNameVerdict::kReserved},  // its guard would be _STDINT_H
        {"_delays", CNameVerdict::kReserved},
        {"__int128", CNameVerdict::kReserved},
        {"_Pragma", CNameVerdict::kReserved},
        {"__FILE__", CNameVerdict::kReserved},
        {"__STDC__", CNameVerdict::kReserved},
        {"a__b", CNameVerdict::kReserved},
        {"asm", CNameVerdict::kKeyword},
        {"typeof", CNameVerdict::kKeyword},
        {"static", CNameVerdict::kKeyword},
        {"class", CNameVerdict::kKeyword},
        {"new", CNameVerdict::kKeyword},
        {"wchar_t", CNameVerdict::kKeyword},
        {"char8_t", CNameVerdict::kKeyword},
        {"and", CNameVerdict::kKeyword},
        {"nullptr", CNameVerdict::kKeyword},
        {"linux", CNameVerdict::kPredefined},
        {"unix", CNameVerdict::kPredefined},
        {"main", CNameVerdict::kMain},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JudgeCName(c.name), c.verdict) << c.name;
        Settings s;
        s.format = Format::kC;
        s.name = c.name;
        const auto problem = FindProblem(s);
        ASSERT_TRUE(problem) << c.name;
        EXPECT_EQ(problem->setting, Setting::kName) << c.name;
        EXPECT_NE(problem->message.find(Quoted(c.name)), std::string::npos) << problem->message;
    }
}

// The guard is the name in capitals and _H, never reserved.
TEST(CHeaderNames, GuardOfTheName) {
    EXPECT_EQ(GuardName("cutoff_delay_us"), "CUTOFF_DELAY_US_H");
    EXPECT_EQ(GuardName("Table1"), "TABLE1_H");
}

}  // namespace
}  // namespace tarvel::table
