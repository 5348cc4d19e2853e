/*
 * Assembles the main scene: a few standalone objects, then a container with the game's services
 * below it, then the screens on the state machine. The asset registry, the match assets and the
 * content types link the steps, as earlier calls create or fill them and later calls read them.
 * The helpers set up sound, with one audio source for each named group, and pass the ad
 * waterfall's events on to the statistics service. The steps of BuildMainScene can't be reordered
 * freely, since several look up what a previous one added.
 */
#include "game/CrosspromoPreview.h"
#include "game/scenes/MainScene.h"

#include "ads/crosspromo/CrosspromoManager.h"
#include "ads/facade/RewardedAdsManager.h"
#include "ads/gating/TotalPlaytimeManager.h"
#include "ads/networks/IronSourceManager.h"
#include "ads/networks/LocalAdFill.h"
#include "ads/networks/TapjoyManager.h"
#include "ads/waterfall/AdWaterfall.h"
#include "core/connection/ConnectionInfoManager.h"
#include "core/connection/WebRequestManager.h"
#include "core/events/registry/DataAssetsManager.h"
#include "core/managers/CultureManager.h"
#include "core/managers/RoutineProvider.h"
#include "core/startup/SceneActivator.h"
#include "core/states/StateMachineManager.h"
#include "economy/items/ItemsManager.h"
#include "economy/playerinfo/PlayerInfoManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/AutoManagersContainer.h"
#include "game/MatchAssets.h"
#include "game/ModelManager.h"
#include "game/StartupFunnelSteps.h"
#include "core/events/values/ReferenceValue.h"
#include "devtools/cheats/DebugToolsmanager.h"
#include "engine/device/Application.h"
#include "game/scenes/AddManager.h"
#include "game/scenes/CollectionContent.h"
#include "game/scenes/CrystalContent.h"
#include "game/scenes/EconomyContent.h"
#include "game/scenes/MatchContent.h"
#include "game/scenes/MatchScreens.h"
#include "game/scenes/MatchServices.h"
#include "game/scenes/MenuTabs.h"
#include "game/scenes/RankingsContent.h"
#include "game/scenes/RegisteredAsset.h"
#include "game/scenes/Screens.h"
#include "game/scenes/ShopContent.h"
#include "game/scenes/arena/ArenaScene.h"
#include "gameplay/audio/AudioManager.h"
#include "gameplay/audio/ClipsManager.h"
#include "gameplay/audio/CommonMixersManager.h"
#include "gameplay/audio/CommonMusicManager.h"
#include "gameplay/audio/GameplayMixersManager.h"
#include "gameplay/audio/GameplayMusicManager.h"
#include "gameplay/audio/SoundsManager.h"
#include "gameplay/content/ContentTypes.h"
#include "gameplay/weapons/WeaponModels.h"
#include "services/feedback/FeedbackManager.h"
#include "services/nicknames/NicknamesManager.h"
#include "services/notifications/LocalNotificationsManager.h"
#include "services/notifications/RetentionNotificationsManager.h"
#include "services/stats/ErrorsTrackerManager.h"
#include "services/stats/StatsManager.h"
#include "services/translations/TranslationsManager.h"

#include <string>
#include <vector>

