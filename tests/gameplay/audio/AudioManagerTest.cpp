/*
 * Exercises the audio manager from a clip name to the voices that the audio backend starts. A name
 * leads to the first group holding it, and that group's source plays the clip as a one-shot or as
 * its own looping clip. Arena and weapon events swap the clips behind the names, while other
 * events and propagators play names listed in tables. A recorder in place of the backend keeps
 * every started voice in order, so the tests can check the clip, looping and stopping by index.
 * Fades and waits are driven by frames of chosen length.
 */
#include "gameplay/audio/AudioManager.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/MatchEvents.h"
#include "core/events/values/EventPropagator.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "gameplay/content/ArenaConfig.h"
#include "gameplay/content/AudioClipsChanger.h"
#include "gameplay/content/WeaponHitData.h"
#include "gameplay/content/weapons/WeaponData.h"
#include "gameplay/items/WeaponItemDefinition.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/gameplay/audio/AudioTesting.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;
using AudioTesting::ClipRecorder;
using Bus = UEM::UniversalEventsMagistral;

namespace {

using Entry = AudioManager::StringToAudioClip;

// Packs name and clip rows into the asset that arenas and weapons carry to override clips.
std::shared_ptr<AudioClipsChanger> Changer(std::vector<Entry> entries) {
    auto changer = std::make_shared<AudioClipsChanger>("changer");
    changer->clipsToChange = std::move(entries);
    return changer;
}

// Builds one audio manager with three groups, in this order: music (0, looping), effects (1, not
// looping) and the skill loop (2, looping). Tests rely on these indexes and on names that share a
// group.
class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        CoreTesting::LoadManagers([this](GameObject* container) {
            audio = CoreTesting::AddManager<AudioManager>(container);
            music = AddGroup(true, {{"MenuMusic", menuMusic}, {"arenaTheme", arenaTheme}});
            // "jump" is a known name without a clip, which is a different case from an unknown
            // name; both have to stay silent.
            effects = AddGroup(false, {{"weaponHit", hit},
                                       {"weaponSkill", skill},
                                       {"weaponSkillEnd", skillEnd},
                                       {"land", land},
                                       {"jump", nullptr}});
            skillLoop = AddGroup(true, {{"weaponSkillLoop", loop}});
            audio->gameEndedEventPropagator = gameEnded;
            // The table has two rows for the same event type and one without a type. The
            // propagator table likewise has a null row, so the manager must cope with incomplete
            // entries.
            audio->eventsToAudioClips = {{&Type::Of<Events::GameOverEvent>(), "weaponSkillEnd"},
                                         {&Type::Of<Events::GameOverEvent>(), "land"},
                                         {nullptr, "land"}};
            audio->eventPropagatorsToAudioClips = {{propagator, "weaponSkill"}, {nullptr, "land"}};
        });
        recorder = AudioTesting::InstallRecorder();
    }

    AudioSource* AddGroup(bool loops, std::vector<Entry> clips) {
        return AudioTesting::AddGroup(*audio, loops, std::move(clips));
    }

    // The clip the first group holding the name assigns to it now.
    std::shared_ptr<AudioClip> ClipOf(const std::string& name) const {
        // Searches in group order like the manager's own lookup, so the result is the clip that
        // would be played.
        for (const auto& group : audio->audioGroups) {
            for (const auto& entry : group.audioClips) {
                if (entry.audioClipName == name) {
                    return entry.audioClip;
                }
            }
        }
        return nullptr;
    }

    // A null changer stands for an arena without overrides, which still resets the clips.
    static void SelectArena(std::shared_ptr<AudioClipsChanger> changer) {
        auto arena = std::make_shared<ArenaConfig>("arena");
        arena->arenaClipsChanger = std::move(changer);
        Bus::Instance().RaiseEvent<Events::ArenaSelectedEvent>(
            std::make_shared<Events::ArenaSelectedEvent>(arena), nullptr, Bus::EventLifeTime::Scene);
    }

    // The event receives the item as a component of a game object, so the object is created first
    // and the weapon data attached before the event is raised.
    void SelectWeapon(std::shared_ptr<AudioClipsChanger> changer) {
        auto data = std::make_shared<Weapons::WeaponData>("weapon");
        data->_AudioClipsChanger = std::move(changer);
        auto* item =
            GameObject::CreateWith<WeaponItemDefinition>("weapon item")->GetComponent<WeaponItemDefinition>();
        item->_WeaponData = data;
        Bus::Instance().RaiseEvent<Events::WeaponSelectedEvent>(
            std::make_shared<Events::WeaponSelectedEvent>(item), nullptr, Bus::EventLifeTime::Scene);
    }

    // Declared first, so the runtime exists before the clips and propagators below are made and is
    // destroyed after them.
    Testing::TestRuntime test;
    std::shared_ptr<AudioClip> menuMusic = AudioTesting::Clip(30, "MenuMusic");
    std::shared_ptr<AudioClip> arenaTheme = AudioTesting::Clip(30, "arenaTheme");
    std::shared_ptr<AudioClip> hit = AudioTesting::Clip(0.2f, "weaponHit");
    std::shared_ptr<AudioClip> skill = AudioTesting::Clip(0.5f, "weaponSkill");
    std::shared_ptr<AudioClip> skillEnd = AudioTesting::Clip(0.3f, "weaponSkillEnd");
    std::shared_ptr<AudioClip> land = AudioTesting::Clip(0.3f, "land");
    std::shared_ptr<AudioClip> loop = AudioTesting::Clip(2, "weaponSkillLoop");
    std::shared_ptr<AudioClip> other = AudioTesting::Clip(0.2f, "other");
    std::shared_ptr<EventPropagator> gameEnded = std::make_shared<EventPropagator>("GameEndedEvent");
    std::shared_ptr<EventPropagator> propagator = std::make_shared<EventPropagator>("AttackPressed");
    AudioManager* audio = nullptr;
    AudioSource* music = nullptr;
    AudioSource* effects = nullptr;
    AudioSource* skillLoop = nullptr;
    ClipRecorder* recorder = nullptr;
};

