// SPDX-License-Identifier: GPL-3.0-or-later
// The language the user's texts are in, decided from the environment the
// way gettext decides it: LANGUAGE first (a list, the first language we
// have wins), but only when the locale is not plain C or POSIX; the locale
// is the first set of LC_ALL, LC_MESSAGES and LANG. Russian where that
// gives Russian, English (the language of the sources) otherwise. Decided
// from the variables alone, so that a Russian locale that is not installed
// still gives Russian.
#pragma once

#include <functional>

namespace tarvel {

enum class Language { English, Russian };

// The language for these variables; `variable` returns a variable's value
// or null when it is not set.
Language LanguageFor(const std::function<const char*(const char*)>& variable);

// The language for this process's environment.
Language LanguageOfEnvironment();

}  // namespace tarvel
