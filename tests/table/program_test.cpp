// SPDX-License-Identifier: GPL-3.0-or-later
// tarvel-table as a program: bad input of every kind (one Russian line
// naming the option, status 2, nothing on standard output), the help and
// version, the defaults, and a standard output that cannot be written.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <cstdlib>
#include <string>
#include <vector>

#include "program_support.h"

namespace tarvel::testing {
namespace {

struct BadInput {
    std::vector<std::string> args;
    const char* names;  // the option the message names, or what it quotes
    const char* says;   // a piece of what it says is wrong
};

const BadInput kBadInputs[] = {
    {{"--foo"}, "«--foo»", "неизвестный параметр"},
    {{"-x", "5"}, "«-x»", "неизвестный параметр"},
    {{"5"}, "«5»", "лишний аргумент"},
    {{"--share", "10", "20"}, "«20»", "лишний аргумент"},
    {{"-p"}, "--power", "не задано значение"},
    {{"-p", "1000", "-p", "2000"}, "--power", "больше одного раза"},
    {{"--help=no"}, "--help", "без значения"},
    {{"--version=yes"}, "--version", "без значения"},
    {{"-p", "1,5"}, "--power", "не число"},
    {{"-u", "220 В"}, "--voltage", "не число"},
    {{"-f", "nan"}, "--frequency", "не конечное число"},
    {{"-i", "inf"}, "--current", "не конечное число"},
    {{"-r", "1e999"}, "--resistance", "слишком большое"},
    {{"-f", "0"}, "--frequency", "вне пределов от 0.001 до 1000000 Гц"},
    {{"-f", "-50"}, "--frequency", "вне пределов от 0.001 до 1000000 Гц"},
    {{"-f", "1000001"}, "--frequency", "вне пределов от 0.001 до 1000000 Гц"},
    {{"-u", "0"}, "--voltage", "вне пределов от 0.001 до 1000000 В"},
    {{"-u", "0.00099"}, "--voltage", "вне пределов от 0.001 до 1000000 В"},
    {{"-p", "0"}, "--power", "вне пределов от 1e-6 до 1000000000000 Вт"},
    {{"-i", "-2"}, "--current", "вне пределов от 1e-6 до 1000000000000 А"},
    {{"-r", "0"}, "--resistance", "вне пределов от 1e-6 до 1000000000000 Ом"},
    // A load whose other quantities leave their range at this voltage.
    {{"-u", "1e-3", "-i", "5e-4"}, "--current", "мощность нагрузки 5e-7 Вт вне пределов"},
    {{"-u", "1e6", "-i", "1e7"}, "--current", "мощность нагрузки 10000000000000 Вт вне пределов"},
    {{"-u", "1e6", "-p", "1e-1"}, "--power", "ток нагрузки 1e-7 А вне пределов"},
    {{"-u", "1e-3", "-r", "1e-10"}, "--resistance", "сопротивление нагрузки 1e-10 Ом вне пределов"},
    // Where an intermediate would have underflowed and printed a wrong 0.
    {{"-u", "1e-170", "-i", "5", "--share", "25,50,100"}, "--voltage", "вне пределов"},
    {{"-u", "1e-160", "-p", "1e-10", "--share", "50"}, "--voltage", "вне пределов"},
    {{"-u", "1e154", "-p", "1", "--share", "50"}, "--voltage", "вне пределов"},
    {{"-f", "0.5", "-i", "1e46", "--watts", "94"}, "--current", "вне пределов"},
    // A wanted value that no cut-off gives to 1e-9 of it.
    {{"-u", "1e6", "-p", "1e12", "--watts", "94"}, "--watts", "меньше 1e-5 % полной мощности"},
    {{"-u", "230", "-p", "2000", "--share", "1e-20"}, "--share", "меньше 1e-5 %"},
    {{"--share", "0:0.000009:0.000001"}, "--share", "доля 9e-6 % меньше 1e-5 %"},
    {{"--angle", "1e-12"}, "--angle", "ближе к 0"},
    {{"--time", "0,1e-10"}, "--time", "ближе к 0"},
    // Numbers whose magnitude underflows a double, in every option.
    {{"-f", "1e-400"}, "--frequency", "меньше наименьшего числа"},
    {{"-u", "-1e-320"}, "--voltage", "меньше наименьшего числа"},
    {{"--share", "1e-400"}, "--share", "меньше наименьшего числа"},
    {{"--angle", "90,1e-400"}, "--angle", "меньше наименьшего числа"},
    // The first problem in the settings' order, whether read or judged.
    {{"-u", "abc", "-f", "0"}, "--frequency", "вне пределов"},
    {{"--share", "x", "-u", "0"}, "--voltage", "вне пределов"},
    {{"-f", "0", "--name", "class", "--format", "xml"}, "--frequency", "вне пределов"},
    {{"--name", "class", "--format", "xml"}, "--name", "ключевое слово"},
    {{"--format", "xml", "--share", "200"}, "--share", "вне пределов"},
    // A negative value right after its option is its value.
    {{"-u", "-.5"}, "--voltage", "напряжение -0.5 В вне пределов"},
    {{"--voltage", "-5e3"}, "--voltage", "напряжение -5000 В вне пределов"},
    {{"--share", "-5,10"}, "--share", "доля -5 % вне пределов"},
    // What the user gave is quoted with its controls escaped: one line,
    // no byte that a terminal would act on.
    {{"-u", "5\n6"}, "--voltage", "«5\\n6»"},
    {{"-u", "5\n6"}, "--voltage", "не число"},
    {{"-u", "\x1b]0;PWNED\a5"}, "--voltage", "«\\x1b]0;PWNED\\x075»"},
    {{"--share", "5\xc2\x9b" "1m"}, "--share", "«5\\xc2\\x9b1m»"},
    {{"--format", "c\xff\xfe"}, "--format", "«c\\xff\\xfe»"},
    {{"--name", "a\rb", "--format", "c"}, "--name", "«a\\rb»"},
    {{"--bad\x07"}, "«--bad\\x07»", "неизвестный параметр"},
    {{"--format", "\u00e9t\u00e9"}, "--format", "«\u00e9t\u00e9»"},
    {{"-p", "1000", "-i", "5"}, "--power и --current", "одним параметром"},
    {{"--watts", "500"}, "--watts", "нужна нагрузка"},
    {{"--share", "101"}, "--share", "вне пределов"},
    {{"--share", "-0.5"}, "--share", "вне пределов"},
    {{"--share", "0:120:10"}, "--share", "вне пределов"},
    {{"-p", "1000", "--watts", "1000.5"}, "--watts", "больше полной мощности"},
    // U·I is a little below 902 in doubles: the message says so.
    {{"-i", "4.1", "--watts", "902"}, "--watts", "902 Вт больше полной мощности нагрузки 901.9999999999999 Вт"},
    {{"-r", "48.4", "--watts", "-1"}, "--watts", "меньше 0"},
    {{"--time", "-0.5"}, "--time", "меньше 0"},
    {{"--time", "10.001"}, "--time", "больше половины периода"},
    {{"-f", "60", "--time", "0:9:1"}, "--time", "больше половины периода"},
    {{"--angle", "180.01"}, "--angle", "вне пределов"},
    {{"--angle", "-1,90"}, "--angle", "вне пределов"},
    {{"--angle", "0:180:0"}, "--angle", "равен 0"},
    {{"--share", "100:0:10"}, "--share", "в сторону от"},
    {{"--share", "10", "--time", "5"}, "--share и --time", "одним параметром"},
    {{"--angle", "0:180:0.000018"}, "--angle", "больше 10000000"},
    {{"--share", "1,,2"}, "--share", "пустое значение"},
    {{"--share", "0:100"}, "--share", "ОТ:ДО:ШАГ"},
    {{"--format", "xml"}, "--format", "нет такого формата"},
    {{"--format", "c", "--name", "my-table"}, "--name", "не имя для C"},
    {{"--format", "c", "--name", "9lives"}, "--name", "не имя для C"},
    {{"--name", "static"}, "--name", "ключевое слово"},
    {{"--format", "c", "-f", "7.62"}, "--format c", "16 бит"},
    // The C header's least and most delays: 16 bits but CUTOFF_DELAY_NEVER,
    // whole, in order, and for the header only.
    {{"--format", "c", "--min-delay", "200", "--max-delay", "100"}, "--max-delay", "меньше наименьшей, 200"},
    {{"--format", "c", "--min-delay", "-1"}, "--min-delay", "вне пределов от 0 до 65534"},
    {{"--format", "c", "--max-delay", "65535"}, "--max-delay", "вне пределов от 0 до 65534"},
    {{"--format", "c", "--max-delay", "1e6"}, "--max-delay", "вне пределов от 0 до 65534"},
    {{"--format", "c", "--min-delay", "1.5"}, "--min-delay", "не целое число микросекунд"},
    {{"--format", "c", "--min-delay", "x"}, "--min-delay", "не число"},
    {{"--format", "c", "--max-delay"}, "--max-delay", "не задано значение"},
    {{"--min-delay", "100"}, "--min-delay", "заголовка C"},
    {{"--format", "csv", "--max-delay", "100"}, "--max-delay", "заголовка C"},
    {{"--burst", "10", "--format", "c", "--min-delay", "5"}, "--min-delay", "нет задержек"},
    {{"--format", "c", "--name", "CUTOFF_DELAY_NEVER"}, "--name", "собственный макрос"},
    {{"--format", "c", "-f", "7.62", "--max-delay", "65535"}, "--max-delay", "вне пределов"},
    {{"-f", "1e-307"}, "--frequency", "вне пределов"},
    {{"-u", "1e200", "-r", "1e-200"}, "--voltage", "вне пределов"},
    {{"--grid", "--format", "c"}, "--grid", "заголовком C"},
    {{"--harmonics", "--angle", "90", "--format", "c"}, "--harmonics", "заголовком C"},
    {{"--harmonics", "--grid", "--share", "50", "--format", "c"}, "--harmonics", "заголовком C"},
    {{"--harmonics"}, "--harmonics", "нужна одна отсечка: --angle, --time, --share или --watts с одним значением"},
    {{"--harmonics", "--angle", "0,90"}, "--angle", "одно значение"},
    {{"--harmonics", "-p", "1000", "--watts", "0:1000:500"}, "--watts", "значений: 3"},
    {{"--grid=yes"}, "--grid", "без значения"},
    {{"--harmonics=no", "--angle", "90"}, "--harmonics", "без значения"},
    {{"--grid", "--grid"}, "--grid", "больше одного раза"},
    {{"--grid", "-u", "1e308"}, "--voltage", "вне пределов"},
    {{"--harmonics", "--angle", "190"}, "--angle", "вне пределов"},
};

TEST(Program, BadInputGetsOneRussianLineNamingTheOptionAndStatus2) {
    for (const BadInput& b : kBadInputs) {
        const std::string err = RefusalOf(b.args);
        EXPECT_NE(err.find(b.names), std::string::npos) << err;
        EXPECT_NE(err.find(b.says), std::string::npos) << err;
    }
}

// Just inside the limits: no error.
TEST(Program, LimitsThemselvesAreAccepted) {
    const std::vector<std::vector<std::string>> good = {
        {"--format", "c", "-f", "7.63"},  // half a period is 65530 us
        {"--share", "0,100"},
        {"--angle", "0,180"},
        {"--time", "0,10"},
        {"-f", "60", "--time", "0:8.3333:0.0001"},
        {"-p", "1000", "--watts", "0,1000"},
        {"--name", "delays_2", "--format", "c"},
        {"-f", " 50 ", "-u", "+230", "--share", " 0 : 100 : 25 "},
        {"--power=1000", "--share=50", "--format=json"},
        {"--grid", "--format", "json", "-u", "1e6"},
        // The ends of every range.
        {"-f", "0.001", "-u", "1000000", "-r", "1000000", "--share", "0,1e-5,100"},
        {"-f", "1000000", "-u", "0.001", "-p", "1e-6", "--watts", "1e-6,2e-13,0"},
        {"-u", "1e6", "-i", "1e6", "--angle", "0,1e-9,180"},
        {"-u", "1e-3", "-i", "1e-3", "--time", "0,1e-9,10"},
        {"-p", "1e-6", "-u", "0.5", "--share", "-0"},
        {"--harmonics", "--share", "50"},
        {"--harmonics", "--grid", "-p", "1000", "--watts", "600", "--format", "csv"},
        {"--harmonics", "-f", "60", "--time", "8.3333", "-i", "16"},
        {"--format", "c", "--min-delay", "0", "--max-delay", "65534"},
        {"--format", "c", "--min-delay", "7", "--max-delay", "7"},
        {"--format", "c", "-f", "1", "--max-delay", "65534"},
    };
    for (const auto& args : good) {
        const Outcome r = RunTable(args);
        EXPECT_EQ(r.status, 0) << args[0] << " " << args[1] << ": " << r.err;
        // Nothing said but the warning of a voltage of 400 V or more, and
        // where Class A's figures are asked for outside its mains, that.
        bool high = false;
        bool class_a = false;
        for (std::size_t i = 0; i + 1 < args.size(); ++i) high = high || (args[i] == "-u" && std::stod(args[i + 1]) >= 400);
        for (const std::string& a : args) class_a = class_a || a == "--grid" || a == "--harmonics";
        EXPECT_EQ(r.err, std::string(high ? "tarvel-table: превышено допустимое напряжение\n" : "") +
                             (high && class_a ? "tarvel-table: Класс A здесь не определён: его пределы установлены "
                                                "для сети 220–240 В, 50 или 60 Гц, и оборудования с током до 16 А, "
                                                "а напряжение 1000000 В.\n"
                                              : ""));
        EXPECT_NE(r.out, "");
    }
}

// A doubled keystroke in the voltage is computed, as a script may want,
// and warned of on standard error as the calculator warns; 399 V is not.
TEST(Program, WarnsOfAVoltageOf400OrMoreAndComputes) {
    const Outcome warned = RunTable({"-u", "220230", "-p", "1000", "--share", "50", "--format", "csv"});
    EXPECT_EQ(warned.status, 0) << warned.err;
    EXPECT_EQ(warned.err, "tarvel-table: превышено допустимое напряжение\n");
    EXPECT_NE(warned.out.find("\n50,90"), std::string::npos) << warned.out;
    const Outcome quiet = RunTable({"-u", "399", "-p", "1000", "--share", "50"});
    EXPECT_EQ(quiet.status, 0);
    EXPECT_EQ(quiet.err, "");
}

TEST(Program, DefaultIsATextTableOfSharesInTensAt50Hz) {
    const Outcome r = RunTable({});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 12);  // heading and 11 rows
    EXPECT_EQ(r.out.rfind("доля, %  угол, °  время, мс\n", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("\n   0      180        10\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\n  50       90         5\n"), std::string::npos) << r.out;
}

TEST(Program, HelpInRussianWithAnExampleForEachKindOfSteps) {
    for (const char* flag : {"-h", "--help"}) {
        const Outcome r = RunTable({flag});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out.rfind("Использование:", 0), 0u) << r.out;
        for (const char* option : {"--share", "--watts", "--angle", "--time"}) {
            // An example line: the program, then this option among its arguments.
            bool example = false;
            for (std::size_t at = r.out.find("\n  tarvel-table "); at != std::string::npos;
                 at = r.out.find("\n  tarvel-table ", at + 1))
                example |= r.out.substr(at, r.out.find('\n', at + 1) - at).find(option) != std::string::npos;
            EXPECT_TRUE(example) << option;
        }
        for (const char* option : {"--frequency", "--voltage", "--power", "--current", "--resistance",
                                   "--format", "--name", "--version", "--grid", "--harmonics"})
            EXPECT_NE(r.out.find(option), std::string::npos) << option;
        // What the comparison with Class A is, in one sentence.
        EXPECT_NE(r.out.find("Сравнение с пределами класса A (IEC 61000-3-2) — расчёт для чисто резистивной\n"
                             "нагрузки в сети 220–240 В, для оборудования с током до 16 А на фазу, а не\n"
                             "измерение;"),
                  std::string::npos);
    }
}

// Every line of the help fits a terminal of 80 columns, in Russian (as the
// tests run) and in English; a column is a character, not a byte.
TEST(Program, HelpFitsEightyColumnsInBothLanguages) {
    const auto widest = [](const std::string& text) {
        std::size_t widest = 0, width = 0;
        for (const char c : text) {
            if (c == '\n') {
                widest = std::max(widest, width);
                width = 0;
            } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
                ++width;
            }
        }
        return std::max(widest, width);
    };
    const Outcome russian = RunTable({"--help"});
    ASSERT_EQ(russian.status, 0);
    ASSERT_EQ(russian.out.rfind("Использование:", 0), 0u);
    EXPECT_LE(widest(russian.out), 80u) << russian.out;
    const std::string language = std::getenv("LANGUAGE") ? std::getenv("LANGUAGE") : "";
    const std::string lc_all = std::getenv("LC_ALL") ? std::getenv("LC_ALL") : "";
    ::unsetenv("LANGUAGE");
    ::setenv("LC_ALL", "C", 1);
    const Outcome english = RunTable({"--help"});
    ::setenv("LANGUAGE", language.c_str(), 1);
    ::setenv("LC_ALL", lc_all.c_str(), 1);
    ASSERT_EQ(english.status, 0);
    ASSERT_EQ(english.out.rfind("Usage:", 0), 0u);
    EXPECT_LE(widest(english.out), 80u) << english.out;
}

