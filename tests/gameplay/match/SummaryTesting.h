/*
 * Builds a small running game around the summary screen and records what it raises on the event
 * bus, so tests can drive a match end and inspect the results. A test creates the runtime, then
 * the scene, sets scores and collects gems, calls Start, and advances time with Run. Scores and
 * glow colours are shared objects that the test and the screen both hold, so a change by the test
 * reaches the screen. Results are read back through the recorded payloads and through the view's
 * tiles and panels.
 */
#pragma once

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/MatchEvents.h"
#include "core/events/payloads/MultiplayerEvents.h"
#include "core/events/values/FloatValue.h"
#include "core/managers/ManagersContainer.h"
#include "core/screens/DummyState.h"
#include "core/screens/views/DummyStateView.h"
#include "core/states/CanvasManager.h"
#include "core/states/StateMachineManager.h"
#include "economy/playerinfo/PlayerInfoManager.h"
#include "economy/playerinfo/PlayerStandingManager.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Asset.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/content/CrystalType.h"
#include "gameplay/content/Gem.h"
#include "gameplay/content/GemType.h"
#include "gameplay/crystals/gems/GemSpritesManager.h"
#include "gameplay/match/SummaryState.h"
#include "gameplay/match/views/SummaryStateView.h"
#include "tests/core/support/BuildScene.h"
#include "tests/support/TestRuntime.h"
#include "ui/colors/ColorRepeater.h"
#include "ui/widgets/ImageWithTextDisplay.h"

#include <memory>
#include <string>
#include <vector>

namespace SummaryTesting {

using Bus = UEM::UniversalEventsMagistral;
using Engine::GameObject;

// A main scene with the summary screen over an empty screen standing for the menu, the player-info
// service (100 trophies, arena 2) and a gem picture table: chips from red crystals (index 0), cut
// gems from red crystals (1) and chips from blue crystals (2). Every bus payload raised is kept.
struct SummaryScene {
    // The order matters: prefabs, the stored trophies and the recorder come before the scene whose
    // components may need them, and the menu state is pushed last, when the machine exists.
    explicit SummaryScene(Testing::TestRuntime& runtime) : test(runtime) {
        Engine::Resources::RegisterPrefab(SummaryState::viewTemplate, BuildSummaryStateView);
        Engine::Resources::RegisterPrefab(States::DummyState::viewTemplate, States::BuildDummyStateView);
        // Stored before PlayerStandingManager is created below, so that it finds 100 trophies.
        Engine::PlayerPrefs::SetInt(PlayerStandingManager::TrophiesKey, 100);
        // Listening for the base event type catches every payload derived from it. The callback
        // keeps a pointer to this scene, so the scene must stay where it is and outlive any raise.
        Bus::Instance().RegisterForEvent<Events::Event>(
            UEM::EventCallback::FromLambda([this](const UEM::EventContext& context) {
                raised.push_back(
                    {context.Type().Name(), Engine::Time::timeAsDouble(), context.EventObject()});
            }),
            Bus::EventLifeTime::All, Bus::ListenerLifeTime::Game);
        // Two different colours, so a test can tell from the background which glow was used.
        winGlow->Init(Engine::Color(0, 1, 0, 1));
        loseGlow->Init(Engine::Color(1, 0, 0, 1));
        CoreTesting::BuildScene([this] {
            GameObject* root = GameObject::Create("Managers");
            root->AddComponent<Common::Managers::ManagersContainer>();
            auto* canvases =
                GameObject::Create("CanvasManager", root)->AddComponent<Common::Managers::CanvasManager>();
            canvases->mainCanvas = Common::Managers::CanvasManager::CreateDefaultCanvas();
            sprites = GameObject::Create("GemSpritesManager", root)->AddComponent<UI::GemSpritesManager>();
            // The position in this list is the sprite index of a row. Blue cut gems have no entry,
            // and each picture is named gem then crystal, such as "ChipRed", which is the text
            // that Tiles returns.
            for (const auto& [gem, crystal] : {std::pair{chip, red}, {cut, red}, {chip, blue}}) {
                sprites->SpriteMappers.push_back(
                    {std::make_shared<Engine::Sprite>(gem->GetName() + crystal->GetName(), nullptr),
                     {gem, crystal}});
            }
            GameObject::Create("PlayerStandingManager", root)->AddComponent<PlayerStandingManager>();
            players = GameObject::Create("PlayerInfoManager", root)->AddComponent<PlayerInfoManager>();
            machine = GameObject::Create("StateMachineManager", root)
                          ->AddComponent<Common::Managers::StateMachineManager>();
            // Both states are created beneath the machine's object; neither is shown until it is
            // pushed.
            GameObject::Create("Menu", machine->gameObject())->AddComponent<States::DummyState>();
            summary = GameObject::Create("SummaryState", machine->gameObject())->AddComponent<SummaryState>();
            // The same objects as the fixture's members, so SetValue on scene.playerPoints changes
            // the score that the screen reads.
            summary->playerPoints = playerPoints;
            summary->opponentPoints = opponentPoints;
            summary->WinGlowColor = winGlow;
            summary->LoseGlowColor = loseGlow;
            // Stands in for the real menu, so leaving the summary needs nothing more of the game.
            summary->menuState = &Engine::Type::Of<States::DummyState>();
        });
        players->LocalPlayerInfo = PlayerInfo(2, 0, 1, 100, 1);
        // The menu goes on the stack first, so that popping the summary has a state to return to.
        machine->PushState<States::DummyState>();
        test.Frame(0.02);
    }

