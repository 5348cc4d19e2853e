/*
 * Plays small GIFs through a real player object and watches its state, its events and the texture
 * on its raw image. WriteGif makes the pictures, a temporary folder holds the files, and a fake
 * HTTP client stands in for the web and records the requests. A test sets fileName, calls Play,
 * lets UntilTold run frames until loading ends, and then checks what was told and shown.
 */
#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "engine/ui/AnimatedGifPlayer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/support/GifWriter.h"
#include "tests/support/FakeHttpClient.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

// The player loads a GIF from a file or the web (keeping a downloaded copy), decodes it on its
// own thread, tells ready or error once on the main thread, then runs its frames into the raw
// image by their delays in real time.
namespace AnimatedGifPlayerTests {

using Engine::AnimatedGifPlayer;

// The stream is a temporary, so it is flushed and closed at the end of the statement and the file
// is complete before a player opens it. Binary mode keeps the bytes from being translated.
void WriteBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

// Three frames of 0.1, 0.2 and 0.1 s.
std::vector<uint8_t> ThreeFrames() {
    // Each frame fills the whole canvas with one colour index, and the delays are given in
    // hundredths of a second.
    return EngineTesting::WriteGif(2, 2, {{0, 0, 2, 2, {1, 1, 1, 1}, 0, -1, 10},
                                          {0, 0, 2, 2, {2, 2, 2, 2}, 0, -1, 20},
                                          {0, 0, 2, 2, {3, 3, 3, 3}, 0, -1, 10}});
}

class AnimatedGifPlayerTest : public ::testing::Test {
protected:
    // The runtime takes ownership of the fake client, and http keeps a plain pointer to it for
    // setting replies and counting requests. The listeners are added before any Play, so no
    // outcome can be missed.
    AnimatedGifPlayerTest() {
        auto client = std::make_unique<Testing::FakeHttpClient>();
        http = client.get();
        test.runtime().SetHttpClient(std::move(client));
        Engine::GameObject* object = Engine::CreateUIObject("Gif");
        image = object->AddComponent<Engine::RawImage>();
        player = object->AddComponent<AnimatedGifPlayer>();
        player->target = image;
        player->onReady.AddListener([this] { ++ready; });
        player->onError.AddListener([this](std::string reason) { errors.push_back(reason); });
    }
    // Frames of real time until the player has told its outcome, letting its thread finish.
    void UntilTold() {
        // The limit of 200 rounds makes a player that never finishes fail the checks that follow
        // instead of hanging the run. The wait alone is not enough: the outcome is told on the
        // main thread, so a frame must run after it.
        for (int i = 0; i < 200 && player->state() == AnimatedGifPlayer::State::Loading; ++i) {
            test.runtime().pacer().WaitForInFlightIo();
            test.Frame(0.01);
        }
    }
    // Finds the visible frame by comparing texture pointers; -1 means the image shows none of the
    // player's frames.
    int Shown() const {
        for (int i = 0; i < player->frameCount(); ++i) {
            if (image->texture == player->frameTexture(i)) {
                return i;
            }
        }
        return -1;
    }

