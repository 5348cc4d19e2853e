/*
 * Copies the nickname into the text once at start; without a text or a player info manager it
 * changes nothing, and later renames aren't followed.
 */
#include "gameplay/match/hud/PlayerNicknameDisplay.h"

#include "core/managers/Manager.h"
#include "economy/playerinfo/PlayerInfoManager.h"
#include "engine/ui/Text.h"

namespace Gameplay {

void PlayerNicknameDisplay::Start() {
    if (!_PlayerInfoManager) {
        _PlayerInfoManager = Common::Managers::Manager::Get<PlayerInfoManager>();
    }
    if (Engine::Text* text = NicknameText.Get(); text && _PlayerInfoManager) {
        text->text = _PlayerInfoManager->PlayerNickname();
    }
}

} // namespace Gameplay
