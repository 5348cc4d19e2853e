#include "tests/support/TempFolder.h"
#include "tests/tools/gameserver/support/RawHttp.h"
#include "tools/gameserver/GameServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

// The server's connections under clients that send slowly, nothing at all, many connections or
// several requests at once. Its deadlines run on a clock the test moves.
namespace {

using GameServerTesting::RawConnection;
using GameServerTesting::StatusOf;

const std::string getTime = "GET /Time/GetTime HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

class ConnectionsTest : public ::testing::Test {
protected:
    ConnectionsTest() {
        Tools::GameServer::ServerOptions options;
        options.port = 0;
        options.dataFile = folder.path() / "gameserver.sqlite";
        options.workers = 2;
        options.connectionsPerAddress = 4;
        options.clock = [] { return int64_t{1'800'000'000}; };
        options.connectionClock = [this] { return now.load(); };
        options.log = [](const std::string&) {};
        server = std::make_unique<Tools::GameServer::GameServer>(options);
        port = server->Start();
    }
    void AdvanceConnectionClock(int64_t ms) {
        now += ms;
        server->RecheckDeadlines();
    }
    // "127.0.0.<n>": another client address on loopback.
    static std::string Address(int n) { return "127.0.0." + std::to_string(n); }

    Testing::TempFolder folder;
    std::atomic<int64_t> now{1'000'000};
    std::unique_ptr<Tools::GameServer::GameServer> server;
    int port = 0;
};

TEST_F(ConnectionsTest, ClientsThatSendSlowlyOrNothingHoldNoWorkerAndAreClosedAtTheirDeadlines) {
    // Eight silent connections and eight that stopped in the middle of their head, against two
    // workers: each used to hold a worker for as long as it went on sending.
    std::vector<std::unique_ptr<RawConnection>> silent;
    std::vector<std::unique_ptr<RawConnection>> dripping;
    for (int i = 0; i < 8; ++i) {
        silent.push_back(std::make_unique<RawConnection>(port, Address(10 + i)));
        dripping.push_back(std::make_unique<RawConnection>(port, Address(20 + i)));
        ASSERT_TRUE(dripping.back()->Send("GET /Time/GetTime HTTP/1.1\r\nHost: 12"));
    }
    for (int i = 0; i < 3; ++i) {
        RawConnection client(port);
        ASSERT_TRUE(client.Send(getTime));
        EXPECT_EQ(StatusOf(client.NextReply()), 200);
    }
    // A request must arrive whole within 10 s of its first byte, whatever it sends meanwhile.
    AdvanceConnectionClock(6'000);
    for (auto& client : dripping) {
        ASSERT_TRUE(client->Send("7.0"));
    }
    RawConnection late(port, Address(40));
    ASSERT_TRUE(late.Send("GET /Time/GetTime HTTP/1.1\r\n"));
    AdvanceConnectionClock(4'001);
    for (auto& client : dripping) {
        EXPECT_EQ(StatusOf(client->NextReply()), 408);
        EXPECT_TRUE(client->Closed());
    }
    // Connections that never sent a byte are closed after the keep-alive time, unanswered.
    for (auto& client : silent) {
        EXPECT_TRUE(client->Closed());
        EXPECT_TRUE(client->NextReply().empty());
    }
    // The late one has its own 10 s.
    ASSERT_TRUE(late.Send("Host: x\r\n\r\n"));
    EXPECT_EQ(StatusOf(late.NextReply()), 200);
    EXPECT_EQ(server->connectionFigures().timedOut, 8u);
}

TEST_F(ConnectionsTest, AnAddressHoldsABoundedNumberOfConnections) {
    std::vector<std::unique_ptr<RawConnection>> held;
    for (int i = 0; i < 4; ++i) {
        held.push_back(std::make_unique<RawConnection>(port, Address(2)));
        ASSERT_TRUE(held.back()->Send(getTime));
        ASSERT_EQ(StatusOf(held.back()->NextReply()), 200); // admitted and kept alive
    }
    RawConnection fifth(port, Address(2));
    std::string refused = fifth.NextReply();
    EXPECT_EQ(StatusOf(refused), 503) << refused;
    EXPECT_TRUE(fifth.Closed());
    // Another address is served meanwhile.
    RawConnection other(port, Address(3));
    ASSERT_TRUE(other.Send(getTime));
    EXPECT_EQ(StatusOf(other.NextReply()), 200);
    EXPECT_EQ(server->connectionFigures().refused, 1u);
}

TEST_F(ConnectionsTest, PipelinedRequestsAreEachAnsweredInTheirOrder) {
    RawConnection client(port);
    const std::string form = "playerId=a&gamename=g&score=7";
    ASSERT_TRUE(client.Send(getTime +
                            "POST /GlobalRanking/AddScore HTTP/1.1\r\nHost: x\r\n"
                            "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                            std::to_string(form.size()) + "\r\n\r\n" + form +
                            "GET /GlobalRanking/GetScore?playerId=a&gamename=g HTTP/1.1\r\nHost: x\r\n"
                            "Connection: close\r\n\r\n"));
    std::string time = client.NextReply();
    EXPECT_EQ(StatusOf(time), 200);
    EXPECT_TRUE(time.ends_with("\r\n\r\n1800000000")) << time;
    std::string added = client.NextReply();
    EXPECT_TRUE(added.ends_with("\r\n\r\nOK")) << added;
    std::string standing = client.NextReply();
    EXPECT_NE(standing.find("\"score\":7"), std::string::npos) << standing;
    EXPECT_TRUE(client.Closed());
}

} // namespace
