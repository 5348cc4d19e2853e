#pragma once

#include <cstddef>

namespace Tools::GameServer::Limits {

// Every request is bounded: a body or a field above its bound is refused with 400.
inline constexpr size_t bodyBytes = 512 * 1024;
inline constexpr size_t idBytes = 128;          // player ids, ranking ids
inline constexpr size_t gameNameBytes = 64;
inline constexpr size_t shortTextBytes = 128;   // platform, package id, device and graphics names
inline constexpr size_t nicknameBytes = 64;
inline constexpr size_t messageBytes = 512;     // an inbox message
inline constexpr size_t mailBytes = 254;
inline constexpr size_t feedbackBytes = 8000;
inline constexpr size_t batchBytes = 256 * 1024; // a statistics batch, an event-tracking upload
inline constexpr size_t playerDataBytes = 4096;  // the second leaderboard's per-player data
inline constexpr size_t pathBytes = 256;         // a cross-promotion image path
inline constexpr size_t rankRows = 100;          // rows of one ranking read
inline constexpr size_t nicknameIds = 100;       // ids of one nickname lookup
inline constexpr size_t batchRecords = 1000;     // records of one statistics batch, rows of one upload

} // namespace Tools::GameServer::Limits
