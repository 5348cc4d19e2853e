#pragma once

#include <filesystem>

namespace Engine {

// Length in seconds of a PCM WAV file from its header; 0 for other files.
float WavLengthSeconds(const std::filesystem::path& file);

} // namespace Engine
