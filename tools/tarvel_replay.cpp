// SPDX-License-Identifier: GPL-3.0-or-later
// tarvel-replay: runs a scenario script against a freshly started calculator.
// The script is the file named as the only argument, or standard input.
// Exit status: 0 when every line ran, 2 for a bad line or an unreadable file.
#include <fstream>
#include <iostream>
#include <string>

#include "calculator.h"
#include "scenario.h"
#include "translation.h"

int main(int argc, char** argv) {
    using tarvel::_;
    tarvel::SetUpTranslation();
    if (argc > 2) {
        std::cerr << _("usage: tarvel-replay [SCRIPT]") << '\n';
        return 2;
    }
    std::ifstream file;
    if (argc == 2) {
        file.open(argv[1], std::ios::binary);
        if (!file) {
            std::cerr << tarvel::Filled(_("tarvel-replay: cannot read {1}"), {argv[1]}) << '\n';
            return 2;
        }
    }
    std::istream& script = argc == 2 ? static_cast<std::istream&>(file) : std::cin;

    tarvel::Calculator calculator;
    calculator.Load();
    if (const auto error = tarvel::scenario::Run(calculator, script, std::cout)) {
        std::cerr << tarvel::Filled(_("tarvel-replay: line {1}: {2}"), {std::to_string(error->line), error->message})
                  << '\n';
        return 2;
    }
    return 0;
}
