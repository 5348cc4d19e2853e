#pragma once

#include "engine/net/WebRequest.h"

#include <memory>
#include <string>

namespace Common::Managers {

// The base of the one-shot requests to the cross-promotion server, JSON-RPC posted to homeURL.
// A controller makes one per request, owned by a shared pointer, and starts it on itself; its
// running flag is set from the start of its routine to the end.
class CrosspromoConnection : public std::enable_shared_from_this<CrosspromoConnection> {
public:
    CrosspromoConnection(std::string gamename, std::string homeURL, std::string playerId);
    virtual ~CrosspromoConnection() = default;

    std::string gamename;
    std::string homeURL;
    std::string playerId;

    bool running() const { return running_; }

    // The single-icon family's request of `method`: {"method", "id": "foo", "params": {"app",
    // "platform": "android", "playerId", "allowGif": true, "withDuration": true}}.
    Engine::WebRequestPtr CreateCrosspromoRequest(const std::string& method) const;

protected:
    // The text posted as UTF-8 JSON to homeURL, logged first as "Crosspromo request: " + text.
    Engine::WebRequestPtr PostText(const std::string& text) const;

    bool running_ = false;
};

} // namespace Common::Managers
