// SPDX-License-Identifier: GPL-3.0-or-later
#include "language.h"

#include <cstdlib>
#include <optional>
#include <string_view>

namespace tarvel {
namespace {

// The language part of a locale name: "ru" of "ru_RU.UTF-8@euro".
std::string_view LanguagePart(std::string_view name) { return name.substr(0, name.find_first_of("_.@")); }

bool IsPlainC(std::string_view locale) { return locale == "C" || locale == "POSIX"; }

// The language of one entry of LANGUAGE or of a locale name, when we have
// it. English is the sources' own, so "en" stops the search as gettext
// would stop at a catalogue; "C" and "POSIX" stop it too, as in gettext.
std::optional<Language> Known(std::string_view name) {
    if (IsPlainC(name)) return Language::English;
    const std::string_view language = LanguagePart(name);
    if (language == "ru") return Language::Russian;
    if (language == "en") return Language::English;
    return std::nullopt;
}

}  // namespace

Language LanguageFor(const std::function<const char*(const char*)>& variable) {
    const auto value = [&variable](const char* name) -> std::string_view {
        const char* text = variable(name);
        return text ? text : "";
    };
    std::string_view locale = value("LC_ALL");
    if (locale.empty()) locale = value("LC_MESSAGES");
    if (locale.empty()) locale = value("LANG");
    if (locale.empty() || IsPlainC(locale)) return Language::English;

    std::string_view list = value("LANGUAGE");
    if (!list.empty()) {
        // gettext looks no further than the list: a list of languages we
        // do not have gives the sources' English.
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            if (const auto known = Known(list.substr(0, colon))) return *known;
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        }
        return Language::English;
    }
    return Known(locale).value_or(Language::English);
}

Language LanguageOfEnvironment() {
    return LanguageFor([](const char* name) { return std::getenv(name); });
}

}  // namespace tarvel
