/*
 * Tests the catalogue that reads crystal entries from JSON and builds, for each crystal type, a
 * config and templates for the crystal, its debris, its explosion and its gem. The first test
 * loads the game's own content and instantiates the templates of one kind to see that they work
 * and refer to each other. The second feeds in small faulty tables and checks that a bad entry is
 * dropped with an error while the rest is kept.
 */
#include "gameplay/crystals/CrystalCatalogue.h"

#include "core/events/values/FloatValue.h"
#include "core/events/values/ReferenceValue.h"
#include "core/events/values/Vector2Value.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/content/ArenaConfig.h"
#include "gameplay/content/ContentTypes.h"
#include "gameplay/content/CrystalType.h"
#include "gameplay/content/GameConfig.h"
#include "gameplay/content/Gem.h"
#include "gameplay/crystals/Crystal.h"
#include "gameplay/crystals/CrystalConfig.h"
#include "gameplay/crystals/CrystalTemplate.h"
#include "gameplay/crystals/DestroyedCrystal.h"
#include "gameplay/crystals/HPDisplayMesh.h"
#include "gameplay/crystals/gems/FlyToPlayer.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Common::Utils::Json;
using Crystals::CrystalCatalogue;

// What a catalogue needs to load. The runtime is declared first, so it exists before the other
// members are made and is destroyed after them.
struct Catalogue {
    Testing::TestRuntime test;
    std::shared_ptr<Gameplay::Game::GameConfig> game =
        std::make_shared<Gameplay::Game::GameConfig>("GameConfig");
    // The tests keep these three values so that they can check that the gem's FlyToPlayer refers
    // to the very same objects.
    CrystalCatalogue::GemFlight flight{std::make_shared<ReferenceValue>("Player"),
                                       std::make_shared<Vector2Value>(Engine::Vector2(0.4f, 0.9f)),
                                       std::make_shared<FloatValue>(2.5f)};
    ContentTypes types = ContentTypes::Load();
    static constexpr int DebrisLayer = 12;
};

TEST(CrystalCatalogue, EveryCrystalTypeOfTheGameHasItsCrystalDebrisExplosionAndGem) {
    Catalogue c;
    Testing::LogCapture log;
    CrystalCatalogue catalogue = CrystalCatalogue::Load(c.types, c.game, c.flight, Catalogue::DebrisLayer);
    // The streamed text is evaluated only if the check fails, so front() is not called on an empty
    // log.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
    ASSERT_EQ(catalogue.kinds.size(), c.types.crystalTypes.size());
    ASSERT_EQ(catalogue.Templates().size(), catalogue.kinds.size());

    // The purple crystal: three cracks, eight pieces, its explosion higher up.
    const auto& purple = catalogue.kinds.back();
    ASSERT_EQ(purple.config->CrystalType(), c.types.FindCrystalType("Purple"));
    EXPECT_EQ(purple.config->ExplosionSpawnOffset(), Engine::Vector3(0, 1.3f, 0));
    // The config's GemTemplate is the debris, not the gem. The gem is reached one step further on,
    // through the debris object's DestroyedCrystal.
    EXPECT_EQ(purple.config->GemTemplate(), purple.debris);
    EXPECT_EQ(purple.config->Explosion(), purple.explosion);
    EXPECT_EQ(purple.crystal->Config, purple.config);

    // The health comes from the selected arena's entry for this crystal type, so the arena is
    // selected before the crystal is instantiated. The catalogue was loaded earlier with the same
    // GameConfig object, which is why the later selection still counts.
    auto arena = std::make_shared<ArenaConfig>("Volcano");
    CrystalTypeChance chance(purple.config->CrystalType(), 1);
    chance._MaxHP = 80;
    arena->_CrystalTypeChances = {chance};
    c.game->_SelectedArena = arena;
    Engine::GameObject* crystalObject = Engine::Instantiate(*purple.crystal);
    auto* crystal = crystalObject->GetComponent<Crystals::Crystal>();
    ASSERT_NE(crystal, nullptr);
    EXPECT_FLOAT_EQ(crystal->HP()->Value(), 80);
    EXPECT_FALSE(crystalObject->GetComponent<Engine::Collider>()->isTrigger())
        << "the player cannot walk through";
    ASSERT_EQ(crystal->HPDispalys().size(), 1u);
    auto* cracks = dynamic_cast<HPDisplayMesh*>(crystal->HPDispalys()[0].Get());
    ASSERT_NE(cracks, nullptr);
    ASSERT_EQ(cracks->Meshes.size(), 3u);
    for (const auto& crack : cracks->Meshes) {
        EXPECT_FALSE(crack.Mesh->activeSelf()) << "no crack at full health";
    }
    cracks->SetHPPercent(0.4f);
    // The active flags add up as 0 or 1 each: at 40 % health two of the three cracks show.
    EXPECT_EQ(cracks->Meshes[0].Mesh->activeSelf() + cracks->Meshes[1].Mesh->activeSelf() +
                  cracks->Meshes[2].Mesh->activeSelf(),
              2);

    Engine::GameObject* debris = Engine::Instantiate(*purple.debris);
    EXPECT_EQ(debris->GetComponent<DestroyedCrystal>()->GemDataTemplate(), purple.gem);
    auto pieces = debris->GetComponentsInChildren<Engine::Rigidbody>();
    ASSERT_EQ(pieces.size(), 8u);
    EXPECT_EQ(pieces[0]->gameObject()->layer, Catalogue::DebrisLayer);
    // This reference reads as null once the object is destroyed, so it can be checked after the
    // lifetime has passed, when the plain pointer must not be used.
    Engine::Ref<Engine::GameObject> debrisRef = debris;
    // 195 frames of 0.02 s make 3.9 s and ten more make 4.1 s, so the debris must vanish between
    // the two.
    c.test.Frames(195, 0.02);
    EXPECT_TRUE(debrisRef.Get()) << "the debris stays a while";
    c.test.Frames(10, 0.02);
    EXPECT_FALSE(debrisRef.Get()) << "gone after " << CrystalCatalogue::DebrisLifetime << " s";

    Engine::GameObject* gem = Engine::Instantiate(*purple.gem);
    EXPECT_NE(gem->GetComponent<Gem>(), nullptr);
    EXPECT_NE(gem->GetComponent<Engine::Rigidbody>(), nullptr);
    auto* fly = gem->GetComponent<FlyToPlayer>();
    ASSERT_NE(fly, nullptr);
    EXPECT_EQ(fly->PlayerReference, c.flight.player);
    EXPECT_EQ(fly->FlyAfterTime, c.flight.flyAfterTime);
    EXPECT_EQ(fly->AutoScoreTime, c.flight.autoScoreTime);

    Engine::GameObject* explosion = Engine::Instantiate(*purple.explosion);
    // One frame is enough for the burst to put out more than 20 particles.
    c.test.Frame(0.02);
    EXPECT_GT(explosion->GetComponent<Engine::ParticleSystem>()->particleCount(), 20);
}

