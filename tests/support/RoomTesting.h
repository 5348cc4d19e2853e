#pragma once

#include "engine/net/rooms/RoomClient.h"
#include "tests/support/TestRuntime.h"

#include <functional>
#include <string>
#include <vector>

namespace Testing {

// Writes a room client's callbacks down as short lines: "ready", "joined 2", "entered 2 Bob",
// "event 4 from 1: 0a0b", "disconnected: server shutdown".
class RoomRecorder : public Engine::Rooms::RoomListener {
public:
    explicit RoomRecorder(Engine::Rooms::RoomClient& client);
    ~RoomRecorder() override;

    const std::vector<std::string>& lines() const { return lines_; }
    bool Saw(const std::string& line) const;
    int Count(const std::string& prefix) const;
    void Clear() { lines_.clear(); }

    void OnConnected() override;
    void OnReady() override;
    void OnDisconnected(Engine::Rooms::DisconnectCause cause) override;
    void OnJoinRandomFailed(Engine::Rooms::RoomError error) override;
    void OnCreatedRoom() override;
    void OnCreateRoomFailed(Engine::Rooms::RoomError error) override;
    void OnJoinedRoom() override;
    void OnPlayerEntered(const Engine::Rooms::RoomPlayer& player) override;
    void OnPlayerLeft(const Engine::Rooms::RoomPlayer& player) override;
    void OnLeftRoom() override;
    void OnEvent(const Engine::Rooms::RoomPlayer& sender, std::uint8_t code,
                 std::span<const std::uint8_t> payload) override;

private:
    Engine::Rooms::RoomClient& client_;
    std::vector<std::string> lines_;
};

// Steps frames of the runtime (on its manual clock) until `done` holds, waiting on the clients'
// sockets between frames for loopback delivery; false once `limitSeconds` of real time passed.
bool PumpRoomsUntil(TestRuntime& runtime, const std::vector<Engine::Rooms::RoomClient*>& clients,
                    const std::function<bool()>& done, double limitSeconds = 5);

// Settings for a client of a loopback room server.
Engine::Rooms::RoomClientSettings LoopbackRoomSettings(std::uint16_t port, std::string nickname,
                                                       std::string appVersion = "0");

} // namespace Testing
