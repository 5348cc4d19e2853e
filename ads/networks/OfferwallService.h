#pragma once

#include <string>

namespace Common::Managers {

// The events of an offerwall service that its manager reacts to, delivered on the main thread.
class OfferwallListener {
public:
    virtual ~OfferwallListener() = default;
    virtual void OnConnectSuccess() = 0;
    virtual void OnConnectFailure() = 0;
    virtual void OnPlacementRequestFailure(const std::string& placementName, const std::string& error) = 0;
};

// What the offerwall manager uses of an offerwall and ad placement SDK: its configuration keys,
// consent, the connection and named placements whose content is requested in advance. A binding
// delivers the SDK's events to the listener from Update, which its owner calls once per frame on
// the main thread.
class OfferwallService {
public:
    using PlacementHandle = int;

    virtual ~OfferwallService() = default;

    virtual void SetKeys(const std::string& androidKey, const std::string& iosKey) = 0;
    virtual void SetAutoConnect(bool enabled) = 0;
    virtual void SetSubjectToGDPR(bool subject) = 0;
    virtual void SetUserConsent(const std::string& consent) = 0;
    virtual void SetListener(OfferwallListener* listener) = 0;
    virtual void Connect(const std::string& sdkKey) = 0;
    virtual bool IsConnected() const = 0;

    virtual PlacementHandle CreatePlacement(const std::string& placementName) = 0;
    virtual void RequestContent(PlacementHandle placement) = 0;
    // Whether the placement's requested content has arrived and can be shown.
    virtual bool IsContentReady(PlacementHandle placement) const = 0;
    virtual void ShowContent(PlacementHandle placement) = 0;

    virtual void Update() = 0;
};

} // namespace Common::Managers
