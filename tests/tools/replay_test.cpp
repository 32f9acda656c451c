// SPDX-License-Identifier: GPL-3.0-or-later
// tarvel-replay as a program: its arguments, standard input, exit status,
// error messages and the form of its JSON.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "program_run.h"

namespace {

using tarvel::testing::Outcome;

class Replay : public ::testing::Test {
protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("tarvel-replay-test-" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::filesystem::path Write(const std::string& name, const std::string& content) {
        std::ofstream(dir / name, std::ios::binary) << content;
        return dir / name;
    }
    // Runs the program with the given argument text, the script on standard input.
    Outcome Run(const std::string& args, const std::string& stdin_script = "") {
        return tarvel::testing::RunProgram(TARVEL_REPLAY, args, Write("stdin.txt", stdin_script), dir);
    }
};

// The example that the README's readers start from runs as it says: a 1 kW
// heater on 220 V, 50 Hz, for an hour, cut off at 90 degrees.
TEST_F(Replay, RunsTheShippedExample) {
    const Outcome r = Run(std::string("'") + TARVEL_EXAMPLES + "/power-mode.txt'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    for (const char* shown : {"\"Text8\": \"50\"", "\"Text9\": \"500\"", "\"Text10\": \"500\"",
                              "\"Text12\": \"3.2\"", "\"Text13\": \"155.6\"", "\"Text16\": \"1000\"",
                              "\"CutoffMs\": 5"})
        EXPECT_NE(r.out.find(shown), std::string::npos) << shown << " not in " << r.out;
}

TEST_F(Replay, ReadsTheScriptFileNamedAsItsArgument) {
    const auto script = Write("s.txt", "# a comment\n\ntype Text3 1000\n   \ntype Text5 90\ndump\n");
    const Outcome r = Run("'" + script.string() + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_NE(r.out.find("\"Text9\": \"500\""), std::string::npos) << r.out;
    EXPECT_EQ(r.out.back(), '\n');
    EXPECT_EQ(r.out.find('\n'), r.out.size() - 1);  // one line
}

TEST_F(Replay, ReadsStandardInputWithoutArgument) {
    const Outcome r = Run("", "dump\nclick Command1\ndump\r\n");
    EXPECT_EQ(r.status, 0) << r.err;
    const auto second = r.out.find('\n') + 1;
    EXPECT_NE(r.out.find("\"focus\": \"Text1\""), std::string::npos);
    EXPECT_NE(r.out.find("\"focus\": \"Text2\"", second), std::string::npos);
    EXPECT_NE(r.out.find("\"FocusStep\": 1", second), std::string::npos);
}

TEST_F(Replay, DumpsEveryKeyInOrder) {
    const Outcome r = Run("", "dump\n");
    ASSERT_EQ(r.status, 0);
    std::size_t at = 0;
    for (const char* key :
         {"\"Text1\": \"220\"", "\"Text2\": \"50\"", "\"Text13\": \"~~~~~\"", "\"Text15\"",
          "\"Text17\"", "\"Option1\": true", "\"Option5\": false", "\"Label1\": false",
          "\"Label6\": true", "\"Label9\": false", "\"focus\": \"Text1\"",
          "\"selection\": {\"Text1\": [0, 3]", "\"Text17\": [5, 0]}", "\"FocusStep\": 0",
          "\"PiValue\": 3.14159265358979", "\"CutoffMs\": 0", "\"PeriodPercent\": 0",
          "\"PowerAfter\": 0", "\"ResistanceAfter\": 0}"}) {
        const auto found = r.out.find(key, at);
        ASSERT_NE(found, std::string::npos) << key << " in " << r.out;
        at = found;
    }
    EXPECT_EQ(r.out.find("Text14"), std::string::npos);
}

TEST_F(Replay, NumbersAreShortestAndNonFiniteIsNull) {
    const Outcome r = Run("", "type Text3 1000\ntype Text5 90\ndump\nclick Option5\ntype Text5 1e999\n"
                              "type Text7 1\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\"CutoffMs\": 5,"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"PowerAfter\": 500.0000000000006,"), std::string::npos) << r.out;
    const auto second = r.out.find('\n') + 1;
    EXPECT_NE(r.out.find("\"CutoffMs\": null", second), std::string::npos) << r.out;
}

TEST_F(Replay, TypeKeepsTheTextVerbatim) {
    const Outcome r = Run("", "type Text7  12 \ntype Text9 a\"b\\c\ttab\ntype Text8\ntype Text4 \xFF\xD0\xB2\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\"Text7\": \" 12 \""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"Text9\": \"a\\\"b\\\\c\\u0009tab\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"Text8\": \"\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"Text4\": \"\\ufffd\xD0\xB2\""), std::string::npos) << r.out;
}

// An overlong three-byte sequence (E0 82 80, a disguised U+0080) is three
// invalid bytes: one U+FFFD each, and the dump goes on.
TEST_F(Replay, AnOverlongSequenceIsOneReplacementPerByte) {
    const Outcome r = Run("", "type Text4 a\xE0\x82\x80" "b\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\"Text4\": \"a\\ufffd\\ufffd\\ufffdb\""), std::string::npos) << r.out;
}

struct BadLine {
    const char* script;
    int line;
    const char* says;
};

// A bad line stops the run: what came before it has run, nothing after.
TEST_F(Replay, RejectsBadLinesWithTheirNumber) {
    const BadLine cases[] = {
        {"dump\nfrobnicate\ndump\n", 2, "unknown command"},
        {"\n# note\ntype Text14 5\n", 3, "unknown field"},
        {"type text1 5\n", 1, "unknown field"},
        {"click Option6\n", 1, "unknown button"},
        {"click Text1\n", 1, "unknown button"},
        {"click  Option1\n", 1, "unknown button"},
        {"dump now\n", 1, "dump"},
        {"dump \n", 1, "dump"},
        {" dump\n", 1, "unknown command"},
        {"DUMP\n", 1, "unknown command"},
    };
    for (const auto& c : cases) {
        const Outcome r = Run("", c.script);
        EXPECT_EQ(r.status, 2) << c.script;
        EXPECT_NE(r.err.find("line " + std::to_string(c.line) + ":"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), c.line > 1 && c.script[0] == 'd' ? 1 : 0)
            << c.script;
    }
}

TEST_F(Replay, FailsOnAnUnreadableScriptOrExtraArguments) {
    Outcome r = Run("'" + (dir / "missing.txt").string() + "'");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("cannot read"), std::string::npos);
    r = Run("a b");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("usage"), std::string::npos);
}

}  // namespace
