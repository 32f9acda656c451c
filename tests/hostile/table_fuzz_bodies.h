// SPDX-License-Identifier: GPL-3.0-or-later
// The bodies of the table library's and tarvel-table's fuzz targets, shared
// by the libFuzzer entry points and the test that replays their corpora.
// Each returns the first broken invariant, or nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace tarvel::hostile {

// The input is a setting's text. ReadNumber (with a dot, and with a dot or
// a comma) and ReadStepList read it: a number read is finite and 0 or
// normal; a list has 1 to kMaxRows rows, every one finite, its lowest,
// highest and smallest positive value among them; a problem is one line of
// valid UTF-8 with no control character.
std::optional<std::string> FuzzTableReading(const std::uint8_t* data, std::size_t size);

// The input is tarvel-table's arguments, separated by NUL bytes. The
// program runs in process into string streams, writing tables of up to a
// few thousand rows: it exits 0 or 2; on 2 with one clean line on standard
// error and nothing on standard output; on 0 with output and, for a table,
// every row's figures finite, its share within 0 to 100, and no "inf",
// "nan" or overflow placeholder in what it wrote.
std::optional<std::string> FuzzTableCommandLine(const std::uint8_t* data, std::size_t size);

// The most rows a fuzzed command writes: a valid table of ten million rows
// takes seconds, which the fuzzer would count as a hang.
inline constexpr std::size_t kFuzzedRows = 2000;

}  // namespace tarvel::hostile
