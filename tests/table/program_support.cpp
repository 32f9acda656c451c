// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_support.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "split.h"

namespace tarvel::testing {

Outcome RunTable(const std::vector<std::string>& args) {
    static int runs = 0;
    const auto dir = std::filesystem::temp_directory_path() /
                     ("tarvel-table-test-" + std::to_string(::getpid()) + "-" + std::to_string(runs++));
    std::filesystem::create_directories(dir);
    std::string arguments;
    for (const std::string& a : args) arguments += " " + ShellQuoted(a);
    const Outcome o = RunProgram(TARVEL_TABLE, arguments, "/dev/null", dir);
    std::filesystem::remove_all(dir);
    return o;
}

std::optional<std::string> TableOrRefusal(const std::vector<std::string>& args) {
    const Outcome r = RunTable(args);
    std::string what;
    for (const auto& a : args) what += a + " ";
    EXPECT_TRUE(r.status == 0 || r.status == 2) << what << ": " << r.status;
    if (r.status == 0) return r.out;
    EXPECT_EQ(r.out, "") << what;
    return std::nullopt;
}

std::string RefusalOf(const std::vector<std::string>& args) {
    const Outcome r = RunTable(args);
    std::string what;
    for (const auto& a : args) what += " " + a;
    EXPECT_EQ(r.status, 2) << what;
    EXPECT_EQ(r.out, "") << what;
    EXPECT_EQ(r.err.rfind("tarvel-table: ", 0), 0u) << what << ": " << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << what << ": " << r.err;
    EXPECT_EQ(r.err.empty() ? '\0' : r.err.back(), '\n') << what;
    // No control byte but the line's end, none of C1 either (U+0080–U+009F).
    for (std::size_t i = 0; i + 1 < r.err.size(); ++i) {
        const auto byte = static_cast<unsigned char>(r.err[i]);
        EXPECT_TRUE(byte >= 0x20 && byte != 0x7F) << what << ": byte " << i;
        if (byte == 0xC2) {
            EXPECT_GT(static_cast<unsigned char>(r.err[i + 1]), 0x9F) << what;
        }
    }
    return r.err;
}

std::vector<std::vector<std::string>> CsvRecords(const std::string& csv) {
    std::vector<std::string> lines = Split(csv, "\r\n");
    lines.pop_back();  // what follows the last record's end, if anything
    std::vector<std::vector<std::string>> records;
    for (const std::string& record : lines) records.push_back(Split(record, ","));
    return records;
}

}  // namespace tarvel::testing
