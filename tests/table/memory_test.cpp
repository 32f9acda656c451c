// SPDX-License-Identifier: GPL-3.0-or-later
// Rows are written as they are computed: the program's peak memory for a
// long table is that for a short one.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// What a run of the program took and gave.
struct TableRun {
    long peak_kib = 0;  // peak resident memory
    long lines = 0;     // of its standard output, which is counted and thrown away
};

TableRun RunTable(std::vector<std::string> args) {
    args.insert(args.begin(), TARVEL_TABLE);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    if (::pipe(out) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::close(out[0]);
        ::close(out[1]);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    TableRun run;
    char buffer[1 << 16];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        run.lines += std::count(buffer, buffer + n, '\n');
    ::close(out[0]);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << args[1];
    run.peak_kib = usage.ru_maxrss;
    return run;
}

// The long run wrote every row it claims, a line each, beside the short one.
void ExpectRows(const TableRun& small, const TableRun& large, long small_rows, long large_rows) {
    EXPECT_EQ(large.lines - small.lines, large_rows - small_rows) << small.lines << " lines against " << large.lines;
}

TEST(Memory, TenMillionRowsTakeWhatElevenTake) {
    const TableRun small = RunTable({"-p", "1000", "--angle", "0:180:18", "--format", "csv"});
    const TableRun large = RunTable({"-p", "1000", "--angle", "0.000018:180:0.000018", "--format", "csv"});
    ExpectRows(small, large, 11, 10'000'000);
    RecordProperty("peak_kib_11_rows", std::to_string(small.peak_kib));
    RecordProperty("peak_kib_10000000_rows", std::to_string(large.peak_kib));
    EXPECT_LT(large.peak_kib - small.peak_kib, 1024)
        << small.peak_kib << " KiB for 11 rows, " << large.peak_kib << " KiB for 10,000,000";
}

TEST(Memory, GridRowsStreamToo) {
    for (const char* format : {"text", "csv", "json"}) {
        const TableRun small = RunTable({"-p", "1000", "--angle", "0:180:18", "--grid", "--format", format});
        const TableRun large = RunTable({"-p", "1000", "--angle", "0:180:0.00018", "--grid", "--format", format});
        ExpectRows(small, large, 11, 1'000'001);
        RecordProperty(std::string("peak_kib_grid_") + format,
                       std::to_string(small.peak_kib) + " / " + std::to_string(large.peak_kib));
        EXPECT_LT(large.peak_kib - small.peak_kib, 1024)
            << format << ": " << small.peak_kib << " KiB for 11 rows, " << large.peak_kib << " KiB for 1,000,001";
    }
}

TEST(Memory, EveryFormatStreams) {
    for (const char* format : {"text", "csv", "json", "c"}) {
        const TableRun small = RunTable({"-p", "1000", "--share", "0:100:10", "--format", format});
        const TableRun large = RunTable({"-p", "1000", "--share", "0:100:0.0001", "--format", format});
        ExpectRows(small, large, 11, 1'000'001);
        EXPECT_LT(large.peak_kib - small.peak_kib, 1024)
            << format << ": " << small.peak_kib << " KiB for 11 rows, " << large.peak_kib << " KiB for 1,000,001";
    }
}

// Burst rows stream too: without a load (the patterns alone) a million of
// them, with one (a meter run each) thousands, and the comparison's memory
// does not grow with the period.
TEST(Memory, BurstRowsStream) {
    for (const char* format : {"text", "csv", "json", "c"}) {
        const TableRun small = RunTable({"--burst", "100000", "--share", "0:100:10", "--format", format});
        const TableRun large = RunTable({"--burst", "100000", "--share", "0:100:0.0001", "--format", format});
        ExpectRows(small, large, 11, 1'000'001);
        RecordProperty(std::string("peak_kib_burst_") + format,
                       std::to_string(small.peak_kib) + " / " + std::to_string(large.peak_kib));
        EXPECT_LT(large.peak_kib - small.peak_kib, 1024) << format << ": " << small.peak_kib << " / " << large.peak_kib;
    }
    for (const char* format : {"text", "csv", "json"}) {
        const std::vector<std::string> heater = {"-u", "230", "-p", "2000", "--burst", "100", "--format", format};
        std::vector<std::string> few = heater, many = heater;
        few.insert(few.end(), {"--share", "0:100:10"});
        many.insert(many.end(), {"--share", "0:100:0.05"});
        const TableRun small = RunTable(few);
        const TableRun large = RunTable(many);
        ExpectRows(small, large, 11, 2'001);
        RecordProperty(std::string("peak_kib_burst_heater_") + format,
                       std::to_string(small.peak_kib) + " / " + std::to_string(large.peak_kib));
        EXPECT_LT(large.peak_kib - small.peak_kib, 1024) << format << ": " << small.peak_kib << " / " << large.peak_kib;
    }
    const TableRun short_periods = RunTable({"-u", "230", "-p", "2000", "--share", "50", "--compare", "--periods", "2,10"});
    const TableRun long_periods =
        RunTable({"-u", "230", "-p", "2000", "--share", "50", "--compare", "--periods", "50000,100000"});
    RecordProperty("peak_kib_compare", std::to_string(short_periods.peak_kib) + " / " + std::to_string(long_periods.peak_kib));
    EXPECT_LT(long_periods.peak_kib - short_periods.peak_kib, 1024)
        << short_periods.peak_kib << " / " << long_periods.peak_kib;
}

}  // namespace
