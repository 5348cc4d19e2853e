/*
 * Checks the identifying fields that go with requests, both in a fresh form and appended to a form
 * that already has content. The comparisons are on ordered lists of pairs, so a changed field
 * order fails as well as a changed value.
 */
#include "core/connection/FormFactory.h"

#include "tests/core/support/ConnectionServices.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

Engine::RuntimeConfig Device() {
    Engine::RuntimeConfig config;
    config.persistentPreferences = false;
    config.device.deviceUniqueIdentifier = "5e1f0c";
    config.device.identifier = "com.example.crystalarena";
    return config;
}

TEST(FormFactoryTest, TheCommonFormHoldsTheFourFieldsInOrder) {
    Testing::TestRuntime test(Device());
    // The game name comes from this call, while the player and package ids come from the device
    // settings in the configuration.
    CoreTesting::BuildConnectionServices("crystal-arena");
    const Fields common = {{"playerId", "5e1f0c"},
                           {"platform", "android"},
                           {"gamename", "crystal-arena"},
                           {"package_id", "com.example.crystalarena"}};
    EXPECT_EQ(FormFactory::CreateBasicWWWForm().fields(), common);

    // Signing appends the same four fields after the ones already there.
    Engine::WWWForm form;
    form.AddField("language", "English");
    FormFactory::SignForm(form);
    Fields expected = {{"language", "English"}};
    expected.insert(expected.end(), common.begin(), common.end());
    EXPECT_EQ(form.fields(), expected);
}

TEST(FormFactoryTest, AnEmptyGameNameIsSentEmpty) {
    Testing::TestRuntime test(Device());
    CoreTesting::BuildConnectionServices("");
    Fields fields = FormFactory::CreateBasicWWWForm().fields();
    ASSERT_EQ(fields.size(), 4u);
    // The field keeps its third place with an empty value instead of being left out.
    EXPECT_EQ(fields[2], (std::pair<std::string, std::string>{"gamename", ""}));
}

} // namespace
