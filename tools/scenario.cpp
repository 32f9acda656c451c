// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenario.h"

#include <istream>
#include <ostream>
#include <string_view>

#include "json_text.h"
#include "translation.h"

namespace tarvel::scenario {
namespace {

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

// Splits "WORD REST" at the first blank; REST is empty when there is none.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view s) {
    const std::size_t blank = s.find(' ');
    if (blank == std::string_view::npos) return {s, {}};
    return {s.substr(0, blank), s.substr(blank + 1)};
}

// Runs one command line; returns what was wrong with it, or an empty text.
std::string RunCommand(Calculator& calculator, std::string_view line, std::ostream& out) {
    const auto [command, rest] = SplitWord(line);
    if (command == "type") {
        const auto [name, text] = SplitWord(rest);
        const auto field = FieldByName(name);
        if (!field) return Filled(_("type: unknown field '{1}' (Text1 ... Text17)"), {name});
        calculator.TypeText(*field, text);
        return {};
    }
    if (command == "click") {
        if (rest == "Command1") {
            calculator.ClickCommand1();
            return {};
        }
        const auto option = OptionByName(rest);
        if (!option)
            return Filled(_("click: unknown button '{1}' (Option1 ... Option5, Command1)"), {rest});
        calculator.ChooseOption(*option);
        return {};
    }
    if (command == "dump") {
        if (!rest.empty() || line.size() != command.size())
            return _("dump takes no argument");
        out << DumpJson(calculator) << '\n' << std::flush;
        return {};
    }
    return Filled(_("unknown command '{1}' (type, click, dump)"), {command});
}

}  // namespace

std::optional<ScriptError> Run(Calculator& calculator, std::istream& script, std::ostream& out) {
    std::string line;
    std::size_t number = 0;
    while (std::getline(script, line)) {
        ++number;
        std::string_view view(line);
        if (!view.empty() && view.back() == '\r') view.remove_suffix(1);  // CRLF scripts
        if (IsBlank(view) || view.front() == '#') continue;
        if (std::string problem = RunCommand(calculator, view, out); !problem.empty())
            return ScriptError{number, std::move(problem)};
    }
    return std::nullopt;
}

std::string DumpJson(const Calculator& calculator) {
    std::string out = "{";
    const auto key = [&out](std::string_view name) {
        if (out.size() > 1) out += ", ";
        json::AppendKey(out, name);
    };
    for (Field f : kAllFields) {
        key(Name(f));
        json::AppendString(out, calculator.Text(f));
    }
    for (Option o : kAllOptions) {
        key(Name(o));
        json::AppendBool(out, calculator.OptionSelected(o));
    }
    for (Label l : kAllLabels) {
        key(Name(l));
        json::AppendBool(out, calculator.LabelVisible(l));
    }
    key("focus");
    if (const auto focus = calculator.Focus())
        json::AppendString(out, Name(*focus));
    else
        out += "null";
    key("selection");
    out += '{';
    for (Field f : kAllFields) {
        if (out.back() != '{') out += ", ";
        json::AppendString(out, Name(f));
        const Selection s = calculator.SelectionOf(f);
        out += ": [" + std::to_string(s.start) + ", " + std::to_string(s.length) + "]";
    }
    out += '}';
    key("FocusStep");
    out += std::to_string(calculator.FocusStep());
    const std::pair<std::string_view, double> numbers[] = {
        {"PiValue", calculator.PiValue()},
        {"CutoffMs", calculator.CutoffMs()},
        {"PeriodPercent", calculator.PeriodPercent()},
        {"PowerAfter", calculator.PowerAfter()},
        {"ResistanceAfter", calculator.ResistanceAfter()},
    };
    for (const auto& [name, value] : numbers) {
        key(name);
        json::AppendNumber(out, value);
    }
    out += '}';
    return out;
}

}  // namespace tarvel::scenario
