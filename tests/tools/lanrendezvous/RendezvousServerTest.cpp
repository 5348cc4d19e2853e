/*
 * Runs a rendezvous server on loopback and plays the devices against it, each question and
 * registration being a TCP exchange of its own. An answer of "-" tells the device to host; any
 * other answer is the address of a host to join.
 */
#include "tools/lanrendezvous/RendezvousServerThread.h"

#include "engine/net/sockets/TcpExchange.h"

#include <gtest/gtest.h>

namespace {

using Engine::TcpExchange;

class RendezvousServerTest : public ::testing::Test {
protected:
    static Tools::Lan::RendezvousOptions Options() {
        auto options = Tools::Lan::RendezvousServerThread::LoopbackOptions();
        options.connectionTimeoutMs = 100;
        return options;
    }

    std::string Ask() {
        std::string error;
        auto answer = TcpExchange::ReadOnce("127.0.0.1", server.queryPort(), 256, 2, error);
        EXPECT_TRUE(answer) << error;
        // A failed read gives empty text, which is neither "-" nor an address, so the caller's
        // comparison fails as well.
        return answer.value_or("");
    }

    void Register(const std::string& address) {
        std::string error;
        EXPECT_TRUE(TcpExchange::Write("127.0.0.1", server.registerPort(), address, 2, error)) << error;
    }

    // Options is static because it runs while the fixture is still being constructed.
    Tools::Lan::RendezvousServerThread server{Options()};
};

TEST_F(RendezvousServerTest, DevicesPairOffAroundTheHostsThatRegister) {
    EXPECT_EQ(Ask(), "-");
    Register("10.0.0.7");
    // Asked before the server has read the registration: the answer waits for it.
    EXPECT_EQ(Ask(), "10.0.0.7");
    EXPECT_EQ(Ask(), "-") << "a host is handed out once; the next device hosts";
    Register("not an address");
    EXPECT_EQ(Ask(), "-") << "once the host told to register is overdue, the next device hosts";
}

} // namespace