// Help wins over the version; blanks around a format's name are allowed.
TEST(Program, HelpBeforeVersionAndAFormatWithBlanks) {
    const Outcome both = RunTable({"--help", "--version"});
    EXPECT_EQ(both.status, 0);
    EXPECT_EQ(both.out.rfind("Использование:", 0), 0u) << both.out;
    const Outcome csv = RunTable({"--format", " csv ", "--share", "50"});
    EXPECT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(csv.out, "share_percent,angle_deg,time_ms\r\n50,90.00000000000004,5.000000000000003\r\n");
    // A line break is no blank.
    const Outcome broken = RunTable({"--format", "csv\n"});
    EXPECT_EQ(broken.status, 2);
    EXPECT_NE(broken.err.find("«csv\\n» — нет такого формата"), std::string::npos) << broken.err;
}

// Help and version that cannot be written say so, as a table does.
TEST(Program, UnwritableHelpAndVersionSayWhy) {
    for (const char* flag : {"--help", "--version"}) {
        const std::string err = (std::filesystem::temp_directory_path() / ("tarvel-err-" + std::to_string(::getpid()))).string();
        const int status = std::system((std::string("'") + TARVEL_TABLE + "' " + flag + " >/dev/full 2>'" + err + "'").c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1) << flag;
        std::ifstream in(err);
        std::string line;
        std::getline(in, line);
        EXPECT_EQ(line.rfind("tarvel-table: не удалось записать ", 0), 0u) << flag << ": " << line;
        EXPECT_NE(line.find("в стандартный вывод"), std::string::npos) << line;
        std::filesystem::remove(err);
    }
}

