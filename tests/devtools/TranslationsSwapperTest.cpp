/*
 * Feeds simulated keys and touches to the language swapper and checks which language the
 * translations manager ends on. The fixture loads a connection manager and a translations manager,
 * puts the swapper on the latter's object and starts from Greek. Its constructor flag chooses
 * editor or device, while developer mode is switched on by the tests that need it. The input
 * helpers run a frame after each change and release everything at the end, so that the next
 * gesture starts afresh.
 */
#include "devtools/testtools/TranslationsSwapperController.h"

#include "core/connection/ConnectionInfoManager.h"
#include "core/model/TwoStepsModelDownloader.h"
#include "devtools/developermode/DeveloperModeBehaviour.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Vector2.h"
#include "services/translations/TranslationsManager.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/services/support/ServicesRuntime.h"
#include "tests/support/FakeHttpClient.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <memory>

// The language swapper: T with a Control key, or a quick vertical swipe of a third finger, steps
// through the languages, only in the editor or in developer mode.
namespace TranslationsSwapperTests {

using Common::Behaviours::DeveloperModeBehaviour;
using Common::Behaviours::TranslationsSwapperController;
using Common::Connection::SystemLanguage;
using Common::Managers::TranslationsManager;
using Engine::KeyCode;
using Engine::Vector2;

class TranslationsSwapperTest : public ::testing::Test {
protected:
    explicit TranslationsSwapperTest(bool editor = false) : test(Config(data.path(), editor)) {
        // Installed before the managers load, so requests they make through the runtime's client
        // reach the fake one.
        test.runtime().SetHttpClient(std::make_unique<Testing::FakeHttpClient>());
        CoreTesting::LoadManagers([&](Engine::GameObject* root) {
            CoreTesting::AddManager<Common::Managers::ConnectionInfoManager>(root)->gameName = "crystals";
            translations = CoreTesting::AddManager<TranslationsManager>(root);
            translations->gameObject()->AddComponent<TranslationsSwapperController>();
        });
        test.Frame();
        // Fixes the starting point, whatever language the managers chose while loading.
        translations->UpdateCurrentLanguage(SystemLanguage::Greek);
    }
    // The language to download is static and outlives the fixture, so it is cleared to keep it
    // from the next test.
    ~TranslationsSwapperTest() override { Common::Connection::TwoStepsModelDownloader::languageToDownload.reset(); }

    static Engine::RuntimeConfig Config(const std::filesystem::path& data, bool editor) {
        Engine::RuntimeConfig config = ServicesTesting::ServicesRuntime::Config(data);
        config.device.isEditor = editor;
        // True in all these tests, so only the editor flag and developer mode differ between them.
        config.device.isDeveloperBuild = true;
        return config;
    }
    void DeveloperOn() { DeveloperModeBehaviour::get()->DeveloperOn(); }
    // The Control key goes down a frame before T, so it is already held when the press of T is
    // seen.
    void PressT(KeyCode control) {
        auto& input = Engine::InputSystem::Get();
        input.SetKey(control, true);
        test.Frame();
        input.SetKey(KeyCode::T, true);
        test.Frame();
        input.SetKey(KeyCode::T, false);
        input.SetKey(control, false);
        test.Frame();
    }
    // Three fingers down, the third then moved `step` pixels up a frame for `frames` frames.
    void Swipe(float step, int frames) {
        auto& input = Engine::InputSystem::Get();
        input.BeginTouch(Vector2(100, 500));
        input.BeginTouch(Vector2(200, 500));
        Vector2 third(300, 500);
        int finger = input.BeginTouch(third);
        test.Frame();
        for (int i = 0; i < frames; ++i) {
            third.y += step;
            input.MoveTouch(finger, third);
            test.Frame();
        }
        input.ReleaseAll();
        test.Frames(2); // the fingers end, then they are gone
    }

    // Must stay above the runtime: members are built in order of declaration, and the runtime's
    // configuration takes this folder's path. In reverse order, the runtime is also gone before
    // the folder is.
    Testing::TempFolder data;
    Testing::TestRuntime test;
    TranslationsManager* translations = nullptr;
};

TEST_F(TranslationsSwapperTest, AQuickSwipeOfTheThirdFingerSwitchesOnceAndASlowOneNever) {
    DeveloperOn();
    // Each of the six moves is fast enough to switch by itself, so a swapper that didn't remember
    // the swipe would go past Hungarian.
    Swipe(30, 6); // up: the next language, once for the whole swipe
    EXPECT_EQ(translations->CurrentLanguage(), SystemLanguage::Hungarian);
    Swipe(-30, 1); // a new swipe down: the previous one
    EXPECT_EQ(translations->CurrentLanguage(), SystemLanguage::Greek);
    Swipe(20, 10); // 200 pixels, but never 25 in a frame
    EXPECT_EQ(translations->CurrentLanguage(), SystemLanguage::Greek);
}

TEST_F(TranslationsSwapperTest, TWithAControlKeyStepsAndBothControlKeysGoBack) {
    DeveloperOn();
    PressT(KeyCode::LeftControl);
    // Left Control alone steps back, so this is the language before Greek, and Right Control then
    // steps forward to Greek again.
    const SystemLanguage previous = translations->CurrentLanguage();
    EXPECT_NE(previous, SystemLanguage::Greek);
    PressT(KeyCode::RightControl);
    EXPECT_EQ(translations->CurrentLanguage(), SystemLanguage::Greek);
    // Right Control is held around the whole press, so T arrives with both keys down. From Greek
    // this must reach the same language as Left Control alone did. PressT releases only the key it
    // was given, so the other is released here.
    auto& input = Engine::InputSystem::Get();
    input.SetKey(KeyCode::RightControl, true);
    PressT(KeyCode::LeftControl);
    input.SetKey(KeyCode::RightControl, false);
    EXPECT_EQ(translations->CurrentLanguage(), previous);
}

TEST_F(TranslationsSwapperTest, OutsideTheEditorAndDeveloperModeNothingSwitches) {
    // This press and the upward swipe would both step forward, so they couldn't cancel out and end
    // on Greek by chance.
    PressT(KeyCode::RightControl);
    Swipe(30, 3);
    EXPECT_EQ(translations->CurrentLanguage(), SystemLanguage::Greek);
}

class TranslationsSwapperInEditorTest : public TranslationsSwapperTest {
protected:
    TranslationsSwapperInEditorTest() : TranslationsSwapperTest(true) {}
};

TEST_F(TranslationsSwapperInEditorTest, TheEditorSwitchesWithoutDeveloperMode) {
    // The swipe down and Left Control go back one language each. Two forward steps land on Greek
    // only if both of them counted.
    Swipe(-30, 2);
    PressT(KeyCode::LeftControl);
    EXPECT_NE(translations->CurrentLanguage(), SystemLanguage::Greek);
    PressT(KeyCode::RightControl);
    PressT(KeyCode::RightControl);
    EXPECT_EQ(translations->CurrentLanguage(), SystemLanguage::Greek);
}

} // namespace TranslationsSwapperTests
