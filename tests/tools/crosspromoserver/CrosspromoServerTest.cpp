/*
 * Tests the cross-promotion server from the outside, through real HTTP requests, and its
 * command-line parser directly. For each HTTP test the fixture starts a new server on a port of
 * its own and points a client at it, so counts and log lines start out empty. The tests then
 * compare the replies with the files on disk, the server's own counters and the expected refusals.
 */
#include "tools/crosspromoserver/CommandLine.h"
#include "tools/crosspromoserver/CrosspromoServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

// The server over HTTP on loopback with the sample campaigns: the JSON-RPC requests, the pictures
// they name and the bounds of every request.
namespace CrosspromoServerTests {

using Tools::Crosspromo::CrosspromoServer;
using Json = nlohmann::json;

class CrosspromoServerTest : public ::testing::Test {
protected:
    static Tools::Crosspromo::ServerOptions Options(std::vector<std::string>* log) {
        Tools::Crosspromo::ServerOptions options;
        options.port = 0;
        options.log = [log](const std::string& line) {
            // The mutex is static, so all copies of this callback share it; it keeps server
            // threads from appending to the vector at the same time.
            static std::mutex mutex;
            std::lock_guard lock(mutex);
            log->push_back(line);
        };
        return options;
    }
    httplib::Result Rpc(const std::string& body) { return client.Post("/jsonrpc", body, "application/json"); }

    // The order of these members matters: the server holds a pointer to the log, Start needs the
    // server, and the client needs the port that Start answers. Destruction runs the other way, so
    // the log outlives the server.
    std::vector<std::string> log;
    CrosspromoServer server{Options(&log)};
    int port = server.Start();
    httplib::Client client{"127.0.0.1", port};
};

TEST_F(CrosspromoServerTest, ABatchNamesPicturesTheServerServes) {
    auto reply = Rpc(R"({"method":"viewBatch","id":"foo","params":{"app":"crystalarena","platform":"android",
        "playerId":"p","n":3,"preloading":true,"neededTags":[],"withDuration":true,"allowGif":true}})");
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->status, 200);
    Json campaigns = Json::parse(reply->body)["result"];
    ASSERT_EQ(campaigns.size(), 3u);
    bool animated = false;
    for (const Json& campaign : campaigns) {
        const std::string address = campaign["imageUrl"];
        // Finding the base at position 0 means that the address starts with it.
        ASSERT_EQ(address.rfind(server.publicUrl() + "pictures/", 0), 0u) << address;
        auto picture = client.Get("/" + address.substr(server.publicUrl().size()));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->status, 200);
        const std::string file = address.substr(address.rfind('/') + 1);
        std::ifstream in(Tools::Crosspromo::ServerOptions::DefaultCampaignsFolder() / "pictures" / file, std::ios::binary);
        // The served bytes must equal the file's, hence the binary mode.
        EXPECT_EQ(picture->body, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
        if (address.ends_with(".gif")) {
            animated = true;
            EXPECT_EQ(picture->get_header_value("Content-Type"), "image/gif");
        }
    }
    // Without this, the content type check above could pass by never meeting a GIF.
    EXPECT_TRUE(animated);
}

TEST_F(CrosspromoServerTest, ShowsAndClicksAreReadBackAsCounts) {
    Rpc(R"({"method":"show","id":"foo","params":{"app":"a","platform":"android","playerId":"p","bannerId":1002}})");
    Rpc(R"({"method":"click","id":"foo","params":{"app":"a","platform":"android","playerId":"p","bannerId":1002}})");
    auto counts = client.Get("/counts");
    ASSERT_TRUE(counts);
    // JSON object keys are text, so the banner is "1002" here but the number 1002 in the server's
    // own counts. Comparing parsed values ignores spacing and key order.
    EXPECT_EQ(Json::parse(counts->body), Json::parse(R"({"shows": {"1002": 1}, "clicks": {"1002": 1}})"));
    EXPECT_EQ(server.Counts().shows.at(1002), 1);
}

TEST_F(CrosspromoServerTest, RequestsBeyondTheirBoundsAreRefused) {
    // One byte over the limit.
    auto large = Rpc(std::string(CrosspromoServer::maxBodyBytes + 1, ' '));
    ASSERT_TRUE(large);
    EXPECT_EQ(large->status, 400);
    EXPECT_EQ(large->body, "request body too large");
    // %2F is an encoded slash, so the first target decodes to a path that climbs out of the
    // pictures folder. The others name something that is not a picture, a missing picture and a
    // file outside the pictures path.
    for (const char* target : {"/pictures/..%2Fcampaigns.json", "/pictures/campaigns.json", "/pictures/none.png",
                               "/campaigns.json"}) {
        auto picture = client.Get(target);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->status, 404) << target;
    }
    auto wrong = Rpc("not json");
    ASSERT_TRUE(wrong);
    // JSON-RPC's code for a parse error.
    EXPECT_EQ(Json::parse(wrong->body)["error"]["code"], -32700);
    EXPECT_FALSE(log.empty());
}

TEST(CrosspromoServerCommandLineTest, OptionsAndTheirFaults) {
    using Tools::Crosspromo::CommandLine;
    CommandLine line;
    // Parse fills in the line and answers something that tests false on success, or the message on
    // a fault.
    EXPECT_FALSE(CommandLine::Parse({"--port", "0", "--campaigns", "/tmp/c", "--public-url", "http://h/"}, line));
    EXPECT_EQ(line.options.port, 0);
    EXPECT_EQ(line.options.campaignsFolder, "/tmp/c");
    EXPECT_EQ(line.options.publicUrl, "http://h/");
    CommandLine bad;
    // Ports end at 65535.
    EXPECT_EQ(CommandLine::Parse({"--port", "70000"}, bad), "bad value for --port: 70000");
    EXPECT_EQ(CommandLine::Parse({"--port"}, bad), "--port needs a value");
    EXPECT_EQ(CommandLine::Parse({"--what", "x"}, bad), "unknown option --what");
}

} // namespace CrosspromoServerTests
