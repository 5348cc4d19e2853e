/*
 * Runs one check over a table of settings modules, comparing what each module declares with the
 * keys and defaults listed for it.
 */
#include "services/rankings/RankingsModule.h"
#include "services/rankings/ScoringRequirementsModule.h"
#include "tests/support/SettingsModuleTesting.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <string>

namespace RankingsModuleKeysTests {

using namespace Common::Managers;
using Testing::Declared;
using Testing::KeysCase;

class RankingsModuleKeysTest : public ::testing::TestWithParam<KeysCase> {};

TEST_P(RankingsModuleKeysTest, EachModuleDeclaresItsKeysWithKindsAndDefaults) {
    Testing::TestRuntime test;
    Testing::ExpectDeclares(GetParam().declare(), GetParam().keys);
}

// The defaults are written with explicit types because their kind is checked along with the value.
// The last argument names each test, so names must be unique and use only characters GoogleTest
// accepts.
INSTANTIATE_TEST_SUITE_P(
    Modules, RankingsModuleKeysTest,
    ::testing::Values(KeysCase{"Rankings", Declared<RankingsModule>(), {{"rankings.enabled", int32_t{1}}}},
                      KeysCase{"ScoringRequirements",
                               Declared<ScoringRequirementsModule>(),
                               {{"scoring.requirement.dictionary", std::string()}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace RankingsModuleKeysTests