TEST_F(AudioManagerTest, NamesPlayOnTheirGroupAsOneShotsOrAsTheSourceClip) {
    // Adds a second "weaponHit" to the skill loop group, so the lookup has to choose between
    // groups 1 and 2.
    audio->audioGroups[2].audioClips.push_back({"weaponHit", other});
    audio->PlayAudioOnce("weaponHit");
    audio->PlayAudioOnce("land");
    ASSERT_EQ(recorder->voices.size(), 2u);
    EXPECT_EQ(recorder->voices[0].clip, hit.get()) << "the first group holding a name wins";
    EXPECT_FALSE(recorder->voices[0].loop);
    EXPECT_EQ(effects->clip, nullptr) << "a one-shot leaves the source's clip alone";
    EXPECT_TRUE(audio->IsAudioGroupPlaying("jump")) << "the group plays, whichever name asks";
    EXPECT_FALSE(audio->IsAudioGroupPlaying("MenuMusic"));
    EXPECT_FALSE(skillLoop->isPlaying());

    audio->PlayAudioLoop("MenuMusic");
    EXPECT_EQ(music->clip, menuMusic);
    EXPECT_TRUE(recorder->voices.back().loop);
    // Lets the first loop advance, so a time of 0 after the switch proves a restart.
    test.Frames(30);
    audio->PlayAudioLoop("arenaTheme");
    EXPECT_EQ(music->clip, arenaTheme);
    // Voices 0 and 1 are the two one-shots, so index 2 is the "MenuMusic" loop.
    EXPECT_TRUE(recorder->voices[2].stopped) << "the group's other loop is replaced at once";
    EXPECT_FLOAT_EQ(music->time(), 0.0f) << "from the beginning";

    // With true the group stops at once, without a frame in between. Any name of the group will
    // do: the stop names "arenaTheme" and the check asks for "MenuMusic".
    audio->StopAudioFromAudioClipCategory("arenaTheme", true);
    EXPECT_FALSE(audio->IsAudioGroupPlaying("MenuMusic"));
}

