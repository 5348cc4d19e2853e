/*
 * Puts the default managers at fixed positions at the head of the container and answers those it
 * added. Two of them are also configured here, but only when this call added them, so a manager
 * already present keeps its own setup.
 */
#include "game/AutoManagersContainer.h"

#include "ads/crosspromo/CrosspromoManager.h"
#include "ads/gating/TotalPlaytimeManager.h"
#include "ads/networks/TapjoyManager.h"
#include "core/connection/ConnectionInfoManager.h"
#include "core/states/CanvasManager.h"
#include "core/states/StateMachineManager.h"
#include "game/scenes/Screens.h"
#include "services/feedback/FeedbackManager.h"
#include "services/notifications/LocalNotificationsManager.h"
#include "services/notifications/RetentionNotificationsManager.h"
#include "services/stats/StatsManager.h"
#include "services/translations/TranslationsManager.h"

namespace Common::Managers {

std::vector<Manager*> AutoManagersContainer::AppendDefaultManagers() {
    std::vector<Manager*> added;
    // A null answer means nothing was added, and the game name is then left alone.
    if (auto* connection = AppendIfNotPresent<ConnectionInfoManager>(added, 0)) {
        connection->gameName = gamename;
    }
    AppendIfNotPresent<StatsManager>(added, 1);
    AppendIfNotPresent<TranslationsManager>(added, 2);
    AppendIfNotPresent<LocalNotificationsManager>(added, 3);
    AppendIfNotPresent<RetentionNotificationsManager>(added, 4);
    AppendIfNotPresent<FeedbackManager>(added, 5);
    AppendIfNotPresent<CrosspromoManager>(added, 6);
    AppendIfNotPresent<TotalPlaytimeManager>(added, 7);
    AppendIfNotPresent<CanvasManager>(added, 8);
    bool offerwallAdded = false;
    if (adConfig == AutoManagerAdConfig::DEFAULT_NETWORKS) {
        offerwallAdded = AppendIfNotPresent<TapjoyManager>(added, 9) != nullptr;
    }
    // The state machine follows directly after the last default: position 10 when the offerwall
    // manager was just added at 9, otherwise 9. An offerwall manager that was already present
    // counts as not added.
    if (auto* stateMachine = AppendIfNotPresent<StateMachineManager>(added, offerwallAdded ? 10 : 9)) {
        Game::AddDeveloperTools(*stateMachine);
    }
    return added;
}

} // namespace Common::Managers
