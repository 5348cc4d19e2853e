#include "devtools/testtools/Client.h"

#include "engine/log/Log.h"
#include "engine/net/sockets/Ipv4Endpoint.h"
#include "engine/object/GameObject.h"
#include "tests/support/LoopbackPort.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

// The LAN rendezvous server's test client: it logs the server's answer and writes this device's
// address back on the same connection only when no host is waiting ("-").
namespace LanTestClientTests {

// A loopback server for one connection: it sends `answer`, then keeps what the client writes
// until the client closes.
class OneConnectionServer {
public:
    explicit OneConnectionServer(std::string answer) {
        listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 1);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this, answer = std::move(answer)] { Serve(answer); });
    }
    ~OneConnectionServer() {
        if (thread_.joinable()) {
            thread_.join();
        }
        close(listener_);
    }
    std::uint16_t port() const { return port_; }
    // What the client wrote, once it has closed.
    const std::string& Received() {
        thread_.join();
        return received_;
    }

private:
    void Serve(const std::string& answer) {
        pollfd waiting{listener_, POLLIN, 0};
        if (poll(&waiting, 1, 10000) <= 0) {
            return;
        }
        int connection = accept(listener_, nullptr, nullptr);
        send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        char buffer[256];
        pollfd reading{connection, POLLIN, 0};
        while (poll(&reading, 1, 10000) > 0) {
            ssize_t got = recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0) {
                break;
            }
            received_.append(buffer, static_cast<size_t>(got));
        }
        close(connection);
    }

    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::thread thread_;
    std::string received_;
};

// The last line of every exchange, as the log keeps it (a message's later lines indented by two).
const std::string PressEnter = "\n   Press Enter to continue...";

Client* StartClient(const std::string& ip, std::uint16_t port) {
    Client* client = Engine::GameObject::Create("Client")->AddComponent<Client>();
    client->ip = ip;
    client->port = port;
    return client; // it connects when it starts, in the next frame
}

TEST(LanTestClientTest, NoHostWaitingIsAnsweredWithThisDevicesAddressOnTheSameConnection) {
    Testing::TestRuntime test;
    Testing::LogCapture log;
    OneConnectionServer server(Client::EMPTY);
    StartClient("127.0.0.1", server.port());
    test.Frame();
    const std::string& written = server.Received();
    std::optional<std::string> address = Engine::LocalIpv4Address();
    if (address) {
        EXPECT_EQ(written, *address);
        EXPECT_EQ(log.Texts(Engine::LogLevel::Error),
                  (std::vector<std::string>{"Received: -", "Sent: Hello", PressEnter}));
    } else {
        EXPECT_EQ(written, "");
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "SocketException: this device has no IPv4 address"));
    }
}

TEST(LanTestClientTest, AWaitingHostsAddressIsOnlyLogged) {
    Testing::TestRuntime test;
    Testing::LogCapture log;
    OneConnectionServer server("192.168.1.20\xe9");
    StartClient("127.0.0.1", server.port());
    test.Frame();
    EXPECT_EQ(server.Received(), "");
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error),
              (std::vector<std::string>{"Received: 192.168.1.20?", PressEnter}));
}

TEST(LanTestClientTest, AMissingAddressOrAnUnreachableServerIsLoggedAsItsError) {
    Testing::TestRuntime test;
    const std::uint16_t closedPort = Testing::ClosedLoopbackPort();
    Testing::LogCapture log;
    StartClient("", 13000);
    StartClient("127.0.0.1", closedPort);
    test.Frame();
    std::vector<std::string> lines = log.Texts(Engine::LogLevel::Error);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "ArgumentNullException: the server address is empty");
    EXPECT_EQ(lines[1], PressEnter);
    EXPECT_EQ(lines[2].rfind("SocketException: 127.0.0.1:", 0), 0u) << lines[2];
    EXPECT_EQ(lines[3], PressEnter);
}

} // namespace LanTestClientTests
