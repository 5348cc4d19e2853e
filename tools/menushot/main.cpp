// Poses the main menu's online and shop screens in a window and writes each as a PNG into a
// folder: the rankings tab (daily and global) with other players and their nicknames, the reward
// tiers, the ranking-over screen of a finished day, both shop tabs, an offer, and a consent popup
// that the game server configures for the menu. The game server runs in this process on loopback,
// on a clock of its own that the tool moves. Needs a display: run it under
// xvfb-run -a -s '-screen 0 1280x1024x24'. Usage: menushot FOLDER
#include "core/managers/Manager.h"
#include "core/states/StateMachineManager.h"
#include "economy/currencies/HardCurrencyManager.h"
#include "economy/currencies/TalloSoftCurrencyManager.h"
#include "economy/offerpacks/OfferpackUniversalState.h"
#include "engine/device/Application.h"
#include "engine/display/Display.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/runtime/Runtime.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/GameContent.h"
#include "services/inbox/InboxManager.h"
#include "services/policy/PolicyPopupState.h"
#include "services/rankings/RankingRewardsPopup.h"
#include "services/rankings/RankingRewardsState.h"
#include "services/rankings/RankingsManager.h"
#include "tools/gameserver/GameServer.h"
#include "ui/menu/MenuState.h"
#include "ui/menu/OfferpackSubstate.h"
#include "ui/menu/RankingsSubstate.h"
#include "ui/menu/shop/ShopSubstate.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace {

using Common::Managers::Manager;
using Common::Managers::StateMachineManager;

constexpr double FrameSeconds = 1.0 / 60.0;
constexpr const char* Me = "0123456789abcdef0123456789abcdef";

// The server's own settings with a consent popup for the main menu, asking for a ticked box.
std::filesystem::path Settings(const std::filesystem::path& folder) {
    const auto shipped = Tools::GameServer::ServerOptions::DefaultSettingsFile();
    std::ifstream in(shipped);
    nlohmann::ordered_json settings = nlohmann::ordered_json::parse(in);
    settings["translationsFolder"] =
        (shipped.parent_path() / settings["translationsFolder"].get<std::string>()).lexically_normal().string();
    settings["settings"]["policy.check.states.1"] = "MenuState";
    settings["settings"]["policy.check.show.checkbox.1"] = true;
    settings["settings"]["policy.check.url.1"] = "https://example.com/terms";
    const auto file = folder / "settings.json";
    std::ofstream(file) << settings.dump(2);
    return file;
}

