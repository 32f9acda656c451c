// SPDX-License-Identifier: GPL-3.0-or-later
#include "c_names.h"

#include "rows.h"

#include <algorithm>
#include <array>

namespace tarvel::table {
namespace {

// C23's and C++20's keywords and alternative tokens, with GCC's asm and typeof.
constexpr auto kKeywords = std::to_array<std::string_view>({
    "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break",
    "case", "catch", "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept",
    "const", "consteval", "constexpr", "constinit", "const_cast", "continue", "co_await",
    "co_return", "co_yield", "decltype", "default", "delete", "do", "double", "dynamic_cast",
    "else", "enum", "explicit", "export", "extern", "false", "float", "for", "friend", "goto",
    "if", "inline", "int", "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq",
    "nullptr", "operator", "or", "or_eq", "private", "protected", "public", "register",
    "reinterpret_cast", "requires", "restrict", "return", "short", "signed", "sizeof", "static",
    "static_assert", "static_cast", "struct", "switch", "template", "this", "thread_local",
    "throw", "true", "try", "typedef", "typeid", "typename", "typeof", "typeof_unqual", "union",
    "unsigned", "using", "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq",
});

// Names that the libraries of an includer define besides <stdint.h>'s own:
// std is C++'s namespace, the rest come with <stddef.h> and <wchar.h>.
constexpr auto kLibraryNames = std::to_array<std::string_view>({
    "std", "NULL", "size_t", "ptrdiff_t", "wint_t", "offsetof", "errno", "assert",
});

constexpr auto kPredefined = std::to_array<std::string_view>({
    "linux", "unix", "i386", "sun", "sparc", "mips", "vax",
});

bool IsIdentifierChar(char c, bool first) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
           (!first && c >= '0' && c <= '9');
}

bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
bool EndsWith(std::string_view s, std::string_view p) {
    return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}

// <stdint.h>'s types and macros, and those C reserves for it: int… and
// uint… ending in _t, and INT…, UINT… and the other limits' stems ending
// in _MAX, _MIN, _WIDTH or _C.
bool IsStdintName(std::string_view name) {
    if ((StartsWith(name, "int") || StartsWith(name, "uint")) && EndsWith(name, "_t")) return true;
    constexpr std::array<std::string_view, 7> kStems = {"INT", "UINT", "PTRDIFF", "SIG_ATOMIC",
                                                        "SIZE", "WCHAR", "WINT"};
    constexpr std::array<std::string_view, 4> kEnds = {"_MAX", "_MIN", "_WIDTH", "_C"};
    for (std::string_view stem : kStems)
        if (StartsWith(name, stem))
            for (std::string_view end : kEnds)
                if (EndsWith(name, end)) return true;
    return false;
}

bool In(std::string_view name, const auto& list) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

namespace {
std::string Capitals(std::string_view name) {
    std::string text;
    for (char c : name) text += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return text;
}
}  // namespace

std::string GuardName(std::string_view name) { return Capitals(name) + "_H"; }

std::string PeriodDefineName(std::string_view name) { return Capitals(name) + "_PERIOD"; }

CNameVerdict JudgeCName(std::string_view name) {
    bool identifier = !name.empty();
    for (std::size_t i = 0; i < name.size() && identifier; ++i)
        identifier = IsIdentifierChar(name[i], i == 0);
    if (!identifier) return CNameVerdict::kNotIdentifier;
    if (In(name, kKeywords)) return CNameVerdict::kKeyword;
    // A leading _ also makes the guard _X…_H, which is reserved.
    if (name[0] == '_' || name.find("__") != std::string_view::npos) return CNameVerdict::kReserved;
    if (IsStdintName(name) || IsStdintName(GuardName(name)) || In(name, kLibraryNames))
        return CNameVerdict::kLibrary;
    if (In(name, kPredefined)) return CNameVerdict::kPredefined;
    if (name == "main") return CNameVerdict::kMain;
    if (name == kDelayNeverName) return CNameVerdict::kHeaderMacro;
    return CNameVerdict::kOrdinary;
}

}  // namespace tarvel::table
