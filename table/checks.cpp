// SPDX-License-Identifier: GPL-3.0-or-later
#include "checks.h"

#include <algorithm>
#include <cmath>

#include "burst_texts.h"
#include "c_names.h"
#include "columns.h"
#include "harmonics.h"
#include "number_text.h"
#include "quoted_text.h"
#include "regulation.h"
#include "rows.h"
#include "shortest_number.h"
#include "translation.h"

namespace tarvel::table {
namespace {

std::string Number(double value) { return FormatNumber(value); }

std::string Exact(double value) {
    char buffer[kMaxShortest];
    return std::string(buffer, ShortestTo(buffer, value));
}


// What is judged so far; later settings are judged on the earlier right ones.
struct Judging {
    const Settings& s;
    Unread unread;
    Checked checked;
    bool frequency_ok = false;
    bool voltage_ok = false;
    bool load_ok = false;  // also with no load

    bool Mains() const { return frequency_ok && voltage_ok; }
    void Refuse(Setting setting, ProblemKind kind, std::string message) {
        checked.problems.push_back({setting, kind, std::move(message)});
    }
};

// A value outside its range, said by a text with {1} the value, {2} and
// {3} the range's ends.
std::string OutOfRange(const char* text, double value, const Range& range) {
    return Filled(_(text), {Number(value), Number(range.low), Number(range.high)});
}

// A quantity of the mains within its range; whether it is right.
bool JudgeMainsValue(Judging& j, Setting setting, ProblemKind kind, double value, const Range& range,
                     const char* out_of_range) {
    if (j.unread.Has(setting)) return false;
    if (range.Holds(value)) return true;
    j.Refuse(setting, kind, OutOfRange(out_of_range, value, range));
    return false;
}

void JudgeMains(Judging& j) {
    j.frequency_ok = JudgeMainsValue(j, Setting::kFrequency, ProblemKind::kFrequencyOutOfRange,
                                     j.s.mains.frequency_hz, kFrequencyRange,
                                     N_("a frequency of {1} Hz is outside the range of {2} to {3} Hz"));
    j.voltage_ok = JudgeMainsValue(j, Setting::kVoltage, ProblemKind::kVoltageOutOfRange, j.s.mains.voltage_v,
                                   kVoltageRange, N_("a voltage of {1} V is outside the range of {2} to {3} V"));
}

// A quantity of the load: what is said of it outside its range, as it is
// given and as the voltage makes it ({1} the voltage, then as above), and
// its value.
struct LoadQuantity {
    const char* out_of_range;
    const char* derived_out_of_range;
    double value;
};

void JudgeLoad(Judging& j) {
    if (j.unread.Has(Setting::kLoad)) return;
    const cutoff::Load& load = j.s.load;
    if (!cutoff::HasLoad(load)) {
        j.load_ok = true;
        if (j.s.steps_kind == StepsKind::kWatts)
            j.Refuse(Setting::kLoad, ProblemKind::kWattsNeedLoad,
                     _("watts need a load (power, current or resistance) to be turned into a share of power"));
        return;
    }
    const LoadQuantity power{
        N_("the load's power of {1} W is outside the range of {2} to {3} W"),
        N_("at a voltage of {1} V the load's power of {2} W is outside the range of {3} to {4} W"), 0};
    const LoadQuantity current{
        N_("the load's current of {1} A is outside the range of {2} to {3} A"),
        N_("at a voltage of {1} V the load's current of {2} A is outside the range of {3} to {4} A"), 0};
    const LoadQuantity resistance{
        N_("the load's resistance of {1} Ω is outside the range of {2} to {3} Ω"),
        N_("at a voltage of {1} V the load's resistance of {2} Ω is outside the range of {3} to {4} Ω"), 0};
    const LoadQuantity& given = load.kind == cutoff::LoadKind::kPower     ? power
                                : load.kind == cutoff::LoadKind::kCurrent ? current
                                                                          : resistance;
    if (!kLoadRange.Holds(load.value)) {
        j.Refuse(Setting::kLoad, ProblemKind::kLoadOutOfRange, OutOfRange(given.out_of_range, load.value, kLoadRange));
        return;
    }
    if (!j.voltage_ok) return;
    // The other two at this voltage: every formula goes through them.
    const double u = j.s.mains.voltage_v;
    const double full = cutoff::FullPowerW(j.s.mains, load);
    const LoadQuantity all[] = {{power.out_of_range, power.derived_out_of_range, full},
                                {current.out_of_range, current.derived_out_of_range, cutoff::FullCurrentA(j.s.mains, load)},
                                {resistance.out_of_range, resistance.derived_out_of_range,
                                 regulation::Squared(u) / full}};
    for (const LoadQuantity& q : all) {
        if (kLoadRange.Holds(q.value)) continue;
        j.Refuse(Setting::kLoad, ProblemKind::kLoadDerivedOutOfRange,
                 Filled(_(q.derived_out_of_range),
                        {Number(u), Number(q.value), Number(kLoadRange.low), Number(kLoadRange.high)}));
        return;
    }
    j.load_ok = true;
}

// The one value of the steps to judge against every limit: the lowest,
// the highest and the smallest above 0 tell for all.
std::string StepValueProblem(const Judging& j, double value, ProblemKind& kind) {
    const Settings& s = j.s;
    kind = ProblemKind::kStepOutOfRange;
    switch (s.steps_kind) {
        case StepsKind::kShare:
            if (!(value >= 0 && value <= 100))
                return Filled(_("a share of {1} % is outside the range of 0 to 100 %"), {Number(value)});
            if (value > 0 && value < kSmallestShare) {
                kind = ProblemKind::kStepUnresolvable;
                return Filled(_("a share of {1} % is below {2} %: this close to 0 the formulas give no exact "
                                "cut-off (0 % is fine)"),
                              {Number(value), Number(kSmallestShare)});
            }
            return {};
        case StepsKind::kWatts: {
            if (value < 0) return Filled(_("a power of {1} W is below 0"), {Number(value)});
            const double full = cutoff::FullPowerW(s.mains, s.load);
            // To the last digit: 220 V × 4.1 A is 901.9999999999999 W, below 902.
            if (value > full)
                return Filled(_("a power of {1} W exceeds the load's full power of {2} W"), {Exact(value), Exact(full)});
            if (value > 0 && cutoff::ShareOfPower(s.mains, s.load, value) < kSmallestShare) {
                kind = ProblemKind::kStepUnresolvable;
                // xgettext:no-c-format
                return Filled(_("a power of {1} W is below {2} % of the full power of {3} W: this close to 0 the "
                                "formulas give no exact cut-off (0 W is fine)"),
                              {Number(value), Number(kSmallestShare), Number(full)});
            }
            return {};
        }
        case StepsKind::kAngle:
            if (!(value >= 0 && value <= 180))
                return Filled(_("an angle of {1}° is outside the range of 0 to 180°"), {Number(value)});
            if (value > 0 && value < kSmallestCutoff)
                return Filled(_("an angle of {1}° is closer to 0 than {2}° and cannot be computed (0° is fine)"),
                              {Number(value), Number(kSmallestCutoff)});
            return {};
        case StepsKind::kTime: {
            const double half = cutoff::HalfPeriodMs(s.mains.frequency_hz);
            if (value < 0) return Filled(_("a time of {1} ms is below 0"), {Number(value)});
            if (value > half)
                return Filled(_("a time of {1} ms exceeds half a period ({2} ms at {3} Hz)"),
                              {Number(value), Number(half), Number(s.mains.frequency_hz)});
            if (value > 0 && value < kSmallestCutoff)
                return Filled(_("a time of {1} ms is closer to 0 than {2} ms and cannot be computed (0 ms is fine)"),
                              {Number(value), Number(kSmallestCutoff)});
            return {};
        }
    }
    return {};
}

bool Inverse(StepsKind kind) { return kind == StepsKind::kShare || kind == StepsKind::kWatts; }

void JudgeSteps(Judging& j) {
    if (j.unread.Has(Setting::kSteps)) return;
    const Settings& s = j.s;
    // Shares and angles need nothing else; times the frequency; powers the load.
    const bool judgeable = s.steps_kind == StepsKind::kShare || s.steps_kind == StepsKind::kAngle ||
                           (s.steps_kind == StepsKind::kTime && j.frequency_ok) ||
                           (s.steps_kind == StepsKind::kWatts && j.Mains() && j.load_ok && cutoff::HasLoad(s.load));
    if (judgeable) {
        for (double value : {s.steps.Lowest(), s.steps.Highest(), s.steps.SmallestPositive()}) {
            ProblemKind kind{};
            if (std::string p = StepValueProblem(j, value, kind); !p.empty())
                return j.Refuse(Setting::kSteps, kind, std::move(p));
        }
        // The formulas' own answer, checked where it is hardest to give.
        if (Inverse(s.steps_kind) && j.Mains() && j.load_ok) {
            for (double value : {s.steps.SmallestPositive(), s.steps.Highest()}) {
                if (InverseRowHits(s, value, ComputeRow(s.mains, s.load, s.steps_kind, value))) continue;
                const bool share = s.steps_kind == StepsKind::kShare;
                return j.Refuse(
                    Setting::kSteps, ProblemKind::kStepUnresolvable,
                    // xgettext:no-c-format
                    Filled(share ? _("for a share of {1} % the formulas give the cut-off no closer than {2} of its "
                                     "value")
                                 : _("for a power of {1} W the formulas give the cut-off no closer than {2} of its "
                                     "value"),
                           {Number(value), Number(kInverseTolerance)}));
            }
        }
    }
    if (s.harmonics && s.steps.size() != 1)
        j.Refuse(Setting::kSteps, ProblemKind::kSpectrumNeedsOneStep,
                 Filled(P_("a harmonic spectrum needs one value of the steps, but {1} is given",
                           "a harmonic spectrum needs one value of the steps, but {1} are given", s.steps.size()),
                        {std::to_string(s.steps.size())}));
}

void JudgeName(Judging& j) {
    if (j.unread.Has(Setting::kName)) return;
    const std::string& name = j.s.name;
    const char* why = "";
    ProblemKind kind = ProblemKind::kNameTaken;
    switch (JudgeCName(name)) {
        case CNameVerdict::kOrdinary: return;
        case CNameVerdict::kNotIdentifier:
            kind = ProblemKind::kNameNotIdentifier;
            why = _("{1} is not a C name (Latin letters, digits and _, not starting with a digit)");
            break;
        case CNameVerdict::kKeyword: why = _("{1} is a keyword of C or C++"); break;
        case CNameVerdict::kReserved: why = _("{1} is a name kept for the compiler (starting with _ or holding __)"); break;
        case CNameVerdict::kLibrary: why = _("{1} is a name taken by <stdint.h> or the standard library"); break;
        case CNameVerdict::kPredefined: why = _("{1} is a macro that the compiler defines itself"); break;
        case CNameVerdict::kMain: why = _("{1} is the name of the program's main function"); break;
        case CNameVerdict::kHeaderMacro: why = _("{1} is the header's own macro for a share of 0"); break;
    }
    j.Refuse(Setting::kName, kind, Filled(why, {Quoted(name)}));
}

// The burst header's define, NAME_PERIOD, is a name of the header too.
void JudgeBurstDefine(Judging& j) {
    const Settings& s = j.s;
    if (j.unread.Has(Setting::kName) || !s.burst.period || s.format != Format::kC || j.checked.Of(Setting::kName))
        return;
    const std::string define = PeriodDefineName(s.name);
    if (JudgeCName(define) != CNameVerdict::kOrdinary)
        j.Refuse(Setting::kName, ProblemKind::kNameTaken,
                 Filled(_("{1} makes the define {2}, which is no ordinary name for C"), {Quoted(s.name), define}));
}

// The largest delay of the table in whole microseconds: the row with the
// latest cut-off, the lowest share or power or the highest angle or time,
// lowered to the most delay where one is given. A share of 0 is written as
// CUTOFF_DELAY_NEVER, but its delay, the half period, is taken all the same:
// the delays of the rows next to it come as close to it as the steps like.
double LargestDelayUs(const Settings& s) {
    const double value = Inverse(s.steps_kind) ? s.steps.Lowest() : s.steps.Highest();
    const double delay = DelayUs(ComputeRow(s.mains, s.load, s.steps_kind, value));
    return s.max_delay_us ? std::min(delay, *s.max_delay_us) : delay;
}

// The least and the most delay of the C header's entries.
void JudgeDelays(Judging& j) {
    static_assert(kDelayClampRange.high == kMaxDelayUs);
    const Settings& s = j.s;
    bool right = true;
    for (const auto& [setting, delay] : {std::pair{Setting::kMinDelay, s.min_delay_us},
                                         std::pair{Setting::kMaxDelay, s.max_delay_us}}) {
        if (!delay || j.unread.Has(setting)) {
            right = right && !delay;
            continue;
        }
        std::string problem;
        ProblemKind kind = ProblemKind::kDelayOutOfRange;
        if (!kDelayClampRange.Holds(*delay)) {
            problem = Filled(_("the delay {1} µs is outside {2} to {3} µs ({4}, 65535, marks a share of 0)"),
                             {Number(*delay), Number(kDelayClampRange.low), Number(kDelayClampRange.high),
                              kDelayNeverName});
        } else if (*delay != std::floor(*delay)) {
            kind = ProblemKind::kDelayNotWhole;
            problem = Filled(_("the delay {1} µs is not a whole number of microseconds"), {Exact(*delay)});
        } else if (s.burst.Asked()) {
            kind = ProblemKind::kDelayWithoutHeader;
            problem = _("burst firing switches whole cycles at the zero crossing: it has no delays to keep within "
                        "bounds");
        } else if (!j.unread.Has(Setting::kFormat) && s.format != Format::kC) {
            kind = ProblemKind::kDelayWithoutHeader;
            problem = _("only the delays of a C header are kept within bounds, and this table is not one");
        }
        if (problem.empty()) continue;
        right = false;
        j.Refuse(setting, kind, std::move(problem));
    }
    if (right && s.min_delay_us && s.max_delay_us && *s.max_delay_us < *s.min_delay_us)
        j.Refuse(Setting::kMaxDelay, ProblemKind::kDelaysCrossed,
                 Filled(_("the most delay {1} µs is below the least, {2} µs"),
                        {Number(*s.max_delay_us), Number(*s.min_delay_us)}));
}

void JudgeFormat(Judging& j) {
    const Settings& s = j.s;
    if (j.unread.Has(Setting::kFormat) || s.format != Format::kC) return;
    if (s.burst.Asked()) return;  // JudgeBurst's
    if (s.harmonics)
        return j.Refuse(Setting::kFormat, ProblemKind::kHeaderWithSpectrum,
                        _("a harmonic spectrum cannot be written as a C header: it holds only delays"));
    if (s.grid)
        return j.Refuse(Setting::kFormat, ProblemKind::kHeaderWithGrid,
                        _("the mains figures cannot be written as a C header: it holds only delays"));
    // The delays are computed only from settings free of problems.
    if (!j.checked.ok() || j.unread.Has(Setting::kSteps)) return;
    const double delay = LargestDelayUs(s);
    if (delay > kMaxDelayUs)
        j.Refuse(Setting::kFormat, ProblemKind::kDelayTooLong,
                 Filled(_("a delay of {1} µs does not fit in 16 bits (it exceeds {2} µs, as it does at a frequency "
                          "below {3} Hz)"),
                        {Number(delay), Number(kMaxDelayUs), Number(RoundToDigits(500'000 / kMaxDelayUs, 2))}));
}

// A whole number of cycles within kBurstPeriodRange.
bool WholePeriod(double m) { return kBurstPeriodRange.Holds(m) && m == std::floor(m); }

std::string PeriodProblem(double m) {
    return Filled(_("period {1} cycles is not a whole number from {2} to {3}"),
                  {Number(m), Number(kBurstPeriodRange.low), Number(kBurstPeriodRange.high)});
}

// Burst firing's options: each apart from phase angle's, and the flicker
// verdict's scope as a note. After the notes of the settings before it.
void JudgeBurst(Judging& j) {
    const Settings& s = j.s;
    const Burst& b = s.burst;
    if (j.unread.Has(Setting::kBurst)) return;
    const auto refuse = [&](ProblemKind kind, std::string message) {
        j.Refuse(Setting::kBurst, kind, std::move(message));
    };
    if (!b.Asked()) {
        if (b.spread || b.impedance || b.periods)
            refuse(ProblemKind::kBurstWithoutBurst, _("applies only with --burst or --compare"));
        return;
    }
    if (b.period && b.compare)
        return refuse(ProblemKind::kCompareWithBurst,
                      _("the comparison takes its periods from --periods, not from --burst"));
    if (b.period && !WholePeriod(*b.period)) return refuse(ProblemKind::kBurstPeriodOutOfRange, PeriodProblem(*b.period));
    if (s.steps_kind == StepsKind::kAngle || s.steps_kind == StepsKind::kTime)
        return refuse(ProblemKind::kBurstWithCutoffs,
                      _("burst firing switches whole mains cycles and has no cut-off: give wanted shares (--share) "
                        "or powers (--watts)"));
    if (s.grid)
        return refuse(ProblemKind::kBurstWithGrid,
                      _("the grid values are those of phase angle: burst firing draws no harmonic currents"));
    if (s.harmonics)
        return refuse(ProblemKind::kBurstWithSpectrum,
                      _("the spectrum of the current is that of phase angle: burst firing draws no harmonic currents"));
    if (b.impedance) {
        const burst::SupplyImpedance& z = *b.impedance;
        if (!kImpedanceRange.Holds(z.resistance_ohm) || !kImpedanceRange.Holds(z.reactance_ohm) ||
            (z.resistance_ohm == 0 && z.reactance_ohm == 0))
            return refuse(ProblemKind::kImpedanceOutOfRange,
                          Filled(_("supply impedance {1} + j{2} Ω: each part from 0 to {3} Ω, not both 0"),
                                 {Number(z.resistance_ohm), Number(z.reactance_ohm), Number(kImpedanceRange.high)}));
    }
    if (b.periods) {
        if (b.periods->size() > kMaxComparedPeriods)
            return refuse(ProblemKind::kPeriodsOutOfRange,
                          Filled(_("at most {1} periods are compared, and {2} are given"),
                                 {std::to_string(kMaxComparedPeriods), std::to_string(b.periods->size())}));
        for (std::size_t i = 0; i < b.periods->size(); ++i)
            if (!WholePeriod((*b.periods)[i]))
                return refuse(ProblemKind::kPeriodsOutOfRange, PeriodProblem((*b.periods)[i]));
    }
    if (b.compare) {
        if (!cutoff::HasLoad(s.load))
            return refuse(ProblemKind::kCompareNeedsLoad,
                          _("the comparison needs a load (power, current or resistance): flicker and Class A are "
                            "the heater's"));
        if (s.steps.size() != 1)
            return refuse(ProblemKind::kCompareNeedsOneStep,
                          Filled(_("the comparison needs one value of the steps, and {1} are given"),
                                 {std::to_string(s.steps.size())}));
        if (s.format == Format::kC)
            return refuse(ProblemKind::kCompareInHeader,
                          _("the comparison cannot be written as a C header: it holds on-cycles only"));
    }
    // The meter runs where there is a heater.
    if (!cutoff::HasLoad(s.load) || !j.frequency_ok) return;
    if (!kFlickerFrequencyRange.Holds(s.mains.frequency_hz))
        return refuse(ProblemKind::kFlickerFrequencyOutOfRange,
                      Filled(_("the flickermeter reads mains from {1} to {2} Hz, and the frequency is {3} Hz"),
                             {Number(kFlickerFrequencyRange.low), Number(kFlickerFrequencyRange.high),
                              Number(s.mains.frequency_hz)}));
    if (!j.checked.ok() || !j.voltage_ok || !j.load_ok) return;
    const burst::FlickerScope scope = burst::ScopeOf(s.mains, cutoff::FullCurrentA(s.mains, s.load));
    if (scope != burst::FlickerScope::kCovered)
        j.checked.notes.push_back({Setting::kBurst, NoteKind::kUndefinedOutsideScope,
                                   Filled(_("the flicker verdict is undefined: {1}"), {FlickerScopeText(scope)})});
}

// The findings that refuse nothing go here, setting by setting, once the
// settings they are about are right.
void AddNotes(Judging& j) {
    // A mains voltage no mains has, such as a doubled keystroke (220230):
    // the calculator's own warning, at its own threshold; still computed,
    // since a script may want it.
    if (j.voltage_ok && j.s.mains.voltage_v >= kWarnedVoltage)
        j.checked.notes.push_back({Setting::kVoltage, NoteKind::kWarning, _("the voltage exceeds the permissible limit")});
    // Class A's figures shown outside its scope: said once, at the first
    // setting outside it.
    if ((j.s.grid || j.s.harmonics) && j.Mains() && j.load_ok) {
        const ClassAScope scope = ClassAScopeOf(j.s.mains, j.s.load);
        if (!scope.Covers()) {
            const Setting at = scope.frequency_outside ? Setting::kFrequency
                               : scope.voltage_outside ? Setting::kVoltage
                                                       : Setting::kLoad;
            j.checked.notes.push_back({at, NoteKind::kUndefinedOutsideScope, ClassAScopeText(j.s.mains, j.s.load)});
        }
    }
    std::stable_sort(j.checked.notes.begin(), j.checked.notes.end(),
                     [](const Note& a, const Note& b) { return a.setting < b.setting; });
}

}  // namespace

const Problem* Checked::Of(Setting setting) const {
    for (const Problem& p : problems)
        if (p.setting == setting) return &p;
    return nullptr;
}

Checked Check(const Settings& settings, Unread unread) {
    Judging j{settings, unread, {}};
    JudgeMains(j);
    JudgeLoad(j);
    JudgeSteps(j);
    JudgeName(j);
    // The delays' bounds before the format's check of the largest delay,
    // which takes the most delay as right.
    JudgeDelays(j);
    JudgeBurstDefine(j);
    JudgeFormat(j);
    std::stable_sort(j.checked.problems.begin(), j.checked.problems.end(),
                     [](const Problem& a, const Problem& b) { return a.setting < b.setting; });
    AddNotes(j);
    JudgeBurst(j);
    return std::move(j.checked);
}

std::optional<Problem> FindProblem(const Settings& settings) {
    Checked checked = Check(settings);
    if (checked.ok()) return std::nullopt;
    return std::move(checked.problems.front());
}

ClassAScope ClassAScopeOf(const cutoff::Mains& mains, const cutoff::Load& load) {
    ClassAScope scope;
    scope.voltage_outside = !kClassAVoltageRange.Holds(mains.voltage_v);
    scope.frequency_outside =
        std::find(std::begin(kClassAFrequencies), std::end(kClassAFrequencies), mains.frequency_hz) ==
        std::end(kClassAFrequencies);
    scope.current_outside = cutoff::HasLoad(load) && !(cutoff::FullCurrentA(mains, load) <= cutoff::kClassAMaxCurrentA);
    return scope;
}

std::string ClassAScopeText(const cutoff::Mains& mains, const cutoff::Load& load) {
    const ClassAScope scope = ClassAScopeOf(mains, load);
    if (scope.Covers()) return {};
    std::string outside;
    const auto add = [&](bool is, const char* text, const std::string& value) {
        if (!is) return;
        if (!outside.empty()) outside += ", ";
        outside += Filled(_(text), {value});
    };
    add(scope.voltage_outside, N_("the voltage is {1} V"), Number(mains.voltage_v));
    add(scope.frequency_outside, N_("the frequency is {1} Hz"), Number(mains.frequency_hz));
    add(scope.current_outside, N_("the load's full current is {1} A"),
        ForReading(Column::kCurrent, cutoff::FullCurrentA(mains, load)));
    return Filled(_("Class A is undefined here: its limits are set for 220–240 V mains at 50 or 60 Hz and for "
                    "equipment up to 16 A, but {1}."),
                  {outside});
}

bool InverseRowHits(const Settings& s, double wanted, const cutoff::Row& row) {
    // The cut-off as found, computed forwards.
    const cutoff::Row at = cutoff::RowAtAngle(s.mains, s.load, row.angle_deg);
    const double got = s.steps_kind == StepsKind::kShare ? at.share_percent : at.power_w;
    if (wanted == 0) return got == 0;
    return std::fabs(got - wanted) <= kInverseTolerance * wanted;
}

}  // namespace tarvel::table
