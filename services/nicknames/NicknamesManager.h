#pragma once

#include "core/managers/Manager.h"

#include <functional>
#include <string>
#include <vector>

namespace Common::Managers {

// Keeps the player's nickname on the game server ("Nickname" controller) and looks up other
// players' nicknames for the leaderboards. Every request carries the game name and the player id
// and is tried up to five times; when every attempt fails the caller's action is never called.
class NicknamesManager : public Manager {
public:
    using OnReply = std::function<void(const std::string& reply)>;

    static constexpr const char* controller = "Nickname";

    // Posts the nickname as it is (callers upper-case it for display only).
    void SetNickname(const std::string& newValue);
    // The stored nickname, a JSON string ("null" when the server holds none), goes to the action.
    void GetNickname(OnReply onDownloaded);
    // The nicknames of the players, a JSON object from id to nickname, go to the action; the ids
    // are sent as a compact JSON array of strings.
    void GetNicknames(const std::vector<std::string>& playerIds, OnReply onDownloaded);

protected:
    void Init() override {}
};

} // namespace Common::Managers
