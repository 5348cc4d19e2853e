/*
 * Checks what Application reports about the device and which addresses it opens. A test builds a
 * runtime, from a config where it needs its own values, and then asks the static Application
 * calls, which answer for the runtime alive at that moment.
 */
#include "engine/device/Application.h"
#include "engine/device/DeviceId.h"

#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ApplicationTest, TheDeviceIdIsMadeOncePerInstallAndKept) {
    Testing::TempFolder folder;
    std::string first, second;
    {
        // The block destroys this runtime before the next one starts on the same folder, so an
        // equal id must have come from what was stored there, not from memory.
        Testing::TestRuntime test({.persistentPreferences = true, .dataFolder = folder.path()});
        first = Engine::Application::deviceUniqueIdentifier();
        EXPECT_EQ(Engine::Application::persistentDataPath(), folder.path());
    }
    {
        Testing::TestRuntime test({.persistentPreferences = true, .dataFolder = folder.path()});
        second = Engine::Application::deviceUniqueIdentifier();
    }
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first, second);
    Testing::TempFolder other;
    EXPECT_NE(Engine::LoadOrCreateDeviceId(other.path(), {}), first);
}

TEST(ApplicationTest, DeviceInformationIsInjectable) {
    Engine::RuntimeConfig config;
    config.persistentPreferences = false;
    config.device.systemLanguage = "Polish";
    config.device.isDevelopmentBuild = true;
    config.device.deviceUniqueIdentifier = "abc";
    Testing::TestRuntime test(config);
    EXPECT_EQ(Engine::Application::systemLanguage(), "Polish");
    EXPECT_TRUE(Engine::Application::isDevelopmentBuild());
    EXPECT_EQ(Engine::Application::deviceUniqueIdentifier(), "abc");
}

TEST(ApplicationTest, OnlyWebAddressesReachTheOpener) {
    Engine::RuntimeConfig config;
    config.persistentPreferences = false;
    std::vector<std::string> opened;
    // The opener holds a reference to the list, so the list is declared before the runtime and
    // outlives it.
    config.device.urlOpener = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    Testing::TestRuntime test(config);
    EXPECT_TRUE(Engine::Application::OpenURL("https://games.example.org/a?b=c d"));
    EXPECT_TRUE(Engine::Application::OpenURL("http://games.example.org/"));
    // Text that merely contains a web address is refused too: one case has a leading space,
    // another carries https in its query.
    for (const char* refused : {"file:///etc/passwd", "javascript:alert()", " https://x.example.org", "--help",
                                "mailto:a@example.org?https://x"}) {
        EXPECT_FALSE(Engine::Application::OpenURL(refused)) << refused;
    }
    // Accepted addresses arrive in call order and unchanged, even the space in the first.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://games.example.org/a?b=c d", "http://games.example.org/"}));
}

} // namespace