    // Members are destroyed in reverse order, so the folder outlasts the runtime that reads from
    // it.
    Testing::TempFolder folder;
    Testing::TestRuntime test;
    Testing::FakeHttpClient* http = nullptr;
    Engine::RawImage* image = nullptr;
    AnimatedGifPlayer* player = nullptr;
    int ready = 0;
    std::vector<std::string> errors;
};

TEST_F(AnimatedGifPlayerTest, FramesRunByTheirDelaysInRealTimeWhileTheGameIsPaused) {
    WriteBytes(folder.path() / "a.gif", ThreeFrames());
    player->fileName = (folder.path() / "a.gif").string();
    player->Play();
    EXPECT_EQ(player->state(), AnimatedGifPlayer::State::Loading);
    UntilTold();
    ASSERT_EQ(ready, 1);
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(player->frameCount(), 3);
    EXPECT_EQ(player->frameTexture(0)->width(), 2);
    EXPECT_EQ(Shown(), 0);
    // Scaled time stops here, so any change of frame from now on can come only from real time.
    Engine::Time::SetTimeScale(0);
    std::vector<int> shown;
    for (int i = 0; i < 9; ++i) {
        test.Frame(0.05);
        shown.push_back(Shown());
    }
    // With steps of 0.05 s, frame 1 appears at 0.10 s, frame 2 at 0.30 s and the loop starts again
    // at 0.40 s, which is the eighth step.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 1, 1, 1, 2, 2, 0, 0}));
    // In game time it stands still with the game.
    player->realtime = false;
    // Another 0.5 s of real time would bring the total to 0.95 s, which is 0.15 s into a loop and
    // thus frame 1. Staying on frame 0 shows that real time no longer counts.
    test.Frames(10, 0.05);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(ready, 1);
}

TEST_F(AnimatedGifPlayerTest, APictureThatCannotBeShownIsToldOnceAsAnError) {
    // The signature is valid but the data ends inside the screen description that follows it.
    WriteBytes(folder.path() / "broken.gif", {'G', 'I', 'F', '8', '9', 'a', 1});
    struct Case {
        const char* name;
        std::string file;
        std::string reason;
    };
    for (const Case& c : {Case{"damaged bytes", (folder.path() / "broken.gif").string(), "not a GIF"},
                          Case{"no such file", (folder.path() / "none.gif").string(), "no such file"}}) {
        SCOPED_TRACE(c.name);
        // The same player is used for both cases, so the list is emptied first, and a player that
        // has failed must accept another Play.
        errors.clear();
        player->fileName = c.file;
        player->Play();
        UntilTold();
        // Further frames would reveal an error that is told more than once.
        test.Frames(3);
        ASSERT_EQ(errors.size(), 1u);
        // A match at position 0 means that the message starts with the reason; details may follow
        // it.
        EXPECT_EQ(errors[0].rfind(c.reason, 0), 0u) << errors[0];
        EXPECT_EQ(player->state(), AnimatedGifPlayer::State::Failed);
        EXPECT_EQ(image->texture, nullptr);
    }
    EXPECT_EQ(ready, 0);
}

TEST_F(AnimatedGifPlayerTest, ADownloadedPictureIsKeptAndReadFromTheCopyTheNextTime) {
    const std::string address = "https://pictures.test/a.gif";
    const std::vector<uint8_t> bytes = ThreeFrames();
    http->SetReply(address, Testing::FakeHttpClient::Reply(std::string(bytes.begin(), bytes.end())));
    player->fileName = address;
    // The test does not create the cache folder, so saving the copy has to make it.
    player->cacheFile = folder.path() / "cache" / "a.gif";
    player->Play();
    UntilTold();
    ASSERT_EQ(ready, 1);
    EXPECT_EQ(http->requests().size(), 1u);
    EXPECT_EQ(Testing::ReadFile(player->cacheFile), std::string(bytes.begin(), bytes.end()));

    player->Play();
    UntilTold();
    test.Frames(3);
    EXPECT_EQ(ready, 2);
    // Still one request: the second play was served from the copy.
    EXPECT_EQ(http->requests().size(), 1u);

    // A kept copy that cannot be shown is dropped, so that the next play fetches the picture again.
    WriteBytes(player->cacheFile, {'x'});
    player->Play();
    UntilTold();
    // The play that meets the bad copy fails rather than downloading within the same attempt, and
    // it removes the file.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(player->cacheFile));
    player->Play();
    UntilTold();
    EXPECT_EQ(ready, 3);
    // The play after that has no copy to read, so it makes the second request and succeeds.
    EXPECT_EQ(http->requests().size(), 2u);
}

TEST_F(AnimatedGifPlayerTest, AFailedDownloadIsAnError) {
    // No reply is set for this address, and the fake client answers with a 404 whose status line
    // ends up in the message.
    player->fileName = "https://pictures.test/missing.gif";
    player->Play();
    UntilTold();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "download failed: HTTP/1.1 404 Not Found");
}

} // namespace AnimatedGifPlayerTests