TEST_F(AudioManagerTest, UnknownNamesAndEmptyClipsAreSilent) {
    Testing::LogCapture log;
    size_t before = recorder->voices.size();
    audio->PlayAudioOnce("jump");
    audio->PlayAudioLoop("jump");
    // Differs from "weaponHit" only in case, so it counts as an unknown name.
    audio->PlayAudioOnce("weaponhit");
    audio->PlayAudioLoop("nothing");
    audio->StopAudioFromAudioClipCategory("nothing", false);
    EXPECT_FALSE(audio->IsAudioGroupPlaying("nothing"));
    EXPECT_EQ(recorder->voices.size(), before);
    EXPECT_EQ(effects->clip, nullptr);
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
    EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());
}

TEST_F(AudioManagerTest, ArenaSelectionResetsThenOverridesAndWeaponsOverrideOnTop) {
    auto arenaA = AudioTesting::Clip(1, "arena A theme");
    auto w1Hit = AudioTesting::Clip(1, "W1 hit");
    auto w1Skill = AudioTesting::Clip(1, "W1 skill");
    auto w2Hit = AudioTesting::Clip(1, "W2 hit");

    // The overrides build up in order: the first weapon sets the hit and skill clips, and the
    // second replaces only the hit. The arena's theme is touched by neither.
    SelectArena(Changer({{"arenaTheme", arenaA}}));
    SelectWeapon(Changer({{"weaponHit", w1Hit}, {"weaponSkill", w1Skill}}));
    SelectWeapon(Changer({{"weaponHit", w2Hit}}));
    EXPECT_EQ(ClipOf("arenaTheme"), arenaA);
    EXPECT_EQ(ClipOf("weaponHit"), w2Hit);
    EXPECT_EQ(ClipOf("weaponSkill"), w1Skill)
        << "an earlier weapon's override stays for names the later one lacks";

    // A weapon without a changer leaves the current clips as they are, while the arena without one
    // below restores them.
    SelectWeapon(nullptr);
    EXPECT_EQ(ClipOf("weaponHit"), w2Hit);

    // The reset also removes the weapons' overrides. A weapon's clips therefore last only if it is
    // selected after the arena.
    SelectArena(nullptr);
    EXPECT_EQ(ClipOf("arenaTheme"), arenaTheme);
    EXPECT_EQ(ClipOf("weaponHit"), hit);
    EXPECT_EQ(ClipOf("weaponSkill"), skill);

    audio->PlayAudioOnce("weaponHit");
    EXPECT_EQ(recorder->voices.back().clip, hit.get());
}

TEST_F(AudioManagerTest, ChangeWithAnUnknownNameLogsItAndAppliesTheRest) {
    Testing::LogCapture log;
    auto replacement = AudioTesting::Clip(1, "replacement");
    // The capital W makes the first name unknown. It is placed first so that stopping at the error
    // would leave "land" unchanged.
    SelectArena(Changer({{"Weaponhit", replacement}, {"land", replacement}}));
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{"No audio Weaponhit"});
    EXPECT_EQ(ClipOf("land"), replacement);
}

TEST_F(AudioManagerTest, OnlyOrdinaryCrystalHitsPlayTheHitSound) {
    // This hit carries a plain number and no weapon hit data, and stays silent. The next one
    // carries hit data and no number, and plays.
    Bus::Instance().RaiseEvent<Events::CrystalHitEvent>(
        std::make_shared<Events::CrystalHitEvent>(nullptr, nullptr, 25.0f), nullptr,
        Bus::EventLifeTime::OneTime);
    EXPECT_TRUE(recorder->voices.empty());

    Bus::Instance().RaiseEvent<Events::CrystalHitEvent>(
        std::make_shared<Events::CrystalHitEvent>(
            nullptr, std::make_shared<const WeaponHitData>(Engine::Vector3(), Engine::Vector3()), nullptr),
        nullptr, Bus::EventLifeTime::OneTime);
    EXPECT_EQ(recorder->Started(), std::vector<const AudioClip*>{hit.get()});
}

