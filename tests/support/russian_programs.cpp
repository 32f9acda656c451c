// SPDX-License-Identifier: GPL-3.0-or-later
// The programs that the tests linked with this file start speak Russian,
// whatever the locale the tests run in: their expectations are today's
// Russian texts. A locale that every glibc system has, and the language
// chosen by gettext's rules; a test that reads English starts its program
// with LANGUAGE unset.
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class RussianPrograms final : public testing::Environment {
public:
    void SetUp() override {
        setenv("LC_ALL", "C.UTF-8", 1);
        setenv("LANGUAGE", "ru", 1);
    }
};

testing::Environment* const kRussianPrograms = testing::AddGlobalTestEnvironment(new RussianPrograms);

}  // namespace
