#pragma once

#include <cstddef>
#include <cstdint>

// Every bound the server keeps, in one place.
namespace Tools::GameServer::Limits {

// Every request is bounded: a body or a field above its bound is refused with 400.
inline constexpr size_t bodyBytes = 512 * 1024;
inline constexpr size_t idBytes = 128;          // player ids, ranking ids
inline constexpr size_t gameNameBytes = 64;
inline constexpr size_t shortTextBytes = 128;   // platform, package id, device and graphics names
// A nickname: the game's nickname popup keeps at most 20 characters, each of at most 4 bytes.
inline constexpr size_t nicknameBytes = 80;
inline constexpr size_t messageBytes = 512;     // an inbox message
inline constexpr size_t mailBytes = 254;
inline constexpr size_t feedbackBytes = 8000;
inline constexpr size_t batchBytes = 256 * 1024; // a statistics batch, an event-tracking upload
inline constexpr size_t playerDataBytes = 4096;  // the second leaderboard's per-player data
inline constexpr size_t pathBytes = 256;         // a cross-promotion image path
inline constexpr size_t rankRows = 100;          // rows of one ranking read
inline constexpr size_t nicknameIds = 100;       // ids of one nickname lookup
inline constexpr size_t batchRecords = 1000;     // records of one statistics batch, rows of one upload
// The scores of ended periods deleted in one second (each second's deletion holds up score changes
// for a few milliseconds at most).
inline constexpr size_t prunedScoresPerSecond = 5000;

// What one player id and one address may store in a day (UTC, by the server's clock) through
// event tracking; past it the upload is answered 429 and what was stored stays.
inline constexpr int64_t eventBytesPerPlayerDay = 1 << 20;
inline constexpr int64_t eventBytesPerAddressDay = 8 << 20;
// The statistics records one player id may store in a day; past it a batch is answered 400 and
// what was stored before stays. A game kept open all day sends about 17,300 (a ping and a frame-rate
// record every 10 s), with room for what a day of play adds.
inline constexpr int64_t statRecordsPerPlayerDay = 50'000;

// The head of a request: its request line and each header line at most lineBytes (400 beyond),
// at most headerLines header lines of at most headerBytes together (431 beyond).
inline constexpr size_t lineBytes = 8192;
inline constexpr size_t headerLines = 64;
inline constexpr size_t headerBytes = 16 * 1024;
// A chunked body may take at most this many bytes with its framing.
inline constexpr size_t chunkedBodyBytes = 2 * bodyBytes;

// Connections. A whole request, head and body, must arrive within requestMs of its first byte, and
// a kept-alive connection's next request must begin within the keep-alive time-out; an answer must
// leave within responseMs. Slow clients wait in one thread's poll, never in a worker thread.
inline constexpr int64_t requestMs = 10'000;
inline constexpr int64_t responseMs = 10'000;
inline constexpr int listenBacklog = 1024;
inline constexpr size_t defaultConnections = 512;          // open at once, from every address
inline constexpr size_t defaultConnectionsPerAddress = 32; // open at once from one address
inline constexpr size_t connectionsLimit = 4096;           // the most the options may ask for

} // namespace Tools::GameServer::Limits
