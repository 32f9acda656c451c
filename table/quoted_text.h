// SPDX-License-Identifier: GPL-3.0-or-later
// A person's text inside a message. Whatever was typed or passed (a newline,
// an escape sequence that retitles a terminal, a stray byte of another
// encoding) must come out as one line of printable characters: every C0 and
// C1 control character and every byte that is not part of valid UTF-8 is
// written as an escape, and the backslash itself doubled, so that the quote
// still says exactly what was given.
#pragma once

#include <string>
#include <string_view>

namespace tarvel::table {

// The text with \n, \r, \t, \\ and \xNN (two lowercase hex digits, one per
// byte) in place of the controls (U+0000–U+001F, U+007F, U+0080–U+009F),
// the invalid UTF-8 bytes and the backslash; everything else as it is.
std::string Escaped(std::string_view text);

// “Escaped(text)” («…» in Russian): how messages quote a person's text,
// nothing trimmed.
std::string Quoted(std::string_view text);

}  // namespace tarvel::table
