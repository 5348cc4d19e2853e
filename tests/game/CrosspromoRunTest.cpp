/*
 * Plays the whole game in one process with two local servers and checks it from both ends: the
 * icons in the scene and the counts the promotion server keeps. The promotion server starts first,
 * because its address is written into the settings file that the game server is given; the game
 * then receives the addresses of both. Time moves only as the test runs frames, so waiting for
 * network replies means pumping frames until a condition holds.
 */
#include "ads/crosspromo/icons/CrosspromoIconDragger.h"
#include "core/states/StateMachineManager.h"
#include "engine/input/InputSystem.h"
#include "engine/object/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/AnimatedGifPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GameContent.h"
#include "services/policy/PolicyPopupState.h"
#include "services/policy/PolicyPopupStateConnector.h"
#include "tests/support/FakeGameServer.h" // PumpUntil
#include "tests/support/LocalGameServer.h"
#include "tests/support/TestRuntime.h"
#include "tools/crosspromoserver/CrosspromoServer.h"
#include "tools/gameserver/GameServer.h"
#include "ui/menu/MenuState.h"
#include "utilities/extensions/TransformExtensions.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

// The game started with --crosspromo-icons against the game server and our cross-promotion
// server on loopback: the main menu shows an icon of each sample campaign with its picture (one of
// them animated), an icon dragged follows the finger and springs back, and the server counts what
// was shown and tapped.
namespace CrosspromoRunTests {

using Common::Managers::CrosspromoIconDragger;
using Common::Managers::StateMachineManager;

// The game server's own settings, with the container picture served by the cross-promotion server.
std::filesystem::path SettingsPointingAt(const Testing::TempFolder& folder, const std::string& promotionUrl) {
    const auto defaults = Tools::GameServer::ServerOptions::DefaultSettingsFile();
    nlohmann::ordered_json settings = nlohmann::ordered_json::parse(std::ifstream(defaults));
    // The copy of the settings is saved in another folder, so a relative translations path is
    // resolved here against the folder of the original file.
    settings["translationsFolder"] = (defaults.parent_path() / settings["translationsFolder"].get<std::string>()).string();
    // Replaces the whole picture table with a single entry. The path is appended directly, so the
    // address passed in must end with a slash.
    settings["crosspromoImages"] = {{"Crosspromo/Container/bubble.png", promotionUrl + "pictures/bubble.png"}};
    const std::filesystem::path file = folder.path() / "settings.json";
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // when its path is returned.
    std::ofstream(file) << settings.dump(2);
    return file;
}

class CrosspromoRunTest : public ::testing::Test {
protected:
    // Static because it supplies the first member's initial value, before the rest of the fixture
    // exists. Port 0 lets the system choose a free port, so parallel runs do not collide.
    static Tools::Crosspromo::ServerOptions PromotionOptions() {
        Tools::Crosspromo::ServerOptions options;
        options.port = 0;
        options.log = [](const std::string&) {};
        return options;
    }
    // Reads the folder and the promotion server's address, so both members must be ready before
    // the game server is constructed.
    Testing::LocalGameServer::Options ServerOptions() {
        Testing::LocalGameServer::Options options;
        options.settingsFile = SettingsPointingAt(folder, promotion.publicUrl());
        return options;
    }
    std::unique_ptr<Testing::TestRuntime> Start() {
        Engine::RuntimeConfig config;
        config.device.persistentDataPath = data.path();
        config.serverUrl = server.BaseUrl();
        // A name that fails at once: no room service, and nothing waited for.
        config.roomServer = "rooms.invalid:7420";
        config.crosspromoUrl = promotion.RequestUrl();
        // Records the address instead of opening a browser and reports success. It captures the
        // fixture, which must outlive the returned runtime; the test keeps that runtime in a local
        // variable.
        config.device.urlOpener = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
        auto run = std::make_unique<Testing::TestRuntime>(config);
        Game::RegisterGameContent({.crosspromoIcons = 3});
        Engine::SceneManager::LoadScene(Engine::SceneManager::NameOfBuildIndex(0));
        return run;
    }
    // Returns whether the condition came true in time. The default limit of 3000 frames at 1/60 s
    // is 50 s of game time.
    bool Pump(Testing::TestRuntime& run, const std::function<bool()>& done, int frames = 3000) {
        return Testing::PumpUntil(run, done, frames, 1.0 / 60.0);
    }
    static std::vector<CrosspromoIconDragger*> Icons() { return Engine::FindObjectsOfType<CrosspromoIconDragger>(); }
    // True only when the picture has finished loading and has more than one frame; an icon without
    // a player gives false.
    static bool Animated(CrosspromoIconDragger* icon) {
        auto* player = icon->GetComponent<Engine::AnimatedGifPlayer>();
        return player && player->state() == Engine::AnimatedGifPlayer::State::Ready && player->frameCount() > 1;
    }
    static Engine::Vector2 Centre(CrosspromoIconDragger* icon) {
        return Engine::GetRectTransform(icon->gameObject())->WorldBounds().center();
    }

