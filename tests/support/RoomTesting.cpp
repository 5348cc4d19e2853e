/*
 * Helps tests follow room clients over loopback. A RoomRecorder registers itself as a listener and
 * turns callbacks into text lines in the order they arrive, which tests search with Saw and Count.
 * PumpRoomsUntil runs the frames and socket waits during which a test's condition, often one on
 * those lines, can come true.
 */
#include "tests/support/RoomTesting.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace Testing {

using namespace Engine::Rooms;

RoomRecorder::RoomRecorder(RoomClient& client) : client_(client) {
    // The client refers to this recorder until the destructor removes it, so the client must
    // outlive the recorder.
    client_.AddListener(this);
}

RoomRecorder::~RoomRecorder() {
    client_.RemoveListener(this);
}

bool RoomRecorder::Saw(const std::string& line) const {
    return std::ranges::find(lines_, line) != lines_.end();
}

// Matches beginnings only, so the prefix must be specific enough: "left " counts both "left 2 Bob"
// and "left room".
int RoomRecorder::Count(const std::string& prefix) const {
    return static_cast<int>(
        std::ranges::count_if(lines_, [&](const std::string& l) { return l.starts_with(prefix); }));
}

void RoomRecorder::OnConnected() {
    lines_.push_back("connected");
}

void RoomRecorder::OnReady() {
    lines_.push_back("ready");
}

void RoomRecorder::OnDisconnected(DisconnectCause cause) {
    lines_.push_back("disconnected: " + std::string(DisconnectCauseName(cause)));
}

void RoomRecorder::OnJoinRandomFailed(RoomError error) {
    lines_.push_back("join failed: " + std::string(RoomErrorName(error)));
}

void RoomRecorder::OnCreatedRoom() {
    lines_.push_back("created");
}

void RoomRecorder::OnCreateRoomFailed(RoomError error) {
    lines_.push_back("create failed: " + std::string(RoomErrorName(error)));
}

void RoomRecorder::OnJoinedRoom() {
    lines_.push_back("joined " + std::to_string(client_.room()->players.size()));
}

void RoomRecorder::OnPlayerEntered(const RoomPlayer& player) {
    lines_.push_back("entered " + std::to_string(player.actor) + " " + player.nickname);
}

void RoomRecorder::OnPlayerLeft(const RoomPlayer& player) {
    lines_.push_back("left " + std::to_string(player.actor) + " " + player.nickname);
}

void RoomRecorder::OnLeftRoom() {
    lines_.push_back("left room");
}

void RoomRecorder::OnEvent(const RoomPlayer& sender, std::uint8_t code,
                           std::span<const std::uint8_t> payload) {
    std::string hex;
    for (auto byte : payload) {
        // Room for two digits and the terminating zero; the padding keeps 0x0a as "0a", so each
        // byte takes exactly two characters.
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", byte);
        hex += digits;
    }
    lines_.push_back("event " + std::to_string(code) + " from " + std::to_string(sender.actor) + ": " + hex);
}

bool PumpRoomsUntil(TestRuntime& runtime, const std::vector<RoomClient*>& clients,
                    const std::function<bool()>& done, double limitSeconds) {
    // The limit uses the steady clock because the runtime's own clock is manual and moves only
    // with the frames.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    while (true) {
        runtime.Frame();
        // Checked after the frame and before the deadline, so at least one frame runs even with a
        // limit of 0, and success in the last frame still counts.
        if (done()) {
            return true;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        for (auto* client : clients) {
            client->WaitForProgress(0.001);
        }
    }
}

RoomClientSettings LoopbackRoomSettings(std::uint16_t port, std::string nickname, std::string appVersion) {
    RoomClientSettings settings;
    settings.host = "127.0.0.1";
    settings.port = port;
    settings.nickname = std::move(nickname);
    settings.appVersion = std::move(appVersion);
    return settings;
}

} // namespace Testing
