// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_command_line.h"

#include <array>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <CLI/CLI.hpp>

#include "checks.h"
#include "class_a_note.h"
#include "number_reading.h"
#include "quoted_text.h"
#include "step_list.h"
#include "translation.h"

namespace tarvel::table {
namespace {

// An option that takes a value. CLI11 collects every occurrence and every
// unknown argument, and the checks here say in the user's language what is
// wrong: its own messages are English only and its exit codes are not ours.
struct ValueOption {
    ValueOption(std::string_view names, std::string_view name) : names(names), name(name) {}
    std::string_view names;  // as CLI11 takes them
    std::string_view name;   // as messages name it
    std::vector<std::string> values;
    CLI::Option* option = nullptr;
    bool given() const { return !values.empty(); }
};

struct Options {
    ValueOption frequency{"-f,--frequency", "--frequency"};
    ValueOption voltage{"-u,--voltage", "--voltage"};
    ValueOption power{"-p,--power", "--power"};
    ValueOption current{"-i,--current", "--current"};
    ValueOption resistance{"-r,--resistance", "--resistance"};
    ValueOption share{"--share", "--share"};
    ValueOption watts{"--watts", "--watts"};
    ValueOption angle{"--angle", "--angle"};
    ValueOption time{"--time", "--time"};
    ValueOption format{"--format", "--format"};
    ValueOption name{"--name", "--name"};
    ValueOption min_delay{"--min-delay", "--min-delay"};
    ValueOption max_delay{"--max-delay", "--max-delay"};
    // Flags, taken like the rest so that a value given to one is an error
    // of ours too (CLI11 would read "--help=no" as no help).
    ValueOption grid{"--grid", "--grid"};
    ValueOption harmonics{"--harmonics", "--harmonics"};
    ValueOption help{"-h,--help", "--help"};
    ValueOption version{"--version", "--version"};
    // Burst firing.
    ValueOption burst{"--burst", "--burst"};
    ValueOption spread{"--spread", "--spread"};
    ValueOption impedance{"--impedance", "--impedance"};
    ValueOption periods{"--periods", "--periods"};
    ValueOption compare{"--compare", "--compare"};

