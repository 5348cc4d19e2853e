#include "multiplayer/lan/MatchMaking.h"

#include "core/events/values/EventPropagator.h"
#include "core/events/values/FloatValue.h"
#include "engine/net/sockets/UdpSocket.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/MainThreadDispatcher.h"
#include "tests/support/TestRuntime.h"
#include "tools/lanrendezvous/RendezvousServerThread.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Engine::LogLevel;
using Multi::MatchMaking;

// One device of the local network: its own loopback address, score values and found signal.
struct Device {
    Device(const std::string& address, const Tools::Lan::RendezvousServerThread& rendezvous, int hostPort) {
        object = Engine::GameObject::Create("MatchMaking " + address);
        object->SetActive(false);
        matchMaking = object->AddComponent<MatchMaking>();
        matchMaking->MyScore = myScore;
        matchMaking->RivalScore = rivalScore;
        matchMaking->FoundOpponentEvent = found;
        matchMaking->MatchMakingServerIpPortRecive = rendezvous.queryPort();
        matchMaking->MatchMakingServerIpPortSend = rendezvous.registerPort();
        matchMaking->HostPort = hostPort;
        matchMaking->LocalIpAddress = address;
        found->OnEvent.Add(Engine::Callback<void(const UEM::EventObjectPtr&)>::FromLambda(
            [this](const UEM::EventObjectPtr&) { ++foundCount; }));
    }
    ~Device() { Engine::DestroyImmediate(object); }

    Engine::GameObject* object;
    MatchMaking* matchMaking;
    std::shared_ptr<FloatValue> myScore = std::make_shared<FloatValue>();
    std::shared_ptr<FloatValue> rivalScore = std::make_shared<FloatValue>(-1.0f);
    std::shared_ptr<EventPropagator> found = std::make_shared<EventPropagator>("Found");
    int foundCount = 0;
};

// A UDP port free on loopback, for both devices.
int FreePort() {
    std::string error;
    auto probe = Engine::UdpSocket::Bind({"127.0.0.2", 0}, false, error);
    return probe ? probe->localEndpoint().port : 0;
}

class MatchMakingTest : public ::testing::Test {
protected:
    // Steps short frames until `done` holds, waiting for the sockets' threads in between; false
    // after 5 s of wall time.
    bool PumpUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            runtime.Frame(0.001);
            if (done()) {
                return true;
            }
            Engine::MainThreadDispatcher::Get().WaitForTask(0.002);
        }
        return false;
    }

    // The first device hosts, the second joins it; both then hold both sockets.
    void Pair(Device& host, Device& client) {
        host.object->SetActive(true);
        ASSERT_TRUE(host.matchMaking->isHost());
        client.object->SetActive(true);
        ASSERT_FALSE(client.matchMaking->isHost());
        ASSERT_TRUE(PumpUntil([&] { return host.matchMaking->HasBothSockets() && client.matchMaking->HasBothSockets(); }));
    }

    Testing::TestRuntime runtime;
    Tools::Lan::RendezvousServerThread rendezvous;
    int port = FreePort();
};

TEST_F(MatchMakingTest, TheFirstDeviceHostsTheSecondJoinsAndTheyTradeScores) {
    Device ann("127.0.0.2", rendezvous, port);
    Device bob("127.0.0.3", rendezvous, port);
    Pair(ann, bob);
    EXPECT_EQ(ann.rivalScore->Value(), -1.0f) << "the client's \"Hello\" is not a score";

    runtime.Frame(0.001);
    EXPECT_EQ(ann.foundCount, 1);
    EXPECT_EQ(bob.foundCount, 1);

    ann.myScore->SetValue(12.5f);
    bob.myScore->SetValue(3.0f);
    EXPECT_TRUE(PumpUntil([&] { return bob.rivalScore->Value() == 12.5f && ann.rivalScore->Value() == 3.0f; }));

    // Scores also go every half second without a change; the signal stays raised once.
    ann.rivalScore->SetValue(0);
    EXPECT_TRUE(PumpUntil([&] {
        runtime.Frame(0.1);
        return ann.rivalScore->Value() == 3.0f;
    }));
    EXPECT_EQ(ann.foundCount, 1);
    EXPECT_EQ(bob.foundCount, 1);
}

TEST_F(MatchMakingTest, OnlyTheOpponentIsHeardAndOnlyScoresAreTakenFromIt) {
    Testing::LogCapture log;
    {
        Device ann("127.0.0.2", rendezvous, port);
        Device bob("127.0.0.3", rendezvous, port);
        Pair(ann, bob);
        auto send = [&](const std::string& from, const std::string& to, const std::string& text) {
            std::string error;
            auto socket = Engine::UdpSocket::Bind({from, 0}, false, error);
            ASSERT_TRUE(socket) << error;
            std::span bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
            EXPECT_EQ(socket->SendTo({to, static_cast<std::uint16_t>(port)}, bytes, error), long(text.size())) << error;
        };
        send("127.0.0.4", "127.0.0.3", "99");   // a stranger writes to the client
        send("127.0.0.4", "127.0.0.2", "98");   // and to the host
        send("127.0.0.3", "127.0.0.2", "soon"); // from the opponent's address, not a score
        // Scores from the opponents' addresses, after the others on each socket.
        send("127.0.0.3", "127.0.0.2", "5");
        send("127.0.0.2", "127.0.0.3", "6");
        EXPECT_TRUE(PumpUntil([&] { return ann.rivalScore->Value() == 5.0f && bob.rivalScore->Value() == 6.0f; }));
    }
    // Read once the sockets' threads have stopped.
    auto warnings = log.Texts(LogLevel::Warning);
    EXPECT_EQ(std::ranges::count(warnings, "LAN matchmaking: ignored a datagram from 127.0.0.4, not the opponent"), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "LAN matchmaking: ignored a datagram that is not a score: soon"));
}

TEST_F(MatchMakingTest, AnUnreachableRendezvousServerIsReportedAndNothingOpens) {
    Testing::LogCapture log;
    Device ann("127.0.0.2", rendezvous, port);
    ann.matchMaking->MatchMakingServerIpPortRecive = port; // nobody listens for TCP there
    ann.object->SetActive(true);
    runtime.Frames(3);
    EXPECT_FALSE(ann.matchMaking->HasBothSockets());
    EXPECT_EQ(ann.foundCount, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LAN matchmaking: the rendezvous server did not answer"));
}

} // namespace
