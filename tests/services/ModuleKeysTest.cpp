/*
 * Pins the setting keys that three modules declare, together with their kinds and default values.
 * Each case pairs a function that reads a module's declarations with the expected list, and one
 * parameterized test compares the two. Changing a key or default in a module therefore means
 * changing it here as well.
 */
#include "services/notifications/RetentionNotificationsTextsModule.h"
#include "services/policy/PolicyPopupModule.h"
#include "services/translations/TranslationSettingsModule.h"
#include "tests/support/SettingsModuleTesting.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

using namespace Common::Managers;
using Testing::Declared;
using Testing::DeclaredKey;
using Testing::KeysCase;

namespace {

// Five indexed groups of five keys plus four single ones make 29 entries, with the keys of index 0
// ahead of those of index 1.
std::vector<DeclaredKey> PolicyKeys() {
    std::vector<DeclaredKey> keys;
    for (int i = 0; i < 5; ++i) {
        const std::string n = std::to_string(i);
        keys.push_back({"policy.check.show.checkbox." + n, false});
        // The C++ type of the default sets the expected kind, so an empty text is spelled
        // std::string() and a switch is a plain false.
        keys.push_back({"policy.check.url." + n, std::string()});
        keys.push_back({"policy.check.states." + n, std::string()});
        keys.push_back({"policy.check.message.translation.key." + n, std::string("policy.popup.message")});
        keys.push_back({"policy.check.context." + n, std::string()});
    }
    keys.push_back({"policy.check.accept.color", std::string("#40d672ff")});
    keys.push_back({"policy.check.moreinfo.color", std::string("#409fd6ff")});
    keys.push_back({"policy.check.disabled.color", std::string("#aaaaaaff")});
    keys.push_back({"policy.check.enabled", false});
    return keys;
}

class ModuleKeysTest : public ::testing::TestWithParam<KeysCase> {};

TEST_P(ModuleKeysTest, EachModuleDeclaresItsKeysWithKindsAndDefaults) {
    Testing::TestRuntime test;
    // declare() runs here, after the runtime exists, and not when the case table is built.
    Testing::ExpectDeclares(GetParam().declare(), GetParam().keys);
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Modules, ModuleKeysTest,
    ::testing::Values(KeysCase{"RetentionTexts",
                               Declared<RetentionNotificationsTextsModule>(),
                               {{"localnotification.retention.1day", std::string()},
                                {"localnotification.retention.3day", std::string()},
                                {"localnotification.retention.7day", std::string()},
                                {"localnotification.retention.30day", std::string()}}},
                      KeysCase{"PolicyPopup", Declared<PolicyPopupModule>(), PolicyKeys()},
                      KeysCase{"TranslationSettings",
                               Declared<TranslationSettingsModule>(),
                               {{"available.languages", std::string("english;polish")}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
