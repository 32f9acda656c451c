// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry point of every target, built once for each with the body
// it runs as TARVEL_FUZZ_BODY: a broken invariant aborts, so that libFuzzer
// keeps the input that broke it.
#include <cstdio>
#include <cstdlib>

#include "fuzz_bodies.h"
#include "table_fuzz_bodies.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const auto violation = tarvel::hostile::TARVEL_FUZZ_BODY(data, size)) {
        std::fprintf(stderr, "invariant broken: %s\n", violation->c_str());
        std::abort();
    }
    return 0;
}