TEST(Program, Version) {
    const Outcome r = RunTable({"--version"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "tarvel-table " TARVEL_VERSION "\n");
}

// Extreme numbers: either a whole table in which every value has a value,
// or a refusal; never "inf" or "nan", nor a value without one.
TEST(Program, ExtremeInputsGiveAWholeTableOrARefusal) {
    // The corners of the ranges, and beyond them.
    const std::vector<std::vector<std::string>> inputs = {
        {"-f", "0.001"}, {"-f", "1000000"}, {"-f", "1e-300"}, {"-f", "1.5e307"},
        {"-u", "1e6", "-r", "1e6"}, {"-u", "1e6", "-i", "1e6"}, {"-u", "1e-3", "-p", "1e-6"},
        {"-u", "1e-3", "-r", "1e-3"}, {"-u", "1e-3", "-i", "1e-3"}, {"-u", "1e6", "-p", "1e12"},
        {"-f", "0.001", "-u", "1e6", "-i", "1e6"}, {"-f", "1e6", "-u", "1e-3", "-i", "1e-3"},
        {"-u", "1e150", "-p", "1e300"}, {"-p", "1e-310"}, {"-u", "1e-160", "-r", "1e-200"},
    };
    int tables = 0;
    for (const auto& input : inputs) {
        for (const char* format : {"text", "csv", "json", "c"}) {
            std::vector<std::string> args = input;
            for (const char* a : {"--share", "0:100:0.5", "--format", format}) args.emplace_back(a);
            const auto out = TableOrRefusal(args);
            if (!out) continue;
            ++tables;
            std::string what;
            for (const auto& a : args) what += a + " ";
            for (const char* bad : {"inf", "nan", "~~~~~", "null", ",,", ",\r"})
                EXPECT_EQ(out->find(bad), std::string::npos) << what << bad;
        }
    }
    EXPECT_GT(tables, 8);
}

// A table that cannot be written is no success.
TEST(Program, UnwritableOutputFails) {
    const int status =
        std::system((std::string("'") + TARVEL_TABLE + "' --share 0:100:0.001 >/dev/full 2>/dev/null").c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

}  // namespace
}  // namespace tarvel::testing