namespace Game {

using Engine::GameObject;

namespace {

// One row describes one sound group: the name of its object, the mixer group to look for, whether
// its source repeats, and its clips. A clip's string serves both as its name within the group and
// as the last part of its resource path.
struct AudioGroupLayout {
    const char* name;
    const char* mixerGroup;
    bool loop;
    std::vector<std::string> clips;
};

// The named sound groups: the music, one source for each movement or skill loop so that
// stopping one leaves the others playing, and the one-shots of gameplay and of the interface.
const std::vector<AudioGroupLayout>& AudioGroupLayouts() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<AudioGroupLayout> layouts = {
        {"Music", "Music", true, {"MenuMusic", "arenaTheme"}},
        {"Walk", "SFX", true, {"walk"}},
        {"Glide", "SFX", true, {"glide"}},
        {"Skill loop", "SFX", true, {"weaponSkillLoop"}},
        {"Effects", "SFX", false, {"weaponHit", "land", "jump", "weaponSkill", "weaponSkillEnd", "hurryUp"}},
        {"Interface", "UI", false, {"buttonClick"}},
    };
    return layouts;
}

// Makes a child object with an audio source for each row of the table and records source, mixer
// group and clips together. The manager is returned because the event that fades its sounds is
// attached later, once the match assets exist.
AudioManager* AddAudioManager(GameObject* managers) {
    auto* audio = AddManager<AudioManager>(managers);
    auto mixer = Engine::Resources::Load<Engine::AudioMixer>("Audio/Mixers/Mixer");
    for (const auto& layout : AudioGroupLayouts()) {
        auto* source = GameObject::CreateWith<Engine::AudioSource>(layout.name, audio->gameObject())
                           ->GetComponent<Engine::AudioSource>();
        // Building the scene must not make a sound by itself, so no source plays on waking.
        source->playOnAwake = false;
        source->loop = layout.loop;
        AudioManager::AudioGroup group;
        group.audioSource = source;
        // Without the mixer the group still gets its source and clips but no routing. A mixer that
        // lacks the named group leads to the same result, through the null pointer.
        if (mixer) {
            auto matching = mixer->FindMatchingGroups(layout.mixerGroup);
            group.audioMixerGroup = matching.empty() ? nullptr : matching.front();
            source->outputAudioMixerGroup = group.audioMixerGroup;
        }
        for (const auto& clip : layout.clips) {
            // The entry walk is stored under the name walk with the clip loaded from Audio/walk.
            group.audioClips.push_back({clip, Engine::Resources::Load<Engine::AudioClip>("Audio/" + clip)});
        }
        // The group is moved into the list, so it has to be complete at this point.
        audio->audioGroups.push_back(std::move(group));
    }
    return audio;
}

// A music service on an object of its own with the audio source it plays on, routed to the
// mixer's music group. Scene data gives them nothing to play: the game's music is the "Music"
// group of the sound effects manager.
template <class T> void AddMusicManager(GameObject* managers, const std::shared_ptr<Engine::AudioMixer>& mixer) {
    auto* music = AddManager<T>(managers);
    // The source sits on the service's own object, so the two share one lifetime.
    auto* source = music->gameObject()->template AddComponent<Engine::AudioSource>();
    source->playOnAwake = false;
    source->loop = true;
    if (mixer) {
        auto matching = mixer->FindMatchingGroups("Music");
        // The first matching group is used; with no match the source has no mixer group.
        source->outputAudioMixerGroup = matching.empty() ? nullptr : matching.front();
    }
}

// Adds the sound services and passes the mixer loaded here to both music services. Only the sound
// effects manager is returned, as the caller has something left to attach to it.
AudioManager* AddSoundServices(GameObject* managers) {
    using namespace Common::Managers;
    auto* sounds = AddManager<SoundsManager>(managers);
    sounds->mixer = Engine::Resources::Load<Engine::AudioMixer>("Audio/Mixers/Mixer");
    if (sounds->mixer) {
        auto master = sounds->mixer->FindMatchingGroups("Master");
        sounds->masterMixerGroup = master.empty() ? nullptr : master.front();
    }
    AddManager<Common::Audio::ClipsManager>(managers);
    AddManager<Common::Audio::MixersManager>(managers);
    AddManager<Gameplay::Audio::MixersManager>(managers);
    AddMusicManager<Common::Audio::MusicManager>(managers, sounds->mixer);
    AddMusicManager<Gameplay::Audio::MusicManager>(managers, sounds->mixer);
    return AddAudioManager(managers);
}

// The waterfall's statistics hooks reach the analytics service of the running game.
void ConnectWaterfallStatistics() {
    using namespace Common::Managers;
    // The waterfall is a single instance outside the managers container, so it is connected by
    // functions and not by a component reference.
    Common::Waterfall::AdWaterfall& waterfall = Common::Waterfall::AdWaterfall::get();
    waterfall.statAdShownSuccessBasedOnTime = [](const std::string& stepId) {
        // The service is looked up at every event and not captured, so the hook can't keep a stale
        // pointer. With no statistics service present the event is dropped.
        if (auto* stats = Manager::Get<StatsManager>()) {
            stats->AdShownSuccessBasedOnTime(stepId);
        }
    };
    waterfall.statWaterfallStepTried = [](const std::string& stepId, int stepNumber, const std::string& type) {
        if (auto* stats = Manager::Get<StatsManager>()) {
            stats->WaterfallStepTried(stepId, stepNumber, type);
        }
    };
}

} // namespace

