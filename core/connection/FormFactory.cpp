/*
 * Fills request forms with the values that identify the game and the player. CreateBasicWWWForm is
 * SignForm applied to an empty form, so both routes give the same fields in the same order.
 */
#include "core/connection/FormFactory.h"

#include "core/connection/ConnectionInfoManager.h"
#include "core/connection/PlayerId.h"
#include "core/managers/Manager.h"
#include "utilities/extensions/VersionDependend.h"

Engine::WWWForm FormFactory::CreateBasicWWWForm() {
    Engine::WWWForm form;
    SignForm(form);
    return form;
}

void FormFactory::SignForm(Engine::WWWForm& form) {
    using Common::Managers::ConnectionInfoManager;
    // Looked up on each call, so a form built before the service exists doesn't fix an empty game
    // name for later ones.
    auto* connection = Common::Managers::Manager::Get<ConnectionInfoManager>();
    form.AddField("playerId", Common::Utils::PlayerId::GetId());
    form.AddField("platform", GetPlatform());
    // Without a connection service (no managers tree yet) the game name is sent empty.
    form.AddField("gamename", connection ? connection->gameName : std::string());
    form.AddField("package_id", Common::Utils::VersionDependend::applicationBundleIdentifier());
}

std::string FormFactory::GetPlatform() {
    return "android";
}
