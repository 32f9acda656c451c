// SPDX-License-Identifier: GPL-3.0-or-later
// The tests linked with this file read the texts in Russian, whatever the
// locale they run in: their expectations are today's Russian texts. A test
// that reads English switches with tarvel::UseLanguage and back.
#include <gtest/gtest.h>

#include "translation.h"

namespace {

class RussianTexts final : public testing::Environment {
public:
    void SetUp() override { tarvel::UseLanguage(tarvel::Language::Russian); }
};

testing::Environment* const kRussianTexts = testing::AddGlobalTestEnvironment(new RussianTexts);

}  // namespace