void BuildMainScene(Engine::Scene&, const StartOptions& start) {
    using namespace Common::Managers;
    // The switch is set before the ad network services are added, so it already holds when they
    // come up.
    LocalAdFill::SetSwitch(start.adFill);
    // Numbers and texts are read with invariant rules before any service parses anything.
    GameObject::CreateWith<CultureManager>("CultureManager");
    GameObject::CreateWith<RoutineProvider>("RoutineProvider");
    GameObject::CreateWith<Utils::SceneActivator>("SceneActivator");
    GameObject::CreateWith<StartupFunnelSteps>("StartupFunnelSteps");

    GameObject* managers = GameObject::CreateWith<AutoManagersContainer>("Managers");
    managers->GetComponent<AutoManagersContainer>()->gamename = GameName;

    // The default head of the tree, in the order the declared dependencies need.
    AddManager<ConnectionInfoManager>(managers)->gameName = GameName;
    AddManager<StatsManager>(managers);
    ConnectWaterfallStatistics();
    AddManager<TranslationsManager>(managers);
    AddManager<LocalNotificationsManager>(managers);
    AddManager<RetentionNotificationsManager>(managers);
    AddManager<FeedbackManager>(managers);
    AddManager<CrosspromoManager>(managers);
    AddManager<TotalPlaytimeManager>(managers);
    AddCanvasManager(managers);
    AddManager<TapjoyManager>(managers);
    // Kept for the end of this function, where all the screens are added to it.
    auto* stateMachine = AddManager<StateMachineManager>(managers);

    // The game's own services.
    AddManager<ErrorsTrackerManager>(managers);
    AddManager<WebRequestManager>(managers);
    AddManager<NicknamesManager>(managers);
    AddManager<Gameplay::ModelManager>(managers);
    // The registry is created here, and the content calls below add their categories to it.
    auto* registry = AddManager<DataAssetsManager>(managers);
    AddManager<IronSourceManager>(managers);
    AddManager<RewardedAdsManager>(managers);
    AddInterfaceServices(managers);
    AudioManager* audio = AddSoundServices(managers);
    // The match's shared assets first: the weapon skills of the content name some of them, and the
    // weapons' models, which the items name, relay their blades' contacts to one of them. The
    // arenas are checked against the spawn points of their scenes.
    const MatchAssets match = MatchAssets::Create();
    // AddMatchContent searches the registry while it loads the weapon skills. An asset registered
    // after that call would not be found, and the lookup would give null.
    match.Register(*registry);
    // Every sound fades out when a match ends, the arena's music with them.
    audio->gameEndedEventPropagator = match.gameEnded;
    Weapons::WeaponModels::Register(match.weaponHit, match.weaponGraphics);
    // The result carries the crystal and gem types, which the crystal catalogue and the collection
    // recipes then read from the same set.
    const ContentTypes types = AddMatchContent(managers, *registry, ArenaSceneSpawnPointsOf);
    AddCrystalContent(managers, *registry, types, match);
    const MatchTransports transports = AddMatchServices(managers, *registry, match);
    // AddMatchContent created the items manager below the container. The search result is
    // dereferenced at once, so this call must stay after it.
    AddEconomy(managers, *registry, *managers->GetComponentInChildren<ItemVInventory::ItemsManager>());
    // The recipes name reward kinds such as Soft or RemoveAds, which AddEconomy has just
    // registered.
    AddCollection(managers, *registry, types, match);
    AddRankings(managers, *registry);
    AddOffers(managers, *registry);
    // The developer grants exist in a developer build only.
    if (Engine::Application::isDeveloperBuild()) {
        // The reference is found by name in the registry, where AddMatchContent put it after
        // creating it, and by now it holds the player's backpack.
        AddManager<DebugToolsmanager>(managers)->BackpackReference =
            RegisteredAsset<ReferenceValue>(*registry, BackpackAssetName);
    }

    // The screens follow the services because most of these calls take the registry, the match
    // assets or the transports made above.
    AddScreens(*stateMachine);
    AddMatchScreens(*stateMachine, *registry, match, transports);
    AddMatchmakingScreen(*stateMachine, *registry, match, transports);
    AddMenuTabs(*stateMachine, *registry, match);
    AddShopTabs(*stateMachine, *registry, managers);
    // A direct match needs an arena from the start options and runs on the bot transport.
    if (start.matchArena) {
        AddDirectMatch(*stateMachine, *start.matchArena, match, transports.bot);
    }
    // The preview object exists only when the options supply icons for it.
    if (start.crosspromoIcons) {
        GameObject::CreateWith<CrosspromoPreview>("CrosspromoPreview")->GetComponent<CrosspromoPreview>()->icons =
            *start.crosspromoIcons;
    }
}

} // namespace Game