class Pose {
public:
    explicit Pose(std::filesystem::path out)
        : out(std::move(out)), folder(std::filesystem::temp_directory_path() / ("menushot-" + std::to_string(getpid()))),
          clock(std::make_shared<Engine::ManualClock>()), serverTime(std::make_shared<std::atomic<int64_t>>(1'800'000'000)) {
        std::filesystem::create_directories(folder);
        Tools::GameServer::ServerOptions options;
        options.port = 0;
        options.dataFile = folder / "gameserver.sqlite";
        options.settingsFile = Settings(folder);
        options.clock = [time = serverTime] { return time->load(); };
        options.log = [](const std::string&) {};
        server = std::make_unique<Tools::GameServer::GameServer>(options);
        server->Start();
        Seed();

        Engine::RuntimeConfig config;
        config.clock = clock;
        config.persistentPreferences = false;
        config.seed = 7;
        config.timeZone = "UTC";
        config.serverUrl = server->publicUrl();
        config.roomServer = "rooms.invalid:7420";
        config.device.deviceUniqueIdentifier = Me;
        runtime = std::make_unique<Engine::Runtime>(config);
        display = Engine::CreateWindowDisplay({"Menu", 1280, 1024, /*vsync=*/false, /*showFps=*/false});
        if (display) {
            runtime->AddSystem(display.get());
        }
        // A player who accepted the first start's page before.
        Engine::PlayerPrefs::SetInt("hasShownDefaultRodo", 1);
        Engine::PlayerPrefs::SetInt("starting.policy.shown", 1);
        Engine::PlayerPrefs::SetInt("policy.check.shown.0", 1);
        Engine::PlayerPrefs::SetString("M.Nick", "CRYSTAL KNIGHT");
        Game::RegisterGameContent({});
        Engine::SceneManager::LoadScene(Engine::SceneManager::NameOfBuildIndex(0));
    }
    ~Pose() {
        runtime->Quit();
        if (display) {
            runtime->RemoveSystem(display.get());
        }
        runtime.reset();
        server.reset();
        std::filesystem::remove_all(folder);
    }
    bool hasWindow() const { return display != nullptr; }

    // Steps frames (waiting for the server's replies) until `done`, at most `seconds` of game time.
    bool Until(const std::function<bool()>& done, double seconds = 60) {
        for (int i = 0; i < static_cast<int>(seconds / FrameSeconds); ++i) {
            if (done()) {
                return true;
            }
            Step();
        }
        return done();
    }
    void Run(double seconds) {
        Until([] { return false; }, seconds);
    }
    bool Shot(const std::string& name) {
        display->CaptureNextFrame();
        Step();
        const bool saved = display->capturedFrame() && display->capturedFrame()->SavePng(out / name);
        std::printf("%s %s\n", saved ? "took" : "could not take", (out / name).string().c_str());
        return saved;
    }
    void AdvanceServer(int64_t seconds) { serverTime->fetch_add(seconds); }

    // Found in the scenes: a service lookup before the main scene has loaded would make a container
    // of its own.
    static StateMachineManager* Machine() { return Engine::FindObjectOfType<StateMachineManager>(); }
    template <class T> static T* Screen() {
        auto* machine = Machine();
        return machine ? machine->GetStateInstance<T>() : nullptr;
    }
    template <class T> static bool Current() {
        auto* machine = Machine();
        return machine && machine->currentState() && machine->IsCurrentStateA<T>();
    }

private:
    void Step() {
        runtime->pacer().WaitForInFlightIo();
        clock->Advance(FrameSeconds);
        runtime->Step();
    }
    // Other players of the daily and the global ranking, with their nicknames; this one a little behind.
    void Seed() {
        httplib::Client client("127.0.0.1", server->port());
        struct Player {
            const char* id;
            const char* nickname;
            int daily;
            int trophies;
        };
        for (const Player& player : {Player{"p1", "Amber Fox", 240, 410}, Player{"p2", "Zed", 190, 730},
                                     Player{"p3", "Luna <3", 160, 350}, Player{"p4", "Rocky", 90, 520},
                                     Player{"p5", "Mia", 60, 120}, Player{"p6", "Kai", 40, 260},
                                     Player{Me, "CRYSTAL KNIGHT", 200, 300}}) {
            const httplib::Params who{{"platform", "android"}, {"gamename", "crystalarena"}, {"playerId", player.id}};
            auto with = [&](std::initializer_list<std::pair<const std::string, std::string>> more) {
                httplib::Params all(more);
                all.insert(who.begin(), who.end());
                return all;
            };
            client.Post("/DailyRanking/AddScore", with({{"score", std::to_string(player.daily)}}));
            client.Post("/GlobalRanking/AddScore", with({{"score", std::to_string(player.trophies)}}));
            client.Post("/Nickname/SetNickname", with({{"nick", player.nickname}}));
        }
    }

    std::filesystem::path out;
    std::filesystem::path folder;
    std::shared_ptr<Engine::ManualClock> clock;
    std::shared_ptr<std::atomic<int64_t>> serverTime;
    std::unique_ptr<Tools::GameServer::GameServer> server;
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::Display> display;
};

int Fail(const char* what) {
    std::fprintf(stderr, "menushot: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return Fail("usage: menushot FOLDER");
    }
    Pose pose(argv[1]);
    if (!pose.hasWindow()) {
        return Fail("no window with OpenGL 3.3 (run it under xvfb-run)");
    }
    using States::PolicyPopupState;
    // The consent popup the server configures for the menu: its box ticked for the shot.
    if (!pose.Until([] { return Pose::Current<PolicyPopupState>() && Pose::Screen<PolicyPopupState>()->initialized(); })) {
        return Fail("the server's consent popup did not come");
    }
    Pose::Screen<PolicyPopupState>()->connector()->checkbox.Get()->SetIsOn(true);
    pose.Shot("15-consent-configured.png");
    Pose::Screen<PolicyPopupState>()->connector()->rightButton.Get()->onClick.Invoke();
    if (!pose.Until([] { return Pose::Current<MainMenu::MenuState>(); })) {
        return Fail("the menu did not come");
    }
    auto* menu = Pose::Screen<MainMenu::MenuState>();
    auto* rankings = Manager::Get<Rankings::RankingsManager>();
    pose.Until([&] { return rankings->DailyRankingInfo() && rankings->GlobalRankingInfo(); });

    menu->PushState<MainMenu::RankingsSubstate>(true);
    auto* tab = Pose::Screen<MainMenu::RankingsSubstate>();
    pose.Until([&] { return !tab->connector()->throbberObjects[0].Get()->activeSelf(); });
    pose.Run(2);
    pose.Shot("15-rankings-daily.png");
    tab->connector()->changeRankingButton.Get()->onClick.Invoke();
    pose.Until([&] { return !tab->connector()->throbberObjects[0].Get()->activeSelf(); });
    pose.Run(2);
    pose.Shot("15-rankings-global.png");
    tab->connector()->changeRankingButton.Get()->onClick.Invoke();
    pose.Until([&] { return !tab->connector()->throbberObjects[0].Get()->activeSelf(); });
    tab->connector()->seeRewardsButton.Get()->onClick.Invoke();
    pose.Run(3);
    pose.Shot("15-rankings-rewards.png");
    tab->connector()->rewardsPopup.Get()->Hide();

    // The day ends: the result arrives with the next poll and shows on the rankings tab.
    pose.AdvanceServer(24 * 3600);
    Manager::Get<Inbox::InboxManager>()->ReceiveMessages();
    if (!pose.Until([] { return Pose::Current<Rankings::RankingRewardsState>(); })) {
        return Fail("the ranking-over screen did not come");
    }
    pose.Run(1);
    pose.Shot("15-ranking-over.png");
    Pose::Screen<Rankings::RankingRewardsState>()->Claim();
    pose.Until([] { return Pose::Current<MainMenu::MenuState>(); }, 2);
    // The chests the reward queued open over the menu; they are claimed away.
    for (int i = 0; i < 5; ++i) {
        pose.Run(1);
        if (auto* machine = Manager::Get<StateMachineManager>(); machine && !Pose::Current<MainMenu::MenuState>()) {
            machine->PopStatesUntil<MainMenu::MenuState>();
        }
    }

    auto* coins = Manager::Get<Gameplay::TalloSoftCurrencyManager>();
    coins->OnCurrencyAmountChange(2400 - coins->GetCurrencyAmount());
    auto* stones = Manager::Get<Gameplay::HardCurrencyManager>();
    stones->OnCurrencyAmountChange(45 - stones->GetCurrencyAmount());
    menu->PushState<MainMenu::ShopChestsSubstate>(true);
    pose.Run(1.5);
    pose.Shot("15-shop-chests.png");
    menu->PushState<MainMenu::ShopGemsSubstate>(true);
    pose.Run(1.5);
    pose.Shot("15-shop-gems.png");
    menu->PushState<MainMenu::OfferpackSubstate>(true);
    pose.Run(1.5);
    pose.Shot("15-offers.png");
    auto* offers = Pose::Screen<MainMenu::OfferpackSubstate>();
    offers->connector()->gameObject()->GetChild(0)->GetComponent<Engine::Button>()->onClick.Invoke();
    if (!pose.Until([] { return Pose::Current<Offers::OfferpackUniversalState>(); }, 2)) {
        return Fail("the offer screen did not come");
    }
    pose.Run(0.5);
    pose.Shot("15-offer.png");
    return 0;
}
