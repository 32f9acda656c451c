// SPDX-License-Identifier: GPL-3.0-or-later
// The user's texts in the user's language, by GNU gettext. The sources
// hold the English texts, marked with _() (or N_() where the text is only
// named, to be translated where it is shown, or P_() for a count's plural
// forms); xgettext collects them and po/ru.po holds their Russian.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "language.h"

namespace tarvel {

// Decides the language from the environment, once, at the start of main
// (before any text is composed), and makes gettext and _() use it; returns
// it for the toolkit's own texts.
Language SetUpTranslation();

// Makes gettext and _() use this language from now on; for tests.
void UseLanguage(Language language);

// The language in use: English until one of the above is called.
Language CurrentLanguage();

// The text in the language in use.
const char* _(const char* english);

// Marks a text for translation where it is shown, not where it is written.
constexpr const char* N_(const char* english) { return english; }

// The form of the text for the count n (Russian has three).
const char* P_(const char* english_one, const char* english_more, unsigned long n);

// The text with {1}, {2}, ... replaced by the values in turn, so that a
// translation may put them in its own order.
std::string Filled(std::string_view text, std::initializer_list<std::string_view> values);

}  // namespace tarvel
