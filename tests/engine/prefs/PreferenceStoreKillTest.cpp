#include "engine/object/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/time/Time.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestRuntime.h"

#include <chrono>
#include <csignal>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// The system kills games without warning (phones do it to background games): whatever a frame
// wrote is on disk once the frame has ended.
using Testing::TempFolder;

namespace {

std::string FrameKey(int64_t frame) {
    return "written." + std::to_string(frame);
}

// Every frame writes its number and a key of its own.
class FrameWriter : public Engine::Component {
protected:
    void Update() override {
        const int64_t frame = Engine::Time::frameCount();
        Engine::PlayerPrefs::SetInt("frame", static_cast<int>(frame));
        Engine::PlayerPrefs::SetString(FrameKey(frame), "yes");
    }
};

// Runs frames until killed, reporting each finished frame's number on `report`.
[[noreturn]] void RunFrames(const std::filesystem::path& folder, int report) {
    try {
        Testing::TestRuntime test({.persistentPreferences = true, .dataFolder = folder});
        Engine::GameObject::Create("writer")->AddComponent<FrameWriter>();
        for (;;) {
            test.Frame();
            const int64_t finished = Engine::Time::frameCount();
            if (write(report, &finished, sizeof finished) != sizeof finished) {
                _exit(10);
            }
        }
    } catch (...) {
        _exit(11);
    }
}

// The last frame number read from `report` until it ends; `last` if none.
int64_t LastReported(int report, int64_t last) {
    int64_t frame = 0;
    while (read(report, &frame, sizeof frame) == sizeof frame) {
        last = frame;
    }
    return last;
}

TEST(PreferenceStoreKillTest, AProcessKilledAtAnyMomentKeepsEveryWriteOfTheFramesItFinished) {
    TempFolder base;
    std::mt19937 random(20260101);
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::filesystem::path folder = base.path() / std::to_string(round);
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            close(pipeEnds[0]);
            RunFrames(folder, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        // Killed a random while after its first finished frame, in real time.
        int64_t firstFrame = 0;
        const bool started = read(pipeEnds[0], &firstFrame, sizeof firstFrame) == sizeof firstFrame;
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 30000));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const int64_t finished = LastReported(pipeEnds[0], firstFrame);
        close(pipeEnds[0]);
        ASSERT_TRUE(started);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child exit code " << WEXITSTATUS(status);

        Engine::PreferenceStore store(folder / "preferences.sqlite");
        const int64_t stored = store.GetInt("frame");
        EXPECT_GE(stored, finished);
        // Frames are whole: all of the writes of every stored frame, none of a later one.
        for (int64_t frame = 1; frame <= stored; ++frame) {
            ASSERT_TRUE(store.HasKey(FrameKey(frame))) << frame;
        }
        EXPECT_FALSE(store.HasKey(FrameKey(stored + 1)));
    }
}

} // namespace
