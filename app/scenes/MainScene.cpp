/*
 * Builds the main scene's objects in code: three standalone services, then a managers container
 * with the other services below it, and the screens last. AddManager does the repeated step of
 * making a child object and putting one component on it, and returns the component so that the
 * caller can set its fields. The statements run in creation order, so moving one changes which
 * services already exist when the next is made.
 */
#include "app/scenes/MainScene.h"

#include "ads/crosspromo/CrosspromoManager.h"
#include "ads/gating/TotalPlaytimeManager.h"
#include "ads/networks/IronSourceManager.h"
#include "ads/networks/TapjoyManager.h"
#include "app/scenes/Screens.h"
#include "core/connection/ConnectionInfoManager.h"
#include "core/connection/WebRequestManager.h"
#include "core/events/registry/DataAssetsManager.h"
#include "core/managers/AutoManagersContainer.h"
#include "core/managers/CultureManager.h"
#include "core/managers/RoutineProvider.h"
#include "core/model/ModelManager.h"
#include "core/states/SceneActivator.h"
#include "core/states/StateMachineManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "gameplay/audio/ClipsManager.h"
#include "gameplay/audio/CommonMixersManager.h"
#include "gameplay/audio/GameplayMixersManager.h"
#include "gameplay/audio/SoundsManager.h"
#include "services/feedback/FeedbackManager.h"
#include "services/notifications/LocalNotificationsManager.h"
#include "services/notifications/RetentionNotificationsManager.h"
#include "services/stats/StatsManager.h"
#include "services/translations/TranslationsManager.h"

namespace App {

using Engine::GameObject;
using namespace Common::Managers;

namespace {

// The object is named after its component type. The call depends on T, so the template keyword is
// needed for AddComponent<T> to be read as a template.
template <class T> T* AddManager(GameObject* container) {
    return GameObject::Create(Engine::Type::Of<T>().Name(), container)->template AddComponent<T>();
}

void AddSoundServices(GameObject* managers) {
    auto* sounds = AddManager<SoundsManager>(managers);
    sounds->mixer = Engine::Resources::Load<Engine::AudioMixer>("Audio/Mixers/Mixer");
    // If the mixer doesn't load, the master group is not touched. If it loads without a matching
    // group the field becomes null, and among several matches the first is taken.
    if (sounds->mixer) {
        auto master = sounds->mixer->FindMatchingGroups("Master");
        sounds->masterMixerGroup = master.empty() ? nullptr : master.front();
    }
    AddManager<Common::Audio::ClipsManager>(managers);
    // Two different classes are called MixersManager, so the namespace decides which one is added
    // here and on the next line.
    AddManager<Common::Audio::MixersManager>(managers);
    AddManager<Gameplay::Audio::MixersManager>(managers);
}

} // namespace

// The scene parameter is not used: the objects are made through GameObject's static functions,
// without passing the scene on.
void BuildMainScene(Engine::Scene&) {
    // Numbers and texts are read with invariant rules before any service parses anything.
    GameObject::CreateWith<CultureManager>("CultureManager");
    GameObject::CreateWith<RoutineProvider>("RoutineProvider");
    GameObject::CreateWith<Utils::SceneActivator>("SceneActivator");

    GameObject* managers = GameObject::CreateWith<AutoManagersContainer>("Managers");
    // CreateWith gives back the object and not the component, unlike AddManager, so the component
    // has to be fetched before its field can be set.
    managers->GetComponent<AutoManagersContainer>()->gamename = GameName;

    // The default head of the tree, in the order the declared dependencies need.
    AddManager<ConnectionInfoManager>(managers)->gameName = GameName;
    AddManager<StatsManager>(managers);
    AddManager<TranslationsManager>(managers);
    AddManager<LocalNotificationsManager>(managers);
    AddManager<RetentionNotificationsManager>(managers);
    AddManager<FeedbackManager>(managers);
    AddManager<CrosspromoManager>(managers);
    AddManager<TotalPlaytimeManager>(managers);
    AddCanvasManager(managers);
    AddManager<TapjoyManager>(managers);
    // Kept in a variable because the screens are attached to it at the end, once the remaining
    // services have been added.
    auto* stateMachine = AddManager<StateMachineManager>(managers);

    // The game's own services.
    AddManager<WebRequestManager>(managers);
    AddManager<Gameplay::ModelManager>(managers);
    AddManager<DataAssetsManager>(managers);
    AddManager<IronSourceManager>(managers);
    AddInterfaceServices(managers);
    AddSoundServices(managers);

    AddScreens(*stateMachine);
}

} // namespace App