TEST(CrystalCatalogue, ACrystalThatCannotBeBuiltIsRefusedAndATypeWithoutOneIsNamed) {
    Catalogue c;
    // Only Red and Blue exist here, with no gem types, so "Pink" is unknown and a missing Red
    // crystal is easy to provoke.
    c.types = ContentTypes::Read(Json::parse(R"([{"name": "Red"}, {"name": "Blue"}])"), Json::array());
    struct Case {
        const char* entry;
        std::string reason;
    };
    // Each entry breaks one rule, several of them right at the limit: 2 sides where 3 are needed,
    // a radius of 0, and a crack level of exactly 1, which is already outside.
    for (const Case& refused : std::vector<Case>{
             {R"({"CrystalType": "Pink"})", R"(it names the unknown crystal type "Pink")"},
             {R"({"CrystalType": "Red", "sides": 2})", "its prism needs 3 to 32 sides"},
             {R"({"CrystalType": "Red", "radius": 0})", "its radius, height and tip height must be positive"},
             {R"({"CrystalType": "Red", "_ExplosionSpawnOffset": [0, 1]})",
              "its explosion offset is not three numbers"},
             {R"({"CrystalType": "Red", "crackLevels": [0.5, 1]})",
              "its crack levels must lie between 0 and 1"},
             {R"({"CrystalType": "Red", "debrisPieces": -1})", "it breaks into 0 to 32 pieces"},
         }) {
        Testing::LogCapture log;
        // The valid Blue entry stands first, so one remaining kind shows that a refusal drops its
        // own entry alone.
        Json file = Json::array({Json::parse(R"({"CrystalType": "Blue"})"), Json::parse(refused.entry)});
        CrystalCatalogue catalogue = CrystalCatalogue::Read(file, c.types, c.game, c.flight, 0);
        EXPECT_EQ(catalogue.kinds.size(), 1u) << refused.entry;
        auto errors = log.Texts(Engine::LogLevel::Error);
        // More than one error is allowed, since Red is left without a crystal and that is reported
        // as well. The refusal must come first.
        ASSERT_GE(errors.size(), 1u) << refused.entry;
        EXPECT_NE(errors[0].find("refused (Content/Crystals): " + refused.reason), std::string::npos)
            << errors[0];
    }
    Testing::LogCapture log;
    CrystalCatalogue::Read(Json::parse(R"([{"CrystalType": "Blue"}, {"CrystalType": "Blue"}])"), c.types,
                           c.game, c.flight, 0);
    // Entries are counted from 1 in the messages. The repeated Blue is refused while reading, and
    // the type without a crystal is named after that.
    EXPECT_EQ(
        log.Texts(Engine::LogLevel::Error),
        (std::vector<std::string>{
            R"(Crystal entry 2 refused (Content/Crystals): an earlier crystal has the same crystal type)",
            R"(Crystal type "Red" has no crystal in Content/Crystals: no arena can place it)"}));
}

} // namespace
