// SPDX-License-Identifier: GPL-3.0-or-later
// The language decided from the environment by gettext's rules, the
// translated texts in it whatever the locale, and the filling in of values.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "language.h"
#include "translation.h"

namespace tarvel {
namespace {

struct Case {
    std::map<std::string, std::string> variables;
    Language expected;
};

TEST(LanguageTest, DecidedByGettextsRules) {
    constexpr Language en = Language::English;
    constexpr Language ru = Language::Russian;
    const Case cases[] = {
        {{}, en},
        {{{"LANG", "C.UTF-8"}}, en},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "ru"}}, ru},
        {{{"LANG", "ru_RU.UTF-8"}}, ru},
        {{{"LANG", "ru_RU.UTF-8"}, {"LANGUAGE", "en"}}, en},
        {{{"LANG", "C"}, {"LANGUAGE", "ru"}}, en},
        {{{"LANG", "POSIX"}, {"LANGUAGE", "ru"}}, en},
        // The first set of LC_ALL, LC_MESSAGES, LANG is the locale; an
        // empty one counts as unset.
        {{{"LC_ALL", "ru_RU.UTF-8"}, {"LANG", "en_GB.UTF-8"}}, ru},
        {{{"LC_ALL", "C"}, {"LC_MESSAGES", "ru_RU.UTF-8"}, {"LANGUAGE", "ru"}}, en},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "ru_RU.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, ru},
        {{{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "ru_RU.UTF-8"}}, en},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "ru_UA.UTF-8"}}, ru},
        {{{"LANG", "ru_RU.KOI8-R"}}, ru},
        {{{"LANG", "ru"}}, ru},
        {{{"LANG", "ru@petr1708"}}, ru},
        {{{"LANG", "rue_UA.UTF-8"}}, en},  // Rusyn is not Russian
        {{{"LANG", "de_DE.UTF-8"}}, en},
        // LANGUAGE is a list: the first language there is a translation
        // for (English being the sources') wins; a list of none gives
        // English, as gettext looks no further than the list.
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "de:ru"}}, ru},
        {{{"LANG", "ru_RU.UTF-8"}, {"LANGUAGE", "en:ru"}}, en},
        {{{"LANG", "ru_RU.UTF-8"}, {"LANGUAGE", "en_GB:ru"}}, en},
        {{{"LANG", "ru_RU.UTF-8"}, {"LANGUAGE", "de:fr"}}, en},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "::ru_RU"}}, ru},
        {{{"LANG", "ru_RU.UTF-8"}, {"LANGUAGE", ""}}, ru},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "C:ru"}}, en},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const auto& [name, value] : c.variables) shown += name + "=" + value + " ";
        const Language got = LanguageFor([&c](const char* name) -> const char* {
            const auto found = c.variables.find(name);
            return found == c.variables.end() ? nullptr : found->second.c_str();
        });
        EXPECT_EQ(got, c.expected) << shown;
    }
}

// gettext alone would give English where the Russian locale is not
// installed or the locale is plain C; the language once decided holds.
TEST(LanguageTest, RussianTextsWhateverTheLocale) {
    for (const char* locale : {"C", "POSIX", "ru_RU.NOT-INSTALLED", "C.UTF-8"}) {
        setenv("LC_ALL", locale, 1);
        unsetenv("LANGUAGE");
        UseLanguage(Language::Russian);
        EXPECT_STREQ(_("dump takes no argument"), "dump не принимает аргументов") << locale;
        UseLanguage(Language::English);
        EXPECT_STREQ(_("dump takes no argument"), "dump takes no argument") << locale;
    }
    unsetenv("LC_ALL");
}

TEST(LanguageTest, EnglishWhenChosenEvenIfTheEnvironmentSaysRussian) {
    setenv("LANGUAGE", "ru", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    UseLanguage(Language::English);
    EXPECT_STREQ(_("dump takes no argument"), "dump takes no argument");
    EXPECT_STREQ(P_("one", "more", 1), "one");
    EXPECT_STREQ(P_("one", "more", 0), "more");
    EXPECT_STREQ(P_("one", "more", 21), "more");
    unsetenv("LANGUAGE");
    unsetenv("LC_ALL");
}

TEST(LanguageTest, ValuesFilledInTheirPlaces) {
    EXPECT_EQ(Filled("{1}: line {2}: {3}", {"p", "7", "bad"}), "p: line 7: bad");
    // A translation may put them in another order, or use one twice.
    EXPECT_EQ(Filled("{2} {1} {2}", {"a", "b"}), "b a b");
    // What names no value is the text's own, braces and all.
    EXPECT_EQ(Filled("{3} {0} {} {1", {"a", "b"}), "{3} {0} {} {1");
    EXPECT_EQ(Filled("{1}", {"{2}", "x"}), "{2}");  // values are not filled again
    EXPECT_EQ(Filled("", {"a"}), "");
    EXPECT_EQ(Filled("ends with {", {}), "ends with {");
}

}  // namespace
}  // namespace tarvel
