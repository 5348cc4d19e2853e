/*
 * Checks how numbered texts are gathered from a translation resource. SetUp writes the resource,
 * starts the runtime on that folder and then loads the managers, so the texts are on disk before
 * anything could look for them. The test then builds keys with Key and compares what the two
 * collecting calls return.
 */
#include "services/translations/TranslationsHelper.h"

#include "core/connection/ConnectionInfoManager.h"
#include "services/translations/TranslationsManager.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/services/support/ServicesRuntime.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Common::Utils::TranslationsHelper;

class TranslationsHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        ServicesTesting::WriteResource(
            data.path(), "Game/translations.json",
            R"({"strings": {"tip.0": "FIRST", "tip.1": "SECOND", "tip.3": "AFTER A GAP", "hole.1": "ONE",
                "blank.0": "X", "blank.1": ""}, "ints": {}, "floats": {}, "bools": {}})");
        runtime = std::make_unique<ServicesTesting::ServicesRuntime>(data.path());
        CoreTesting::LoadManagers([](Engine::GameObject* root) {
            CoreTesting::AddManager<Common::Managers::ConnectionInfoManager>(root)->gameName = "crystals";
            CoreTesting::AddManager<Common::Managers::TranslationsManager>(root);
        });
    }

    // The prefix is captured by value, so the builder outlives the argument: Key("tip")(1) gives
    // "tip.1".
    static TranslationsHelper::KeyBuilder Key(const std::string& prefix) {
        return [prefix](int i) { return prefix + "." + std::to_string(i); };
    }

    Testing::TempFolder data;
    // Declared after data, so it is destroyed first, while its folder still exists.
    std::unique_ptr<ServicesTesting::ServicesRuntime> runtime;
};

TEST_F(TranslationsHelperTest, CollectsNumberedTextsUpToTheFirstMissingOrEmptyOne) {
    // There is no tip.2, so tip.3 stays out although it has a text.
    EXPECT_EQ(TranslationsHelper::GetAllTranslationsAndIndicesWithKey(Key("tip")),
              (std::map<int, std::string>{{0, "FIRST"}, {1, "SECOND"}}));
    EXPECT_EQ(TranslationsHelper::GetAllTranslationsWithKey(Key("tip")),
              (std::vector<std::string>{"FIRST", "SECOND"}));
    // Counting starts at 0, so without hole.0 the text of hole.1 is not reached.
    EXPECT_TRUE(TranslationsHelper::GetAllTranslationsWithKey(Key("hole")).empty());
    EXPECT_EQ(TranslationsHelper::GetAllTranslationsWithKey(Key("blank")), (std::vector<std::string>{"X"}));
}

} // namespace
