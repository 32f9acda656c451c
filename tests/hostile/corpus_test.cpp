// SPDX-License-Identifier: GPL-3.0-or-later
// Replays the committed fuzz corpus through the fuzz bodies, so that every
// build, with or without clang, runs each input that once mattered.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_bodies.h"
#include "table_fuzz_bodies.h"

namespace tarvel::hostile {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> CorpusFiles(const char* target) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fs::path(TARVEL_HOSTILE_CORPUS) / target))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

template <typename Body>
void Replay(const char* target, Body body) {
    const auto files = CorpusFiles(target);
    // Dozens of inputs are committed; a missing corpus must not pass quietly.
    ASSERT_GE(files.size(), 10u) << "corpus of " << target << " not found";
    for (const auto& file : files) {
        const std::string bytes = ReadFile(file);
        const auto violation = body(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        EXPECT_FALSE(violation) << file.filename() << ": " << *violation;
    }
}

TEST(FuzzCorpus, CalculatorEventsKeepEveryInvariant) { Replay("calculator", FuzzCalculatorEvents); }

TEST(FuzzCorpus, NumberTextsAgreeWithTheReferences) { Replay("number_text", FuzzNumberText); }

TEST(FuzzCorpus, TableReadingsAreComputableAndTheirProblemsClean) { Replay("table_reading", FuzzTableReading); }

TEST(FuzzCorpus, TableCommandLinesGiveATableOrOneCleanLine) { Replay("table_command_line", FuzzTableCommandLine); }

}  // namespace
}  // namespace tarvel::hostile