    std::array<ValueOption*, 22> All() {
        return {&frequency, &voltage,   &power,     &current, &resistance, &share, &watts,  &angle,
                &time,      &format,    &name,      &min_delay, &max_delay, &grid, &harmonics, &help,
                &version,   &burst,     &spread,    &impedance, &periods,   &compare};
    }
    bool IsFlag(const ValueOption* o) const {
        return o == &grid || o == &harmonics || o == &help || o == &version || o == &compare;
    }
};

CommandLine Error(std::string_view option, const std::string& message) {
    CommandLine c;
    c.action = CommandLine::Action::kError;
    c.error = option.empty() ? message : std::string(option) + ": " + message;
    return c;
}

// Of a group of options that exclude each other, the one given (or null),
// or in two the names of the first two given.
ValueOption* OneOf(std::initializer_list<ValueOption*> group, std::string& both) {
    ValueOption* given = nullptr;
    for (ValueOption* o : group) {
        if (!o->given()) continue;
        if (given) {
            both = Filled(_("{1} and {2}"), {given->name, o->name});
            return nullptr;
        }
        given = o;
    }
    return given;
}

// A negative number such as -.5 or -5e3: a value, not an option.
bool LooksLikeNegativeNumber(std::string_view arg) {
    return arg.size() > 1 && arg[0] == '-' && (IsDigit(arg[1]) || arg[1] == '.');
}

bool LooksLikeOption(const std::string& arg) { return arg.size() > 1 && arg[0] == '-' && !LooksLikeNegativeNumber(arg); }

// Whether the argument is one of the option's names ("-u" or "--voltage").
bool Names(const ValueOption& o, std::string_view arg) {
    std::string_view names = o.names;
    while (!names.empty()) {
        const std::size_t comma = names.find(',');
        if (names.substr(0, comma) == arg) return true;
        if (comma == std::string_view::npos) break;
        names.remove_prefix(comma + 1);
    }
    return false;
}

// The arguments as CLI11 is to read them: an option that takes a value,
// followed by a negative number, is joined to it as --name=value, which
// CLI11 would otherwise take for an option of its own.
std::vector<std::string> JoinNegativeValues(Options& o, int argc, const char* const* argv) {
    std::vector<std::string> args;
    for (int i = 0; i < argc; ++i) {
        std::string arg = argv[i];
        if (i > 0 && i + 1 < argc && LooksLikeNegativeNumber(argv[i + 1])) {
            for (ValueOption* v : o.All()) {
                if (o.IsFlag(v) || !Names(*v, arg)) continue;
                arg = std::string(v->name) + "=" + argv[++i];
                break;
            }
        }
        args.push_back(std::move(arg));
    }
    return args;
}

// Burst firing's options read into the settings; what cannot be read told
// to noted with its option.
template <typename Note>
void ReadBurstOptions(Options& o, Settings& s, const Note& noted) {
    Burst& b = s.burst;
    b.compare = o.compare.given();
    if (o.burst.given()) {
        const NumberReading r = ReadNumber(o.burst.values.front());
        if (r.ok()) b.period = r.value;
        noted(o.burst, r.problem);
        if (!o.name.given()) s.name = kDefaultBurstName;
    }
    if (o.spread.given()) {
        const std::string_view spread = TrimBlanks(o.spread.values.front());
        if (spread == "even") b.spread = burst::Spread::kEven;
        else if (spread == "block") b.spread = burst::Spread::kBlock;
        else noted(o.spread, Filled(_("{1}: no such rule (even or block)"), {Quoted(o.spread.values.front())}));
    }
    if (o.impedance.given()) {
        const std::string& text = o.impedance.values.front();
        const std::size_t comma = text.find(',');
        if (comma == std::string::npos || text.find(',', comma + 1) != std::string::npos)
            return noted(o.impedance, Filled(_("{1} is not R,X: two numbers in ohms with a comma between them"),
                                             {Quoted(text)}));
        const NumberReading r = ReadNumber(text.substr(0, comma));
        const NumberReading x = ReadNumber(text.substr(comma + 1));
        if (!r.ok() || !x.ok()) return noted(o.impedance, r.ok() ? x.problem : r.problem);
        b.impedance = burst::SupplyImpedance{r.value, x.value, s.mains.frequency_hz};
    }
    if (o.periods.given()) {
        StepListReading r = ReadStepList(o.periods.values.front());
        if (r.ok()) b.periods = std::move(r.list);
        noted(o.periods, r.problem);
    }
}

// The option a burst problem names.
std::string_view BurstOptionOf(Options& o, const ValueOption* steps, ProblemKind kind) {
    switch (kind) {
        case ProblemKind::kBurstPeriodOutOfRange: return o.burst.name;
        case ProblemKind::kBurstWithCutoffs: return steps ? steps->name : o.burst.name;
        case ProblemKind::kBurstWithGrid: return o.grid.name;
        case ProblemKind::kBurstWithSpectrum: return o.harmonics.name;
        case ProblemKind::kBurstWithoutBurst:
            return o.spread.given() ? o.spread.name : o.impedance.given() ? o.impedance.name : o.periods.name;
        case ProblemKind::kImpedanceOutOfRange: return o.impedance.name;
        case ProblemKind::kPeriodsOutOfRange: return o.periods.name;
        case ProblemKind::kFlickerFrequencyOutOfRange: return o.frequency.name;
        default: break;
    }
    return o.compare.name;
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
    Options o;
    const std::vector<std::string> joined = JoinNegativeValues(o, argc, argv);
    std::vector<const char*> joined_argv;
    for (const std::string& a : joined) joined_argv.push_back(a.c_str());
    CLI::App app;
    app.set_help_flag();
    app.allow_extras();
    for (ValueOption* v : o.All()) {
        // 0 or 1 value per occurrence, so that a missing value is ours to
        // report; every occurrence kept, so that a repeated one is too.
        v->option = app.add_option(std::string(v->names), v->values)
                        ->expected(0, 1)
                        ->allow_extra_args(false)
                        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    }
    try {
        app.parse(static_cast<int>(joined_argv.size()), joined_argv.data());
    } catch (const CLI::ParseError& e) {
        return Error({}, Filled(_("the command line could not be read ({1})"), {Escaped(e.what())}));
    }
    for (ValueOption* v : o.All())
        if (o.IsFlag(v) && v->given() && !v->values.front().empty())
            return Error(v->name, Filled(_("the option takes no value, but {1} is given"), {Quoted(v->values.front())}));
    if (o.help.given() || o.version.given()) {
        CommandLine c;
        c.action = o.help.given() ? CommandLine::Action::kHelp : CommandLine::Action::kVersion;
        return c;
    }
    for (const std::string& extra : app.remaining()) {
        if (LooksLikeOption(extra))
            return Error({}, Filled(_("unknown option {1} (help: tarvel-table --help)"), {Quoted(extra)}));
        return Error({}, Filled(_("unexpected argument {1}: a value goes after its option"), {Quoted(extra)}));
    }
    for (ValueOption* v : o.All()) {
        if (v->option->count() > 1) return Error(v->name, _("given more than once"));
        if (!o.IsFlag(v) && v->given() && v->values.front().empty())
            return Error(v->name, _("no value given"));
    }

    // Which options exclude each other is told before any value is read.
    std::string both;
    ValueOption* load = OneOf({&o.power, &o.current, &o.resistance}, both);
    if (!both.empty())
        return Error({}, Filled(_("the load is given by one option of -p, -i, -r, but {1} are given"), {both}));
    ValueOption* steps = OneOf({&o.share, &o.watts, &o.angle, &o.time}, both);
    if (!both.empty())
        return Error({}, Filled(_("the steps are given by one option of --share, --watts, --angle, --time, but {1} "
                                  "are given"),
                                {both}));

    // Every value read, what cannot be read noted by its setting, so that
    // the first problem is the first in the checks' order, read or judged.
    CommandLine c;
    Settings& s = c.settings;
    Unread unread;
    std::array<std::string, kSettingCount> unreadable;  // by Setting
    const auto note = [&](Setting setting, std::string problem) {
        if (problem.empty()) return;
        unread.Add(setting);
        unreadable[static_cast<std::size_t>(setting)] = std::move(problem);
    };
    const auto number = [&](ValueOption* v, Setting setting, double& into) {
        if (!v || !v->given()) return;
        const NumberReading r = ReadNumber(v->values.front());
        if (r.ok()) into = r.value;
        note(setting, r.problem);
    };
    number(&o.frequency, Setting::kFrequency, s.mains.frequency_hz);
    number(&o.voltage, Setting::kVoltage, s.mains.voltage_v);
    if (load) {
        s.load.kind = load == &o.power     ? cutoff::LoadKind::kPower
                      : load == &o.current ? cutoff::LoadKind::kCurrent
                                           : cutoff::LoadKind::kResistance;
        number(load, Setting::kLoad, s.load.value);
    }
    if (steps) {
        s.steps_kind = steps == &o.share   ? StepsKind::kShare
                       : steps == &o.watts ? StepsKind::kWatts
                       : steps == &o.angle ? StepsKind::kAngle
                                           : StepsKind::kTime;
        StepListReading r = ReadStepList(steps->values.front());
        if (r.ok()) s.steps = std::move(r.list);
        note(Setting::kSteps, r.problem);
    }
    s.grid = o.grid.given();
    s.harmonics = o.harmonics.given();
    if (o.format.given()) {
        const std::string_view f = TrimBlanks(o.format.values.front());
        if (f == "text") s.format = Format::kText;
        else if (f == "csv") s.format = Format::kCsv;
        else if (f == "json") s.format = Format::kJson;
        else if (f == "c") s.format = Format::kC;
        else note(Setting::kFormat,
                  Filled(_("{1}: no such format (text, csv, json or c)"), {Quoted(o.format.values.front())}));
    }
    if (o.name.given()) s.name = o.name.values.front();
    for (auto [v, setting, into] : {std::tuple{&o.min_delay, Setting::kMinDelay, &s.min_delay_us},
                                    std::tuple{&o.max_delay, Setting::kMaxDelay, &s.max_delay_us}}) {
        if (!v->given()) continue;
        double value = 0;
        number(v, setting, value);
        *into = value;
    }

    std::string_view burst_option;  // the burst option that could not be read
    ReadBurstOptions(o, s, [&](ValueOption& v, std::string problem) {
        if (problem.empty() || unread.Has(Setting::kBurst)) return;
        burst_option = v.name;
        note(Setting::kBurst, std::move(problem));
    });

    const std::array<std::string_view, kSettingCount> option_of = {
        o.frequency.name, o.voltage.name, load ? load->name : "", steps ? steps->name : o.share.name,
        o.name.name, o.format.name, o.min_delay.name, o.max_delay.name, burst_option,
    };
    const Checked checked = Check(s, unread);
    for (std::size_t i = 0; i < unreadable.size(); ++i) {
        const auto setting = static_cast<Setting>(i);
        if (!unreadable[i].empty()) return Error(option_of[i], unreadable[i]);
        const Problem* problem = checked.Of(setting);
        if (!problem) continue;
        switch (problem->kind) {
            case ProblemKind::kWattsNeedLoad: return Error(o.watts.name, problem->message);
            case ProblemKind::kSpectrumNeedsOneStep:
                // The steps by default are several, which the user never typed.
                if (!steps)
                    return Error(o.harmonics.name,
                                 _("one cut-off is needed: --angle, --time, --share or --watts with one value"));
                break;
            case ProblemKind::kHeaderWithSpectrum: return Error(o.harmonics.name, problem->message);
            case ProblemKind::kHeaderWithGrid: return Error(o.grid.name, problem->message);
            case ProblemKind::kDelayTooLong: return Error("--format c", problem->message);
            case ProblemKind::kCompareNeedsOneStep:
                if (!steps) return Error(o.compare.name, _("needs one wanted value: --share or --watts with one value"));
                return Error(steps->name, problem->message);
            default:
                if (setting == Setting::kBurst) return Error(BurstOptionOf(o, steps, problem->kind), problem->message);
                break;
        }
        return Error(option_of[i], problem->message);
    }
    c.notes = checked.notes;
    return c;
}

namespace {

std::string BurstUsage() {
    return _("               [--burst M | --compare [--periods LIST]] [--spread RULE]\n"
             "               [--impedance R,X]\n");
}

// Burst firing's part of the help, translated as one text.
std::string BurstHelp() {
    return _("Burst firing, whole mains cycles switched at the zero crossing (not with --grid,\n"
             "--harmonics, --angle or --time):\n"
             "  --burst M             in place of cut-offs, for each wanted share or power N\n"
             "                        whole cycles on out of every M (1 to 100000): share,\n"
             "                        N, M, power, voltage, current, voltage changes a minute,\n"
             "                        the step d, Pst by the IEC 61000-4-15 flickermeter, Pst\n"
             "                        by the formula (where changes are 1 s apart or more),\n"
             "                        Plt, whether it meets the flicker limits (Pst <= 1,\n"
             "                        Plt <= 0.65, d <= 3.3 %) and the largest heater within\n"
             "                        each; without a load the first three and the changes.\n"
             "                        --format c: the N of each step (--name names the array,\n"
             "                        and NAME_PERIOD in capitals its M)\n"
             "  --spread RULE         even: the on-cycles spread evenly (by default),\n"
             "                        block: in one block at the start of the period\n"
             "  --impedance R,X       the supply impedance in ohms at the mains frequency, by\n"
             "                        default the IEC 60725 reference 0.4,0.25 (at 50 Hz)\n"
             "  --compare             for one wanted share or power of a load: phase angle\n"
             "                        (its cut-off, Class A, the largest heater within it)\n"
             "                        beside burst firing (each rule and period; the shortest\n"
             "                        block periods within Pst <= 1 and Plt <= 0.65)\n"
             "  --periods LIST        the periods compared, by default\n"
             "                        2,10,50,100,500,1000,3000\n"
             "The flicker verdict holds for 220 to 250 V mains at 50 Hz and up to 16 A, and is\n"
             "undefined elsewhere; the figures are a calculation for a purely resistive load\n"
             "behind the supply impedance, not a measurement.\n");
}

std::string BurstExamples() {
    return _("  tarvel-table -u 230 -p 2000 --share 50 --compare\n"
             "      phase angle or burst firing for a 2 kW heater at half power\n"
             "  tarvel-table --share 0:100:1 --burst 100 --format c > burst_on_cycles.h\n"
             "      101 patterns of 100 cycles for a zero-cross relay\n");
}

}  // namespace

std::string HelpText() {
    // One text to translate a paragraph, so that a change to one leaves the
    // others' translations standing.
    std::string text = _("Usage:\n"
                         "  tarvel-table [-f HZ] [-u VOLTS] [-p WATTS | -i AMPS | -r OHMS] [STEPS]\n"
                         "               [--grid] [--harmonics] [--format FORMAT] [--name NAME]\n");
    text += BurstUsage();
    text += '\n';
    text += _("A table of cut-offs for phase-angle control of a resistive load (a heater,\n"
              "say): for each step the cut-off angle and time and the share of full power,\n"
              "and with a load also the power, voltage and current after regulation, the\n"
              "same as the Tarvel calculator shows for that cut-off.\n");
    text += '\n';
    text += _("Mains and load:\n"
              "  -f, --frequency HZ    mains frequency, 50 by default\n"
              "  -u, --voltage VOLTS   mains voltage, 220 by default\n"
              "  -p, --power WATTS     the load as its power without regulation,\n"
              "  -i, --current AMPS    as its current\n"
              "  -r, --resistance OHMS or as its resistance (at most one of the three)\n");
    text += '\n';
    text += _("Steps, one of (--share 0:100:10 by default):\n"
              "  --share LIST          wanted shares of full power, %\n"
              "  --watts LIST          wanted powers after regulation, W (needs a load)\n"
              "  --angle LIST          cut-off angles, degrees (0–180)\n"
              "  --time LIST           cut-off times, ms (up to half a period)\n"
              "LIST is a range FROM:TO:STEP (both ends included where the steps reach them)\n"
              "or values separated by commas: 25,50,75. Decimals follow a dot.\n");
    text += '\n';
    text += _("The ranges within which every figure is computed without overflow or loss of\n"
              "precision: frequency 0.001 to 1000000 Hz, voltage 0.001 to 1000000 V; the\n"
              "load's power, current and resistance at that voltage each 0.000001 to\n"
              "1000000000000 (W, A, Ω); a wanted share 0 or 0.00001 to 100 %, a wanted\n"
              "power 0 or 0.00001 % to 100 % of full; a cut-off angle or time 0 or from\n"
              "0.000000001 (degrees, ms). Numbers below 2.2250738585072e-308 in magnitude,\n"
              "other than 0, are refused.\n");
    text += '\n';
    text += _("What the mains sees (not with --format c):\n"
              "  --grid                adds to each row the apparent power, VA (with a load),\n"
              "                        the power factor, the current distortion (THD, %,\n"
              "                        orders up to 40) and the largest load within Class A, W\n"
              "  --harmonics           in place of the table, the current harmonics of orders\n"
              "                        1–39 for one cut-off (STEPS of one value): the part\n"
              "                        of the fundamental, and with a load the current, the\n"
              "                        Class A limit and whether it is within it\n");
    text += '\n';
    text += ClassANote();
    text += "\n\n";
    text += BurstHelp();
    text += '\n';
    text += _("Output:\n"
              "  --format FORMAT       text, a table to read (by default),\n"
              "                        csv, CSV by RFC 4180, json, JSON,\n"
              "                        c, a C header: an array of delays in microseconds\n"
              "  --name NAME           the array's name for --format c, cutoff_delay_us by\n"
              "                        default: a plain name for C and C++ (no keyword, not\n"
              "                        main, no _ at the start and no __, no name of\n"
              "                        <stdint.h>)\n");
    text += _("  --min-delay US        for --format c: the least delay, us (0 to 65534),\n"
              "                        to which the entries below it are raised, where\n"
              "                        a triac needs time for its current to latch\n"
              "  --max-delay US        the most delay, us (0 to 65534, not below\n"
              "                        --min-delay), to which the entries above it are\n"
              "                        lowered; a share of 0 is always CUTOFF_DELAY_NEVER\n"
              "                        (0xFFFF): do not fire in that half-wave\n");
    text += _("  -h, --help            this help\n"
              "  --version             the program's version\n");
    text += '\n';
    text += _("Examples:\n"
              "  tarvel-table -p 2000 --watts 500,1000,1500\n"
              "      the cut-off at which a 2 kW heater gives 500, 1000 and 1500 W\n"
              "  tarvel-table --share 0:100:1 --format c > cutoff_delay_us.h\n"
              "      101 delays for a controller at 50 Hz, 0 to 100 % in steps of 1 %\n"
              "  tarvel-table -f 60 --angle 0:180:5 --format csv\n"
              "      the share of power every 5 degrees of cut-off at 60 Hz\n"
              "  tarvel-table -u 230 -r 26.45 --time 2.5,5,7.5\n"
              "      power, voltage and current of a 26.45 Ω load cut off at 2.5, 5 and 7.5 ms\n"
              "  tarvel-table -u 230 -p 2000 --watts 500:2000:500 --grid\n"
              "      the power factor and current distortion of a 2 kW heater\n"
              "  tarvel-table -u 230 -p 1000 --angle 90 --harmonics\n"
              "      the harmonics of a 1 kW heater cut off at 90°: orders 15–39 are above\n"
              "      the Class A limits\n");
    text += BurstExamples();
    text += '\n';
    text += _("A bad argument: a message on standard error and exit status 2.\n");
    return text;
}

}  // namespace tarvel::table
