#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace Engine {

// The file of the device id in the persistent data folder.
inline constexpr const char* deviceIdFileName = "device-id";

// Whether `id` has the form the game writes: 32 lowercase hexadecimal digits (128 random bits).
bool IsDeviceId(const std::string& id);

// The id kept in `folder`/device-id, made (random, 128 bits, hex) when missing. One that is not
// the form the game writes, or a file that is no regular file (a pipe, a folder, a link to
// nothing), is kept aside under its name followed by ".damaged-" and `now` (UTC) with one error
// line, and a new one is made; nothing is opened before it is known to be a regular file. The id
// is written to a file of its own first, then put in place, so a crash never leaves half of one.
std::string LoadOrCreateDeviceId(const std::filesystem::path& folder, std::chrono::system_clock::time_point now);

} // namespace Engine