    // The order of these members matters, since C++ initialises them as declared: the promotion
    // server is made and started, the folders follow, and then the game server's options use them.
    // Destruction runs backwards, so the game server goes before the folder with its settings.
    Tools::Crosspromo::CrosspromoServer promotion{PromotionOptions()};
    int promotionPort = promotion.Start();
    Testing::TempFolder folder;
    Testing::TempFolder data;
    Testing::LocalGameServer server{ServerOptions()};
    std::vector<std::string> opened;
};

TEST_F(CrosspromoRunTest, TheMenuShowsTheCampaignsAndTheServerCountsShowsAndTaps) {
    auto run = Start();
    // Through the data-protection page to the menu.
    ASSERT_TRUE(Pump(*run, [] {
        // The condition also acts: while the policy page is current, each check presses its right
        // button, and then it reports whether the menu has been reached. Until the machine has a
        // current state, it only waits.
        auto* machine = Engine::FindObjectOfType<StateMachineManager>();
        if (machine && machine->currentState() && machine->IsCurrentStateA<States::PolicyPopupState>()) {
            machine->GetStateInstance<States::PolicyPopupState>()->connector()->rightButton.Get()->onClick.Invoke();
        }
        return machine && machine->currentState() && machine->IsCurrentStateA<MainMenu::MenuState>();
    }));
    ASSERT_TRUE(Pump(*run, [] {
        auto icons = Icons();
        return icons.size() == 3 && std::any_of(icons.begin(), icons.end(), Animated);
    }));
    const auto icons = Icons();
    // Counts the icons with a still sprite in their "Icon" child. Two of the three have one, which
    // leaves one for the animated picture.
    EXPECT_EQ(std::count_if(icons.begin(), icons.end(),
                            [](CrosspromoIconDragger* shown) {
                                Engine::Transform* picture = Common::Utils::TransformExtensions::FindChildRecursively(
                                    shown->transform(), "Icon");
                                return picture && picture->GetGameObject().GetComponent<Engine::Image>()->sprite;
                            }),
              2);
    // The reports of shown icons reach the server some frames after the icons appear, so the test
    // waits for all three campaigns before it compares exact counts.
    ASSERT_TRUE(Pump(*run, [&] { return promotion.Counts().shows.size() == 3; }));
    EXPECT_EQ(promotion.Counts().shows, (std::map<int64_t, int64_t>{{1001, 1}, {1002, 1}, {1003, 1}}));

    // A press held on an icon, the finger moved: the icon follows, and a second after the release
    // it glides back.
    CrosspromoIconDragger* icon = Icons().front();
    const Engine::Vector2 home = Centre(icon);
    Engine::InputSystem& input = Engine::InputSystem::Get();
    const int finger = input.BeginTouch(home);
    // A frame passes between press and move, so that the press is handled at the icon's own place
    // first.
    run->Frame(1.0 / 60.0);
    input.MoveTouch(finger, home + Engine::Vector2(150, 120));
    run->Frames(60);
    // The finger moved by (150, 120), a distance of about 192, so the limit of 150 leaves room for
    // an icon that trails a little.
    EXPECT_GT((Centre(icon) - home).magnitude(), 150);
    input.EndTouch(finger, home + Engine::Vector2(150, 120));
    // 150 frames are 2.5 s: one second of waiting and the rest for the glide home.
    run->Frames(150);
    EXPECT_LT((Centre(icon) - home).magnitude(), 2);
    // A drag must not count as a tap.
    EXPECT_TRUE(promotion.Counts().clicks.empty());

    // A tap: the page opens and the server counts the click.
    const int tap = input.BeginTouch(home);
    run->Frame(1.0 / 60.0);
    // Lifted one frame later at the same point, which sets this touch apart from the drag above.
    input.EndTouch(tap, home);
    ASSERT_TRUE(Pump(*run, [&] { return !promotion.Counts().clicks.empty(); }));
    EXPECT_EQ(promotion.Counts().clicks.size(), 1u);
    ASSERT_EQ(opened.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests the address's
    // prefix.
    EXPECT_EQ(opened[0].rfind("https://games.example.org/", 0), 0u) << opened[0];
}

} // namespace CrosspromoRunTests
