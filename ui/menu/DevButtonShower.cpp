/*
 * Decides whether the button's object is active, from developer mode and a marker in the player's
 * nickname. Awake sets the first state and registers for a later activation of the mode, which
 * goes through Show and checks the nickname again.
 */
#include "ui/menu/DevButtonShower.h"

#include "core/managers/Manager.h"
#include "devtools/developermode/DeveloperModeBehaviour.h"
#include "economy/playerinfo/PlayerInfoManager.h"
#include "engine/object/GameObject.h"

#include <algorithm>
#include <cctype>

namespace MainMenu {

// Without a player manager the answer is no. Only the nickname is upper-cased, so the marker has
// to be written in upper case to match.
bool DevButtonShower::NicknameHasMarker() {
    auto* players = Common::Managers::Manager::Get<PlayerInfoManager>();
    if (!players) {
        return false;
    }
    std::string nickname = players->PlayerNickname();
    std::transform(nickname.begin(), nickname.end(), nickname.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return nickname.find(DeveloperMarker) != std::string::npos;
}

void DevButtonShower::Show() {
    if (NicknameHasMarker()) {
        gameObject()->SetActive(true);
    }
}

void DevButtonShower::Awake() {
    using Common::Behaviours::DeveloperModeBehaviour;
    DeveloperModeBehaviour* developer = DeveloperModeBehaviour::get();
    gameObject()->SetActive(developer->isDeveloper() && NicknameHasMarker());
    // The callback outlives the button when the menu's view is rebuilt: it then does nothing.
    Engine::Ref<DevButtonShower> self(this);
    developer->AddOnActivatedCallback(DeveloperModeBehaviour::OnDeveloperModeActivated::FromLambda([self] {
        if (DevButtonShower* shower = self.Get()) {
            shower->Show();
        }
    }));
}

} // namespace MainMenu
