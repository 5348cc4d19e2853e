/*
 * Tests that a mixer defined in JSON turns decibel levels into linear gains, finds its groups by
 * path and applies its gains to playing sources. A level becomes 10^(dB/20), and a group's gain is
 * multiplied by those of its parents. Most tests parse the small mixer below; one loads the game's
 * own asset, and the last follows the gain of two voices into a recording backend.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "tests/engine/audio/RecordingBackend.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Uses EXPECT because ASSERT can't be used in a function that returns a value; the reader's own
// message is printed on failure.
std::shared_ptr<AudioMixer> Mixer(const char* json) {
    std::string error;
    auto mixer = AudioMixer::FromJson("Test", nlohmann::ordered_json::parse(json), error);
    EXPECT_TRUE(mixer) << error;
    return mixer;
}

// Master 0 dB; Music -6 dB with a child Menu; SFX 0 dB.
constexpr const char* kMixer = R"({
    "groups": [
        {"name": "Master"},
        {"name": "Music", "parent": "Master", "volume": -6},
        {"name": "Menu", "parent": "Music"},
        {"name": "SFX", "parent": "Master"}
    ],
    "exposedParameters": [
        {"name": "mainVolume", "group": "Master"},
        {"name": "musicVolume", "group": "Music"}
    ]
})";

// Takes the first match or null. Paths of child groups also contain their parents' names, so a
// search for "Master" relies on the root being listed first.
std::shared_ptr<AudioMixerGroup> Group(AudioMixer& mixer, const std::string& path) {
    auto found = mixer.FindMatchingGroups(path);
    return found.empty() ? nullptr : found.front();
}

TEST(AudioMixerTest, GroupGainIsTheProductOfTheLevelsDownFromTheMaster) {
    Testing::TestRuntime test;
    auto mixer = Mixer(kMixer);
    auto music = Group(*mixer, "Master/Music");
    auto menu = Group(*mixer, "Music/Menu");
    auto sfx = Group(*mixer, "SFX");
    EXPECT_EQ(menu->path(), "Master/Music/Menu");
    EXPECT_EQ(menu->parent(), music.get());
    // 10^(-6/20) is about 0.5012.
    EXPECT_NEAR(music->EffectiveGain(), 0.5012f, 1e-4f);
    // Menu sets no volume, which counts as 0 dB, so it has the same gain as its parent.
    EXPECT_NEAR(menu->EffectiveGain(), 0.5012f, 1e-4f);

    ASSERT_TRUE(mixer->SetFloat("mainVolume", -20));
    // -20 dB is a factor of 0.1, so Menu gets 0.1 x 0.5012 while SFX, at 0 dB itself, gets just
    // 0.1.
    EXPECT_NEAR(menu->EffectiveGain(), 0.05012f, 1e-5f);
    EXPECT_NEAR(sfx->EffectiveGain(), 0.1f, 1e-5f);

    // -80 dB silences the group and everything below it, not its siblings.
    ASSERT_TRUE(mixer->SetFloat("mainVolume", 0));
    ASSERT_TRUE(mixer->SetFloat("musicVolume", -80));
    // By the formula -80 dB would still be 0.0001; the mixer treats that level as exact silence.
    EXPECT_FLOAT_EQ(music->EffectiveGain(), 0.0f);
    EXPECT_FLOAT_EQ(menu->EffectiveGain(), 0.0f);
    EXPECT_FLOAT_EQ(sfx->EffectiveGain(), 1.0f);
    float level = 0;
    ASSERT_TRUE(mixer->GetFloat("musicVolume", level));
    EXPECT_FLOAT_EQ(level, -80.0f);

    // Clearing returns to the asset's level.
    ASSERT_TRUE(mixer->ClearFloat("musicVolume"));
    ASSERT_TRUE(mixer->GetFloat("musicVolume", level));
    EXPECT_FLOAT_EQ(level, -6.0f);
    EXPECT_NEAR(menu->EffectiveGain(), 0.5012f, 1e-4f);

    // Parameters are found by their exposed name. "Music" is a group and "sfxVolume" isn't
    // exposed, so the calls answer false instead of adding a parameter.
    EXPECT_FALSE(mixer->SetFloat("Music", 0));
    EXPECT_FALSE(mixer->GetFloat("sfxVolume", level));
    EXPECT_FALSE(mixer->ClearFloat(""));
}

TEST(AudioMixerTest, FindMatchingGroupsSearchesThePaths) {
    Testing::TestRuntime test;
    auto mixer = Mixer(kMixer);
    std::vector<std::string> paths;
    for (auto& group : mixer->FindMatchingGroups("Mu")) {
        paths.push_back(group->path());
    }
    // Menu matches through its parent: "Mu" occurs in the "Music" part of its path, not in its own
    // name.
    EXPECT_EQ(paths, (std::vector<std::string>{"Master/Music", "Master/Music/Menu"}));
    // Every path starts at the root, so its name matches all four groups.
    EXPECT_EQ(mixer->FindMatchingGroups("Master").size(), 4u);
    EXPECT_TRUE(mixer->FindMatchingGroups("UI").empty());
}

TEST(AudioMixerTest, InvalidDefinitionsAreRejected) {
    Testing::TestRuntime test;
    // Each entry breaks a rule: no group list, an empty one, two roots, a cycle without a root, an
    // unknown parent, a repeated group name, a volume that isn't a number, a parameter for an
    // unknown group and a repeated parameter name.
    const char* definitions[] = {
        R"({})",
        R"({"groups": []})",
        R"({"groups": [{"name": "Master"}, {"name": "Other"}]})",
        R"({"groups": [{"name": "Master", "parent": "Music"}, {"name": "Music", "parent": "Master"}]})",
        R"({"groups": [{"name": "Master"}, {"name": "Music", "parent": "Nowhere"}]})",
        R"({"groups": [{"name": "Master"}, {"name": "Master", "parent": "Master"}]})",
        R"({"groups": [{"name": "Master", "volume": "loud"}]})",
        R"({"groups": [{"name": "Master"}], "exposedParameters": [{"name": "v", "group": "Music"}]})",
        R"({"groups": [{"name": "Master"}], "exposedParameters": [{"name": "v", "group": "Master"},
                                                                 {"name": "v", "group": "Master"}]})",
    };
    for (const char* definition : definitions) {
        std::string error;
        EXPECT_FALSE(AudioMixer::FromJson("Bad", nlohmann::ordered_json::parse(definition), error))
            << definition;
        // A rejected definition must also give a reason, not just a null mixer.
        EXPECT_FALSE(error.empty()) << definition;
    }
}

TEST(AudioMixerTest, TheGamesMixerLoadsFromData) {
    Testing::TestRuntime test;
    // Declared outside the block so that it outlives the local mixer pointer and becomes the
    // test's only hold on the mixer.
    std::shared_ptr<AudioMixerGroup> ui;
    {
        auto mixer = Resources::Load<AudioMixer>("Audio/Mixers/Mixer");
        ASSERT_TRUE(mixer);
        EXPECT_EQ(mixer->GetName(), "Mixer");
        // A second load gives the same object, so levels set on it are shared by everyone who
        // loads it.
        EXPECT_EQ(Resources::Load<AudioMixer>("Audio/Mixers/Mixer"), mixer);
        for (const char* name : {"Master", "Music", "SFX", "UI"}) {
            auto group = Group(*mixer, name);
            ASSERT_TRUE(group) << name;
            EXPECT_EQ(group->GetName(), name);
        }
        // Starts at 1 so that the expected 0 must have been written by GetFloat.
        float level = 1;
        ASSERT_TRUE(mixer->GetFloat("mainVolume", level));
        EXPECT_FLOAT_EQ(level, 0.0f);
        // Leaves a mark on this mixer: a freshly loaded one would be at 0 dB with a gain of 1, so
        // the silence checked below shows that the same mixer is still in use.
        ASSERT_TRUE(mixer->SetFloat("mainVolume", -80));
        ui = Group(*mixer, "UI");
    }
    // A group keeps its mixer alive after the cache lets it go.
    Resources::UnloadUnusedAssets();
    EXPECT_FLOAT_EQ(ui->EffectiveGain(), 0.0f);
    EXPECT_EQ(ui->audioMixer().GetName(), "Mixer");
    EXPECT_FALSE(Resources::Load<AudioMixer>("Audio/Mixers/Missing"));
}

TEST(AudioMixerTest, SourceGainIsVolumeTimesGroupsTimesListener) {
    Testing::TestRuntime test;
    // The audio system takes ownership in the next line; the raw pointer is kept only to read the
    // recorded voices.
    auto* backend = new Testing::RecordingBackend();
    AudioSystem::Current().SetBackend(std::unique_ptr<AudioBackend>(backend));
    auto mixer = Mixer(kMixer);
    auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    source->clip = std::make_shared<AudioClip>("tone", "tone.wav");
    source->clip->SetLength(10);
    source->outputAudioMixerGroup = Group(*mixer, "Menu");
    source->SetVolume(0.5f);
    source->SetPanStereo(-0.25f);
    AudioListener::SetVolume(0.5f);
    source->Play();
    source->PlayOneShot(source->clip, 0.5f);
    // Voices are numbered from 1 in the order they started. Their start values stay as recorded,
    // while the gain follows later changes.
    const auto& main = backend->voices.at(1);
    const auto& oneShot = backend->voices.at(2);
    // 0.5 for the source, 0.5012 for the groups and 0.5 for the listener give about 0.125.
    EXPECT_NEAR(main.start.gain, 0.5f * 0.5012f * 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(main.start.pan, -0.25f);

    // Changes reach the backend by the end of the frame.
    mixer->SetFloat("mainVolume", -20);
    source->SetVolume(2.0f); // clamped to 1
    test.Frame();
    EXPECT_NEAR(main.gain, 1.0f * 0.1f * 0.5012f * 0.5f, 1e-5f);
    // The one-shot's own scale of 0.5 multiplies the source's volume, so it stays at half the main
    // voice after the volume changes.
    EXPECT_NEAR(oneShot.gain, 0.5f * 0.1f * 0.5012f * 0.5f, 1e-5f);

    AudioListener::SetVolume(0);
    test.Frame();
    EXPECT_FLOAT_EQ(main.gain, 0.0f);
    AudioListener::SetVolume(1);
    source->mute = true;
    test.Frame();
    // Muting the source silences its one-shots too, though the listener is back at 1.
    EXPECT_FLOAT_EQ(oneShot.gain, 0.0f);
    source->mute = false;
    source->outputAudioMixerGroup = nullptr;
    test.Frame();
    // Without a group no mixer level applies, so the -20 dB master no longer counts.
    EXPECT_FLOAT_EQ(main.gain, 1.0f);
    // Zero gain and muting only silence a voice; it goes on playing.
    EXPECT_TRUE(source->isPlaying());
}

} // namespace
