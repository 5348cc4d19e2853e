/*
 * Plays an animated GIF on a RawImage, from a file or a web address with an optional kept copy on
 * disk. Play loads the bytes or starts a download, Decode turns them into frames, usually on a
 * second thread, and Update collects the result and then advances the picture. Textures, state and
 * the onReady event are handled in Update, never on the decoding thread. While a thread is
 * decoding, the player is registered with the frame pacer, so fixed-frame runs can wait for it.
 */
#include "engine/ui/AnimatedGifPlayer.h"

#include "engine/net/WebRequest.h"
#include "engine/resources/Asset.h"
#include "engine/resources/GifDecoder.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "engine/ui/RawImage.h"

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

namespace Engine {
namespace {

bool IsWebAddress(const std::string& name) {
    return name.starts_with("http://") || name.starts_with("https://");
}

bool ReadFile(const std::filesystem::path& file, std::vector<uint8_t>& bytes) {
    std::error_code error;
    // The error_code form reports a missing or unreadable path as false instead of throwing.
    if (file.empty() || !std::filesystem::is_regular_file(file, error)) {
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

} // namespace

// One decoding on its own thread. The thread only touches the job, which outlives it: the job's
// end waits for the thread.
struct AnimatedGifPlayer::DecodeJob {
    mutable std::mutex mutex;
    std::condition_variable finished;
    // Set last, under the mutex. Once it has been seen true, the job's results no longer change
    // and can be read without the lock.
    bool done = false;
    bool decoded = false;
    GifFrames frames;
    std::string error;
    std::thread thread;

    void Run(std::vector<uint8_t> bytes) {
        GifFrames result;
        std::string reason;
        // Decoding works on locals outside the lock, so Done() on the frame's thread does not
        // block for the length of a decode.
        const bool ok = GifDecoder::Decode(bytes, result, reason);
        std::lock_guard lock(mutex);
        frames = std::move(result);
        error = std::move(reason);
        decoded = ok;
        done = true;
        finished.notify_all();
    }
    bool Done() const {
        std::lock_guard lock(mutex);
        return done;
    }
    ~DecodeJob() {
        // A job run without a thread has nothing to join, while destroying a std::thread that is
        // still joinable would end the program.
        if (thread.joinable()) {
            thread.join();
        }
    }
};

AnimatedGifPlayer::~AnimatedGifPlayer() {
    StopDecoding();
}

void AnimatedGifPlayer::Play() {
    // An earlier download is stopped before anything is reset, so it cannot deliver its bytes into
    // this new run. StopDecoding may block until a decode in progress has ended.
    StopAllRoutines();
    StopDecoding();
    textures_.clear();
    seconds_.clear();
    current_ = 0;
    elapsed_ = 0;
    state_ = State::Loading;
    fromCache_ = false;
    std::vector<uint8_t> bytes;
    if (IsWebAddress(fileName)) {
        if (ReadFile(cacheFile, bytes)) {
            fromCache_ = true;
            Decode(std::move(bytes));
        } else {
            StartRoutine(Download(fileName));
        }
        return;
    }
    if (!ReadFile(fileName, bytes)) {
        Fail("no such file");
        return;
    }
    Decode(std::move(bytes));
}

// The address is taken by value: the coroutine needs its own copy across the wait, even if
// fileName changes meanwhile.
Routine AnimatedGifPlayer::Download(std::string address) {
    WebRequestPtr request = WebRequest::Get(address);
    co_await request->SendWebRequest();
    if (request->result() != WebRequest::Result::Success) {
        Fail("download failed: " + request->error());
        co_return;
    }
    std::vector<uint8_t> bytes(request->data().begin(), request->data().end());
    if (!cacheFile.empty()) {
        std::error_code error;
        std::filesystem::create_directories(cacheFile.parent_path(), error);
        std::ofstream out(cacheFile, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so a write that fails only at the end still shows in the
        // test below.
        out.close();
        if (!out) {
            // Not kept: the next Play downloads it again.
            std::filesystem::remove(cacheFile, error);
        }
    }
    Decode(std::move(bytes));
}

void AnimatedGifPlayer::Decode(std::vector<uint8_t> bytes) {
    job_ = std::make_shared<DecodeJob>();
    if (!threadedDecoding) {
        // Even here the result is picked up by the next Update, so onReady does not fire inside
        // Play.
        job_->Run(std::move(bytes));
        return;
    }
    // The thread gets a plain pointer on purpose: holding a shared one, it could be the last owner
    // and the job would then try to join its own thread.
    DecodeJob* job = job_.get();
    job->thread = std::thread([job, bytes = std::move(bytes)]() mutable { job->Run(std::move(bytes)); });
    // The pacer keeps a plain pointer to this player, so StopDecoding must remove it before the
    // player goes.
    Runtime::Current().pacer().AddIo(this);
    registered_ = true;
}

void AnimatedGifPlayer::Update() {
    if (job_ && job_->Done()) {
        TakeDecoded();
    }
    if (state_ != State::Ready || textures_.size() < 2) {
        return;
    }
    // The remainder carries over: with frames of 0.1 s and 0.25 s elapsed on frame 0, the loop
    // moves to frame 2 and keeps 0.05.
    elapsed_ += realtime ? Time::unscaledDeltaTime() : Time::deltaTime();
    int frame = current_;
    // At most one round of the picture per frame, however long the frame was.
    for (size_t step = 0; step < seconds_.size() && elapsed_ >= seconds_[frame]; ++step) {
        elapsed_ -= seconds_[frame];
        frame = (frame + 1) % static_cast<int>(seconds_.size());
    }
    // Still overdue after a full round, so the rest is dropped instead of making later frames race
    // to catch up.
    if (elapsed_ >= seconds_[frame]) {
        elapsed_ = 0;
    }
    if (frame != current_) {
        Show(frame);
    }
}

void AnimatedGifPlayer::TakeDecoded() {
    // Taking the job out first keeps its frames alive through StopDecoding and leaves job_ empty,
    // so a listener that calls Play again starts a job of its own.
    std::shared_ptr<DecodeJob> job = std::move(job_);
    StopDecoding();
    if (!job->decoded) {
        if (fromCache_) {
            // A kept copy that cannot be shown is fetched again by the next Play.
            std::error_code error;
            std::filesystem::remove(cacheFile, error);
        }
        Fail(job->error);
        return;
    }
    for (size_t i = 0; i < job->frames.frames.size(); ++i) {
        GifFrames::Frame& frame = job->frames.frames[i];
        textures_.push_back(std::make_shared<Texture2D>(fileName + "#" + std::to_string(i), job->frames.width,
                                                        job->frames.height, std::move(frame.rgba)));
        seconds_.push_back(frame.seconds);
    }
    state_ = State::Ready;
    // The first frame is on the image before listeners hear that the picture is ready.
    Show(0);
    onReady.Invoke();
}

void AnimatedGifPlayer::Fail(const std::string& reason) {
    state_ = State::Failed;
    onError.Invoke(reason);
}

void AnimatedGifPlayer::Show(int frame) {
    current_ = frame;
    // Without a target image the current frame still moves on, so playback keeps its place.
    if (RawImage* image = target.Get()) {
        image->texture = textures_[static_cast<size_t>(frame)];
    }
}

void AnimatedGifPlayer::OnDestroy() {
    StopDecoding();
}

void AnimatedGifPlayer::StopDecoding() {
    // The runtime may already be gone when a player is destroyed, and its pacer with it.
    if (registered_ && Runtime::Exists()) {
        Runtime::Current().pacer().RemoveIo(this);
    }
    registered_ = false;
    // A job still running ends before its thread is joined here.
    job_.reset();
}

bool AnimatedGifPlayer::HasInFlight() const {
    // Turns false as soon as decoding ends, even before Update has taken the frames, so the pacer
    // does not wait for finished work.
    return job_ && !job_->Done();
}

void AnimatedGifPlayer::WaitForProgress(double seconds) {
    if (!job_) {
        return;
    }
    std::unique_lock lock(job_->mutex);
    // The mutex is released while waiting, so Run can publish its result. The test of done returns
    // at once for a finished job and ignores spurious wake-ups.
    job_->finished.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return job_->done; });
}

} // namespace Engine