    // A gem collected by this player, as the collector raises it (the scene object is gone by the
    // time the summary reads it).
    static void Collect(const std::shared_ptr<Crystals::GemType>& gemType,
                        const std::shared_ptr<Crystals::CrystalType>& crystalType, float score) {
        auto gem = std::make_shared<Gem>();
        gem->GemType = gemType;
        gem->CrystalType = crystalType;
        gem->ScoreValue = score;
        // Raised at once and without a sender. It does not itself set playerPoints, so a test that
        // cares about the match score sets that separately.
        Bus::Instance().RaiseEvent<Events::GemCollectedEvent>(
            std::make_shared<const Events::GemCollectedEvent>(gem), nullptr, Bus::EventLifeTime::Scene);
    }
    // The timer's end: the summary is pushed and starts in this frame.
    void Start() {
        machine->PushState<SummaryState>();
        // One frame is run so that the pushed state has started when the caller looks at it; gems
        // and scores meant for the first display must be in place before.
        test.Frame(0.02);
    }
    // Steps of 0.02 s mean an event can be seen up to about one frame late, so times should be
    // compared with a tolerance.
    void Run(double seconds) { test.Run(seconds, 0.02); }

    // The payloads of T raised so far, oldest first.
    template <class T> std::vector<std::shared_ptr<const T>> Raised() const {
        std::vector<std::shared_ptr<const T>> found;
        for (const auto& each : raised) {
            // The cast selects by the payload's real type, so payloads of types derived from T are
            // returned too, and null payloads are skipped.
            if (auto payload = std::dynamic_pointer_cast<const T>(each.payload)) {
                found.push_back(payload);
            }
        }
        return found;
    }
    // The game time of the first raise of that type, -1 when none.
    double FirstRaise(const std::string& type) const {
        for (const auto& each : raised) {
            // Compares the exact type name, such as "GameEndedEvent", unlike Raised, which also
            // accepts derived types. The list is in raising order, so the first match is the
            // earliest.
            if (each.type == type) {
                return each.at;
            }
        }
        return -1;
    }
    // The tiles of a panel as "picture name x amount", in the panel's order (as a frame leaves it:
    // tiles replaced in a frame are gone at its end).
    static std::vector<std::string> Tiles(const Engine::Ref<GameObject>& panel) {
        std::vector<std::string> tiles;
        for (int i = 0; i < panel.Get()->childCount(); ++i) {
            // Each child of the panel must carry this display with its image and text set, as they
            // are used without a check.
            auto* display = panel.Get()->GetChild(i)->GetComponent<Common::GameUI::ImageWithTextDisplay>();
            // A tile without a picture is listed as "(none)", so it shows up in a comparison
            // instead of being dropped.
            const auto& sprite = display->image.Get()->sprite;
            tiles.push_back((sprite ? sprite->GetName() : std::string("(none)")) + " x" +
                            display->text.Get()->text);
        }
        return tiles;
    }
    // Dereferences the connector, so it may be called only while the summary has one; the tests do
    // so after Start.
    SummaryStateConnector& view() const { return *summary->connector(); }

    // One recorded raise. Sharing ownership of the payload keeps it readable after the bus has let
    // go of it.
    struct Raise {
        std::string type;
        double at;
        std::shared_ptr<const Engine::Object> payload;
    };

    // Only a reference: the runtime must be created before the scene and outlive it.
    Testing::TestRuntime& test;
    std::shared_ptr<Crystals::CrystalType> red = std::make_shared<Crystals::CrystalType>("Red");
    std::shared_ptr<Crystals::CrystalType> blue = std::make_shared<Crystals::CrystalType>("Blue");
    std::shared_ptr<Crystals::GemType> chip = std::make_shared<Crystals::GemType>("Chip");
    std::shared_ptr<Crystals::GemType> cut = std::make_shared<Crystals::GemType>("Cut");
    std::shared_ptr<FloatValue> playerPoints = std::make_shared<FloatValue>(0.0f, "PlayerScore");
    std::shared_ptr<FloatValue> opponentPoints = std::make_shared<FloatValue>(0.0f, "OpponentScore");
    std::shared_ptr<GameUI::ColorRepeater> winGlow = std::make_shared<GameUI::ColorRepeater>("win");
    std::shared_ptr<GameUI::ColorRepeater> loseGlow = std::make_shared<GameUI::ColorRepeater>("lose");
    // These raw pointers are filled while the scene is built; the objects belong to the scene, not
    // to this struct.
    UI::GemSpritesManager* sprites = nullptr;
    PlayerInfoManager* players = nullptr;
    Common::Managers::StateMachineManager* machine = nullptr;
    SummaryState* summary = nullptr;
    std::vector<Raise> raised;
};

} // namespace SummaryTesting
