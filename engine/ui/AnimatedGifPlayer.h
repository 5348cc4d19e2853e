#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"
#include "engine/routines/Routine.h"
#include "engine/time/InFlightIo.h"
#include "engine/ui/UIEvent.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class RawImage;
class Texture2D;

// Plays an animated GIF into a raw image. Play loads the picture at `fileName`: a file, or an
// http or https address fetched through WebRequest (and, when `cacheFile` is set, kept in that
// file and read from it the next time instead); then decodes it (GifDecoder) on a thread of its
// own, or at once without threadedDecoding. onReady or onError follows on the main thread, in a
// frame's Update: after onReady the frames run in `target` by their delays, in real time unless
// `realtime` is off (then in game time, stopping with it). Runs of fixed frames wait for the
// decoding as they wait for other I/O.
class AnimatedGifPlayer : public Component, private InFlightIo {
public:
    enum class State { Idle, Loading, Ready, Failed };

    std::string fileName;
    std::filesystem::path cacheFile;
    bool threadedDecoding = true;
    bool realtime = true;
    Ref<RawImage> target;
    UIEvent<> onReady;
    // Why the picture cannot be shown.
    UIEvent<std::string> onError;

    ~AnimatedGifPlayer() override;

    // Starts loading; a player already loading or playing starts over.
    void Play();
    State state() const { return state_; }
    int frameCount() const { return static_cast<int>(textures_.size()); }
    int currentFrame() const { return current_; }
    const std::shared_ptr<Texture2D>& frameTexture(int index) const { return textures_.at(index); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct DecodeJob;
    Routine Download(std::string address);
    void Decode(std::vector<uint8_t> bytes);
    void TakeDecoded();
    void Fail(const std::string& reason);
    void Show(int frame);
    void StopDecoding();

    bool HasInFlight() const override;
    void WaitForProgress(double seconds) override;

    State state_ = State::Idle;
    std::shared_ptr<DecodeJob> job_;
    bool registered_ = false;
    bool fromCache_ = false;
    std::vector<std::shared_ptr<Texture2D>> textures_;
    std::vector<double> seconds_;
    int current_ = 0;
    double elapsed_ = 0;
};

} // namespace Engine
