// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation.h"

#include <libintl.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace tarvel {
namespace {

constexpr const char* kDomain = "tarvel";

Language current = Language::English;

std::filesystem::path ProgramFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

// A program of the build tree reads the catalogues built beside it, so
// that it speaks Russian before it is installed; an installed one reads
// them from the share folder beside its bin folder, wherever the prefix.
std::string CatalogueFolder() {
    const std::filesystem::path folder = ProgramFolder();
    const std::string build(TARVEL_BUILD_DIR);
    if (const std::string text = folder.string(); text == build || text.starts_with(build + '/'))
        return TARVEL_BUILD_LOCALE_DIR;
    return (folder / TARVEL_LOCALE_DIR_FROM_BIN).lexically_normal().string();
}

bool IsPlainC(const char* locale) {
    return !locale || std::string_view(locale) == "C" || std::string_view(locale) == "POSIX";
}

}  // namespace

void UseLanguage(Language language) {
    current = language;
    if (language == Language::English) return;  // the sources' own texts
    // gettext translates only when the messages' locale is not plain C,
    // and then by LANGUAGE: a Russian locale that is not installed leaves
    // it plain C, hence C.UTF-8, which every glibc system has. Only the
    // messages' category: numbers keep their dot.
    if (IsPlainC(std::setlocale(LC_MESSAGES, ""))) std::setlocale(LC_MESSAGES, "C.UTF-8");
    setenv("LANGUAGE", "ru", 1);
    bindtextdomain(kDomain, CatalogueFolder().c_str());
    // The catalogue's UTF-8 as it is, whatever the character set of the
    // locale (plain C would turn it into question marks).
    bind_textdomain_codeset(kDomain, "UTF-8");
}

Language SetUpTranslation() {
    UseLanguage(LanguageOfEnvironment());
    return current;
}

Language CurrentLanguage() { return current; }

const char* _(const char* english) { return current == Language::English ? english : dgettext(kDomain, english); }

const char* P_(const char* english_one, const char* english_more, unsigned long n) {
    if (current == Language::English) return n == 1 ? english_one : english_more;
    return dngettext(kDomain, english_one, english_more, n);
}

std::string Filled(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        // {N} with a single digit N naming one of the values; anything
        // else is the text's own.
        if (text[at] == '{' && at + 2 < text.size() && text[at + 2] == '}' && text[at + 1] >= '1' &&
            static_cast<std::size_t>(text[at + 1] - '0') <= values.size()) {
            out += values.begin()[text[at + 1] - '1'];
            at += 2;
        } else {
            out += text[at];
        }
    }
    return out;
}

}  // namespace tarvel
