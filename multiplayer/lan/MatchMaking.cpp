/*
 * Asks a rendezvous server over TCP which role to take, then trades scores with one peer as text
 * datagrams over UDP. A host opens its receiving socket, registers its address and learns its peer
 * from the first datagram; a client is given the host's address and writes first. The sending
 * socket and the peer's address are shared with the socket threads, so they live in ClientWrapper
 * under its mutex, while received scores are handed to the main thread through the dispatcher.
 * Update announces the pairing once and then resends the own score at intervals. Each search
 * begins by closing the sockets of the one before.
 */
#include "multiplayer/lan/MatchMaking.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/values/EventPropagator.h"
#include "core/events/values/FloatValue.h"
#include "engine/log/Log.h"
#include "engine/log/LogText.h"
#include "engine/net/sockets/TcpExchange.h"
#include "engine/net/sockets/UdpSocket.h"
#include "engine/runtime/MainThreadDispatcher.h"
#include "engine/time/Time.h"

#include <charconv>
#include <cmath>
#include <mutex>
#include <stdexcept>

namespace Multi {

using Engine::Log;

namespace {

using ScoreListener = ValuePrimitive<float>::ChangeCallback;

// A score as the other device writes it: a whole decimal number in the invariant form, finite.
std::optional<float> ParseScore(const std::string& text) {
    float value = 0;
    auto [end, rc] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses leftovers: "12.5" gives 12.5, but "12.5x" gives nothing. "inf" does
    // parse, so isfinite has to refuse it.
    if (rc != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string ScoreText(float score) {
    char buffer[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float,
    // whatever the locale, so ParseScore on the other device gets the exact value. 1.5 becomes
    // "1.5".
    auto [end, rc] = std::to_chars(buffer, buffer + sizeof buffer, score);
    return rc == std::errc() ? std::string(buffer, end) : "0";
}

} // namespace

// Every access to the fields below is made with the mutex held.
struct MatchMaking::ClientWrapper {
    std::mutex mutex;
    std::shared_ptr<Engine::UdpSocket> client; // sends to the other device; none until known
    std::optional<std::string> opponent;        // the only address heard from
    // True while CloseSockets runs; Received then returns early and opens no new sending socket.
    bool closing = false;
};

MatchMaking::MatchMaking() : client_(std::make_shared<ClientWrapper>()) {}

MatchMaking::~MatchMaking() {
    // The socket threads call back into this object, so they must end before its members do. After
    // OnDestroy this second call finds nothing left to close.
    CloseSockets();
}

void MatchMaking::OnEnable() {
    if (MyScore) {
        // With this listener a change of the score is sent at once, in addition to the periodic
        // sends of Update.
        auto listener = ScoreListener::Bind(this, &MatchMaking::MyScoreChanged);
        UEM::UniversalEventsMagistral::Instance().RegisterForEvent<float>(listener, *MyScore);
    }
    CheckIfThereIsHost();
}

void MatchMaking::OnDisable() {
    if (MyScore) {
        // The listener is not stored, so an equal one is built from the same object and method to
        // remove it. The sockets stay open while the component is disabled.
        auto listener = ScoreListener::Bind(this, &MatchMaking::MyScoreChanged);
        UEM::UniversalEventsMagistral::Instance().UnregisterForEvent<float>(listener, *MyScore);
    }
}

void MatchMaking::OnDestroy() {
    CloseSockets();
}

void MatchMaking::StartClickedEvent(const UEM::EventObjectPtr&) {
    CheckIfThereIsHost();
}

void MatchMaking::CheckIfThereIsHost() {
    Log::Error("CheckIfThereIsHost");
    // Drops the former peer and frees the receiving port, so that CreateServer can bind it again.
    CloseSockets();
    // Set before a socket is opened, because Received uses it on a socket thread.
    dispatcher_ = &Engine::MainThreadDispatcher::Get();
    std::string error;
    auto answer = Engine::TcpExchange::ReadOnce(MatchMakingServerIp, static_cast<std::uint16_t>(MatchMakingServerIpPortRecive),
                                                256, RendezvousTimeoutSeconds, error);
    if (!answer) {
        Log::Error("LAN matchmaking: the rendezvous server did not answer: " + Engine::OutsideText(error));
        return;
    }
    Log::Error("Received: " + Engine::OutsideText(*answer));
    // "-" makes this device the host, and an IPv4 address is the host to join. Any other answer
    // leaves the device unpaired until the search is run again.
    if (*answer == EMPTY) {
        BecomeHost();
    } else if (Engine::IsIpv4Address(*answer)) {
        BecomeClient(*answer);
    } else {
        Log::Warning("LAN matchmaking: the rendezvous server's answer is neither \"-\" nor an IPv4 address");
    }
}

std::string MatchMaking::GetLocalIPAddress() const {
    if (!LocalIpAddress.empty()) {
        return LocalIpAddress;
    }
    if (auto address = Engine::LocalIpv4Address()) {
        return *address;
    }
    // BecomeHost and BecomeClient let this exception pass to whoever started the search. They ask
    // for the address before they open a socket, so none is left open.
    throw std::runtime_error("No network adapters with an IPv4 address in the system!");
}

void MatchMaking::BecomeHost() {
    Log::Error("BecomeHost");
    host_ = true;
    std::string local = GetLocalIPAddress();
    // The receiving socket is opened before the address is registered, so that a client sent here
    // by the server finds it already listening.
    CreateServer(local);
    std::string error;
    if (!Engine::TcpExchange::Write(MatchMakingServerIp, static_cast<std::uint16_t>(MatchMakingServerIpPortSend), local,
                                    RendezvousTimeoutSeconds, error)) {
        Log::Error("LAN matchmaking: could not register as host: " + Engine::OutsideText(error));
        return;
    }
    Log::Error("Sent: " + local);
}

void MatchMaking::BecomeClient(const std::string& hostAddress) {
    Log::Error("BecomeClient");
    host_ = false;
    CreateServer(GetLocalIPAddress());
    std::string error;
    std::shared_ptr<Engine::UdpSocket> socket =
        Engine::UdpSocket::Connect({hostAddress, static_cast<std::uint16_t>(HostPort)}, localAddress_, error);
    if (!socket) {
        Log::Error("LAN matchmaking: cannot reach the host: " + error);
        return;
    }
    socket->StartReceiving([this](const Engine::Ipv4Endpoint& sender, std::span<const std::uint8_t> bytes) {
        Received(sender, {bytes.begin(), bytes.end()});
    });
    {
        // Once this is set, Received ignores datagrams from other addresses.
        std::lock_guard lock(client_->mutex);
        client_->opponent = hostAddress;
        client_->client = socket;
    }
    // The host knows no peer until a datagram arrives. This greeting gives it the address to
    // answer, and it is not taken as a score.
    Send(*socket, "Hello");
}

void MatchMaking::CreateServer(const std::string& address) {
    localAddress_ = address; // the sending socket speaks from it too, so the other side knows it
    std::string error;
    server_ = Engine::UdpSocket::Bind({address, static_cast<std::uint16_t>(HostPort)}, true, error);
    // Without the receiving socket HasBothSockets stays false, so Update neither announces an
    // opponent nor sends scores.
    if (!server_) {
        Log::Error("LAN matchmaking: cannot open the receiving socket: " + error);
        return;
    }
    server_->StartReceiving([this](const Engine::Ipv4Endpoint& sender, std::span<const std::uint8_t> bytes) {
        Received(sender, {bytes.begin(), bytes.end()});
    });
}

// Handles the datagrams of both the receiving and the sending socket. The peer is checked and, on
// a host, chosen under the lock; the text is read only after that.
void MatchMaking::Received(const Engine::Ipv4Endpoint& sender, const std::string& text) {
    Log::Error("RECV: " + sender.ToString() + ": " + std::to_string(text.size()) + ", " + Engine::OutsideText(text));
    std::shared_ptr<Engine::UdpSocket> opened;
    {
        std::lock_guard lock(client_->mutex);
        if (client_->closing) {
            return;
        }
        // Only the address is compared, not the sender's port.
        if (client_->opponent && *client_->opponent != sender.address) {
            Log::Warning("LAN matchmaking: ignored a datagram from " + sender.address + ", not the opponent");
            return;
        }
        if (!client_->client) {
            // The host hears its first client: answer it, and only it.
            std::string error;
            opened = Engine::UdpSocket::Connect({sender.address, static_cast<std::uint16_t>(HostPort)}, localAddress_,
                                                error);
            if (!opened) {
                Log::Error("LAN matchmaking: cannot answer " + sender.address + ": " + error);
            }
            // The address is kept even when the socket could not be opened: the next datagram from
            // the same device tries again, and other devices stay shut out.
            client_->opponent = sender.address;
            client_->client = opened;
        }
    }
    // Started after the lock is released, since the callback takes the same mutex.
    if (opened) {
        opened->StartReceiving([this](const Engine::Ipv4Endpoint& from, std::span<const std::uint8_t> bytes) {
            Received(from, {bytes.begin(), bytes.end()});
        });
    }
    if (auto score = ParseScore(text)) {
        // The lambda copies the number and the shared pointer instead of capturing this, so it
        // stays valid if the component is gone before the main thread runs it.
        dispatcher_->Enqueue([value = *score, rival = RivalScore] {
            if (rival) {
                rival->SetValue(value);
            }
        });
    } else if (text != "Hello") {
        Log::Warning("LAN matchmaking: ignored a datagram that is not a score: " + Engine::OutsideText(text));
    }
}

void MatchMaking::Send(Engine::UdpSocket& socket, const std::string& text) {
    std::string error;
    long sent = socket.Send({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, error);
    if (sent < 0) {
        Log::Warning("LAN matchmaking: " + error);
        return;
    }
    Log::Error("SEND: " + std::to_string(sent) + ", " + text);
}

void MatchMaking::SendScore(float score) {
    std::shared_ptr<Engine::UdpSocket> socket;
    {
        std::lock_guard lock(client_->mutex);
        // The copied pointer keeps the socket alive during the send even if CloseSockets drops it
        // meanwhile, and the lock is not held while sending. Before a peer is known nothing is
        // sent.
        socket = client_->client;
    }
    if (socket) {
        Send(*socket, ScoreText(score));
    }
}

void MatchMaking::MyScoreChanged(float, ValuePrimitive<float>& value) {
    SendScore(value.Value());
}

bool MatchMaking::HasBothSockets() const {
    std::lock_guard lock(client_->mutex);
    return server_ && client_->client;
}

void MatchMaking::Update() {
    if (!HasBothSockets()) {
        return;
    }
    if (FoundOpponentEvent) {
        // Moved out before it is raised, so the member is already empty if a handler leads back
        // here, and the opponent is announced once.
        auto found = std::move(FoundOpponentEvent);
        FoundOpponentEvent.reset();
        found->RaiseEvent();
    } else if (_Timer <= 0) {
        SendScore(MyScore ? MyScore->Value() : 0);
        // Reset to 0.5 rather than increased by it, so the interval is 0.5 s plus whatever the
        // last frame overshot. The timer runs only while both sockets exist.
        _Timer = _TimerTime;
    }
    _Timer -= Engine::Time::deltaTime();
}

void MatchMaking::CloseSockets() {
    // The receiving socket first: once its thread has stopped, no new sending socket can appear.
    {
        std::lock_guard lock(client_->mutex);
        client_->closing = true;
    }
    server_.reset();
    std::shared_ptr<Engine::UdpSocket> client;
    {
        std::lock_guard lock(client_->mutex);
        // The pointer is taken out under the lock but released after it: a receiver waiting for
        // the mutex could not finish while its thread is being joined.
        client = std::move(client_->client);
        client_->client.reset();
        client_->opponent.reset();
    }
    client.reset(); // joins its thread, outside the lock its receiver takes
    std::lock_guard lock(client_->mutex);
    // The wrapper is reused by the next search, which must be able to accept datagrams again.
    client_->closing = false;
}

} // namespace Multi
