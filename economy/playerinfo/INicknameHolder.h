#pragma once

#include <string>

// The nicknames of the coming match as the match coordinator keeps them. The coordinator is a
// service above the economy; it implements this, and the player-info service finds it with
// Manager::Get<INicknameHolder>().
class INicknameHolder {
public:
    virtual ~INicknameHolder() = default;

    virtual std::string PlayerNickname() const = 0;
    // Stores the local nickname and passes it on to the other side and the nickname service.
    virtual void SetPlayerNickname(const std::string& nickname) = 0;
    virtual std::string OpponentNickname() const = 0;
};
