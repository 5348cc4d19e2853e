#pragma once

namespace Engine {

// What hears every audio source: a global volume and pause over the runtime's audio.
class AudioListener {
public:
    // 0..1, scales every sound; 1 at start.
    static float volume();
    static void SetVolume(float volume);
    // While paused no sound advances or is heard; sources still count as playing.
    static bool pause();
    static void SetPause(bool paused);
};

} // namespace Engine
