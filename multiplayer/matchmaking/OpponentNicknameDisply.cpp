/*
 * Copies the opponent's nickname into a text once at start; without the text or the manager,
 * nothing is written.
 */
#include "multiplayer/matchmaking/OpponentNicknameDisply.h"

#include "core/managers/Manager.h"
#include "economy/playerinfo/PlayerInfoManager.h"
#include "engine/ui/Text.h"

namespace Multi {

void OpponentNicknameDisply::Start() {
    if (!playerInfo) {
        playerInfo = Common::Managers::Manager::Get<PlayerInfoManager>();
    }
    if (Engine::Text* text = NicknameText.Get(); text && playerInfo) {
        text->text = playerInfo->OpponentNickname();
    }
}

} // namespace Multi
