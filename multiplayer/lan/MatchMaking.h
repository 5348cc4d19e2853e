#pragma once

#include "core/events/EventContext.h"
#include "core/events/values/ValuePrimitive.h"
#include "engine/object/Component.h"

#include <memory>
#include <optional>
#include <string>

class EventPropagator;
class FloatValue;

namespace Engine {
class MainThreadDispatcher;
class UdpSocket;
struct Ipv4Endpoint;
} // namespace Engine

namespace Multi {

// A test component that pairs two devices of one local network without the room service: a
// rendezvous server (tools/lanrendezvous) tells the first device to host and hands its address to
// the next; the two then send each other their scores as text datagrams, the rival's score going
// into RivalScore. It takes no part in the multiplayer bus requests, and nothing in the game makes
// one.
//
// Datagrams arrive on the sockets' own threads; the rival's score is written on the main thread.
// Only the opponent is heard: a client takes datagrams only from the host address the rendezvous
// server gave it, a host only from the first device that wrote to it.
class MatchMaking : public Engine::Component {
public:
    static constexpr int HOST_PORT = 1302;
    static constexpr float _TimerTime = 0.5f; // seconds between periodic score sends
    static constexpr const char* EMPTY = "-";
    static constexpr double RendezvousTimeoutSeconds = 2;

    // Scene data.
    std::shared_ptr<FloatValue> RivalScore;
    std::shared_ptr<FloatValue> MyScore;
    // Raised once when both sockets exist, then forgotten.
    std::shared_ptr<EventPropagator> FoundOpponentEvent;

    // Settings: the rendezvous server (loopback unless the deployment says otherwise) and its two
    // ports, the UDP port of both devices, and this device's own address (empty: the first IPv4
    // address of the machine's host name).
    std::string MatchMakingServerIp = "127.0.0.1";
    int MatchMakingServerIpPortRecive = 1300;
    int MatchMakingServerIpPortSend = 1301;
    int HostPort = HOST_PORT;
    std::string LocalIpAddress;

    MatchMaking();
    ~MatchMaking() override;

    // Asks the rendezvous server again (a signal subscriber's shape; nothing subscribes it).
    void StartClickedEvent(const UEM::EventObjectPtr& argument);
    // Sends the score to the other device once it is known.
    void SendScore(float score);

    // Whether this device hosts, and whether both sockets exist.
    bool isHost() const { return host_; }
    bool HasBothSockets() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct ClientWrapper; // the sending socket and the opponent's address, shared with the socket threads

    void CheckIfThereIsHost();
    std::string GetLocalIPAddress() const;
    void BecomeHost();
    void BecomeClient(const std::string& hostAddress);
    void CreateServer(const std::string& address);
    void CloseSockets();
    void MyScoreChanged(float previous, ValuePrimitive<float>& value);
    // Runs on a socket thread.
    void Received(const Engine::Ipv4Endpoint& sender, const std::string& text);
    static void Send(Engine::UdpSocket& socket, const std::string& text);

    std::unique_ptr<Engine::UdpSocket> server_;
    std::shared_ptr<ClientWrapper> client_;
    Engine::MainThreadDispatcher* dispatcher_ = nullptr;
    std::string localAddress_;
    bool host_ = false;
    float _Timer = _TimerTime;
};

} // namespace Multi