TEST_F(AudioManagerTest, ListedEventTypesAndPropagatorsPlayTheirNamesOnce) {
    // The payload is null: the sounds depend only on the event's type. Both of its rows play, in
    // table order.
    Bus::Instance().RaiseEvent<Events::GameOverEvent>(nullptr, nullptr, Bus::EventLifeTime::OneTime);
    EXPECT_EQ(recorder->Started(), (std::vector<const AudioClip*>{skillEnd.get(), land.get()}))
        << "each row of the same type plays its own name";

    propagator->RaiseEvent();
    // Skips the two voices of the game-over event and looks only at what the propagator started.
    EXPECT_EQ(recorder->Started(2), std::vector<const AudioClip*>{skill.get()});

    // No row lists this type, so the total stays at 2 + 1 = 3. The row with the null type must not
    // match it either.
    Bus::Instance().RaiseEvent<Events::AttackStartedEvent>(nullptr, nullptr, Bus::EventLifeTime::OneTime);
    EXPECT_EQ(recorder->voices.size(), 3u);
}

TEST_F(AudioManagerTest, GameEndFadesEveryGroupOverOneSecondOfGameTime) {
    audio->PlayAudioLoop("MenuMusic");
    audio->PlayAudioLoop("weaponSkillLoop");
    music->SetVolume(0.8f);
    // Sets the current frame's length to 0.25 s, which the fade uses for its first step as soon as
    // the event is raised.
    test.Frame(0.25);

    gameEnded->RaiseEvent();
    // A quarter of the second has passed, and each source fades in proportion to its own starting
    // volume: 0.8 * 0.75 = 0.6 and 1 * 0.75 = 0.75.
    EXPECT_NEAR(music->volume(), 0.6f, 1e-5f);
    EXPECT_NEAR(skillLoop->volume(), 0.75f, 1e-5f);
    test.Frame(0.25);
    test.Frame(0.25);
    // Three quarters have passed: 0.8 * 0.25 = 0.2.
    EXPECT_NEAR(music->volume(), 0.2f, 1e-5f);
    test.Frame(0.25);
    EXPECT_FLOAT_EQ(music->volume(), 0.0f);
    EXPECT_TRUE(music->isPlaying()) << "stopped one frame after the second is over";

    test.Frame(0.25);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(skillLoop->isPlaying());
    EXPECT_FLOAT_EQ(music->volume(), 0.8f) << "back at its starting volume for the next playback";
    EXPECT_FLOAT_EQ(skillLoop->volume(), 1.0f);
}

TEST_F(AudioManagerTest, FadeStandsStillWhileTheGameIsPaused) {
    audio->PlayAudioLoop("MenuMusic");
    audio->PlayAudioLoop("weaponSkillLoop");
    test.Frame(0.25);
    Time::SetTimeScale(0);
    // A frame at time scale 0 is needed before the stop. Without it the fade's first step would
    // still use the 0.25 s of the frame before.
    test.Frame(0.25);
    audio->StopAudioFromAudioClipCategory("arenaTheme", false);
    test.Frames(120);
    EXPECT_FLOAT_EQ(music->volume(), 1.0f);
    EXPECT_TRUE(music->isPlaying());

    Time::SetTimeScale(1);
    // Four frames of 0.25 s make up the full second, since nothing was counted during the pause.
    // The fifth stops the source.
    test.Frames(5, 0.25);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(skillLoop->isPlaying()) << "only the asked group fades";
    EXPECT_FLOAT_EQ(skillLoop->volume(), 1.0f);
}

TEST_F(AudioManagerTest, OneShotThenLoopWaitsTheFirstClipInRealTime) {
    Time::SetTimeScale(0);
    audio->PlayAudioOnceAndThenLoop("weaponSkill", "weaponSkillLoop");
    EXPECT_EQ(recorder->Started(), std::vector<const AudioClip*>{skill.get()});
    // The first clip lasts 0.5 s. After 0.4 s the loop must still wait, and after 0.6 s it must be
    // running, although game time stands still throughout.
    test.Frames(4, 0.1);
    EXPECT_FALSE(skillLoop->isPlaying());
    test.Frames(2, 0.1);
    EXPECT_EQ(skillLoop->clip, loop);
    EXPECT_TRUE(skillLoop->isPlaying());
}

} // namespace
