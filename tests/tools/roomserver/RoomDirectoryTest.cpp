#include "tools/roomserver/RoomDirectory.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

// What one client and one address may hold of the room service: the rooms they created that are
// still there, how fast they create them and how long an empty room may wait. Past any of them a
// creation is refused with the protocol's error and counted; everyone else goes on meeting.
namespace {

using namespace Engine::Rooms;
using Tools::Rooms::ClientId;
using Tools::Rooms::DirectoryLimits;
using Tools::Rooms::RoomDirectory;

// The answers each client got: "joined", "created", "full", "invalid" and so on.
class Answers : public Tools::Rooms::Outbox {
public:
    void Send(std::span<const ClientId> recipients, const ServerMessage& message, bool) override {
        std::string text;
        if (const auto* joined = std::get_if<RoomJoined>(&message)) {
            text = joined->created ? "created" : "joined";
        } else if (const auto* failed = std::get_if<CreateFailed>(&message)) {
            text = failed->error == RoomError::ServerFull ? "full" : "invalid";
        } else if (std::holds_alternative<LeftRoom>(message)) {
            text = "left";
        } else {
            return;
        }
        for (ClientId client : recipients) {
            last[client] = text;
        }
    }
    std::map<ClientId, std::string> last;
};

class RoomDirectoryTest : public ::testing::Test {
protected:
    RoomDirectory& Directory(DirectoryLimits limits = {}) {
        directory = std::make_unique<RoomDirectory>(answers, limits, [this] { return now; });
        return *directory;
    }
    // Creates a room that no random join looks for, with an empty-room time-to-live, and leaves it.
    std::string CreateAndLeave(ClientId client, std::uint32_t emptyTtlMs) {
        CreateRoom request;
        request.emptyRoomTtlMs = emptyTtlMs;
        request.properties = {{"nobody-searches", static_cast<std::int32_t>(client)}};
        directory->Create(client, request);
        const std::string answer = answers.last[client];
        if (answer == "created") {
            directory->Leave(client);
        }
        return answer;
    }

    Answers answers;
    std::int64_t now = 1'000'000;
    std::unique_ptr<RoomDirectory> directory;
};

TEST_F(RoomDirectoryTest, OneClientCreatingAndLeavingRoomsNoLongerFillsTheServer) {
    RoomDirectory& rooms = Directory();
    rooms.AddClient(1, "1.0", "attacker", 0x7F000002);
    rooms.AddClient(2, "1.0", "player", 0x7F000001);
    // 5,000 rooms asked for as fast as the answers come, each left at once: a room that waits
    // five minutes is refused, one of ten seconds holds a place for that long.
    for (int i = 0; i < 5000; ++i) {
        CreateAndLeave(1, i % 2 == 0 ? 300000 : 10000);
        now += 1;
    }
    EXPECT_LE(rooms.roomCount(), 4u);
    EXPECT_EQ(rooms.refusals().ttl, 2500u);
    EXPECT_EQ(rooms.refusals().rooms + rooms.refusals().rate, 2500u - rooms.roomCount());
    // Everyone else still creates and meets.
    EXPECT_EQ(CreateAndLeave(2, 1), "created");
}

TEST_F(RoomDirectoryTest, RoomsHeldAndCreationsPerSecondAreBoundedPerClientAndPerAddress) {
    DirectoryLimits limits;
    limits.roomsPerClient = 3;
    limits.roomsPerAddress = 5;
    limits.creationsPerClientSecond = 1;
    limits.creationsPerAddressSecond = 2;
    RoomDirectory& rooms = Directory(limits);
    const std::uint32_t shared = 0x0A000001, other = 0x0A000002;
    rooms.AddClient(1, "1.0", "a", shared);
    rooms.AddClient(2, "1.0", "b", shared);
    rooms.AddClient(3, "1.0", "c", other);

    const std::vector<std::string> first = {CreateAndLeave(1, 5000), CreateAndLeave(1, 5000), CreateAndLeave(1, 5000),
                                            CreateAndLeave(1, 5000)};
    EXPECT_EQ(first, (std::vector<std::string>{"created", "created", "created", "full"})) << "three held per client";
    EXPECT_EQ(rooms.refusals().rooms, 1u);
    EXPECT_EQ(CreateAndLeave(2, 5000), "created");
    EXPECT_EQ(CreateAndLeave(2, 5000), "created");
    EXPECT_EQ(CreateAndLeave(2, 5000), "full") << "five held per address";
    EXPECT_EQ(CreateAndLeave(3, 5000), "created") << "another address is not held back";

    // The rooms run out; creations come back at their rate.
    now += 5001;
    rooms.Expire();
    EXPECT_EQ(rooms.roomCount(), 0u);
    EXPECT_EQ(CreateAndLeave(1, 0), "created");
    EXPECT_EQ(CreateAndLeave(1, 0), "created");
    EXPECT_EQ(CreateAndLeave(1, 0), "created");
    EXPECT_EQ(CreateAndLeave(1, 0), "full") << "a burst of three, then one a second";
    EXPECT_EQ(rooms.refusals().rate, 1u);
    now += 1000;
    EXPECT_EQ(CreateAndLeave(1, 0), "created");
    // A client that leaves and comes back is still of its address: the address's rooms stay counted.
    rooms.RemoveClient(2, false);
    rooms.AddClient(4, "1.0", "b again", shared);
    EXPECT_EQ(CreateAndLeave(4, 0), "created");
}

TEST_F(RoomDirectoryTest, AnEmptyRoomTimeToLiveOverTheLongestIsAnInvalidRequest) {
    RoomDirectory& rooms = Directory();
    rooms.AddClient(1, "1.0", "a", 1);
    EXPECT_EQ(CreateAndLeave(1, 10001), "invalid");
    EXPECT_EQ(CreateAndLeave(1, 10000), "created");
    EXPECT_EQ(rooms.refusals().ttl, 1u);
}

} // namespace
