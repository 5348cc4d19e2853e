#pragma once

#include "engine/resources/Asset.h"

#include <string>

namespace Inbox {

// Acts on the inbox messages that begin with its prefix.
class InboxMessageParser : public Engine::Asset {
public:
    using Engine::Asset::Asset;

    std::string requiredMessagePrefix;

    bool CheckPrefix(const std::string& message) const {
        return message.rfind(requiredMessagePrefix, 0) == 0;
    }
    // When the message is for this parser: whether it could read it (see ReactOnMessage); a
    // message for another parser answers true.
    bool TryParseMessage(const std::string& message) {
        return !CheckPrefix(message) || ReactOnMessage(message);
    }
    // Acts on the message; answers false when the message cannot be read, so that it stays on the
    // server. The base reads every message and does nothing.
    virtual bool ReactOnMessage(const std::string& message) {
        (void)message;
        return true;
    }
};

} // namespace Inbox
