/*
 * Checks how a crystal comes into the arena and how its health is shown afterwards. The spawner
 * tests first call the weighted draw directly, then run it through an arena, where the drawn type
 * decides both the template and the starting hit points. The display tests feed a health share
 * between 0 and 1 straight into the components, so no damage system is involved. One display
 * switches crack objects on and off; the other moves a float on a private copy of the crystal's
 * material. Frame lengths are given by hand, which is what makes the expected fade values exact.
 */
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/crystals/HPDisplayMaterial.h"
#include "tests/gameplay/weapons/CrystalArena.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace CrystalsTests {

using CrystalTesting::Arena;
using CrystalTesting::Content;
using Engine::Vector3;

TEST(CrystalSpawner, DrawsTheTypeFromTheChancesAsStored) {
    Content content;
    // The chances add up to only 0.6 here. A draw of 0.31 passes red with 0.01 left and lands on
    // green, while 0.9 leaves 0.6, more than green's own 0.3, and still gets green because it is
    // the last entry.
    const std::vector<CrystalTypeChance> chances = {Content::Chance(content.red, 0.3f, 1),
                                                    Content::Chance(content.green, 0.3f, 1)};
    struct Case {
        float v;
        std::shared_ptr<Crystals::CrystalType> expected;
    };
    // What the chances leave below 1 goes to the last entry; a remainder exactly at a chance stays.
    for (const Case& c : std::vector<Case>{{0, content.red},
                                           {0.3f, content.red},
                                           {0.31f, content.green},
                                           {0.9f, content.green},
                                           {1, content.green}}) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(CrystalSpawner::FindTypeToSpawn(chances, c.v), c.expected);
    }
    // With no entries there is no last one to fall back on, so the result is null.
    EXPECT_EQ(CrystalSpawner::FindTypeToSpawn({}, 0.5f), nullptr);
}

TEST(CrystalSpawner, PlacesACrystalOfTheDrawnTypeWithTheArenasHitPointsAndGoes) {
    Arena arena;
    // The parent is moved off the origin to tell world from local positions: a crystal that took
    // its position as local would end up at z = 9 instead of 6.
    arena.crystalsParent->transform().SetPosition(Vector3(0, 0, 3));
    std::map<std::string, int> drawn;
    for (int i = 0; i < 40; ++i) {
        Crystals::Crystal* crystal = arena.SpawnCrystal(Vector3(i * 2.0f, 0, 6));
        ASSERT_NE(crystal, nullptr);
        EXPECT_EQ(crystal->gameObject()->parent(), arena.crystalsParent);
        EXPECT_EQ(crystal->transform().position(), Vector3(i * 2.0f, 0, 6));
        const auto& type = crystal->Config()->CrystalType();
        ++drawn[type->GetName()];
        // The expected hit points depend on the drawn type alone: 30 for red, 50 for the other.
        EXPECT_FLOAT_EQ(crystal->HP()->Value(), type == arena.content.red ? 30 : 50);
    }
    // 0.6 and 0.4 of 40 draws, roughly.
    EXPECT_GT(drawn["Red"], 14);
    EXPECT_GT(drawn["Green"], 8);
    arena.Steps(1);
    EXPECT_TRUE(Engine::FindObjectsOfType<CrystalSpawner>(true).empty())
        << "every spawn point removed itself";

    // The same crystal asset in an arena that gives the type other hit points starts there.
    auto other = std::make_shared<ArenaConfig>("Desert");
    other->_CrystalTypeChances = {Content::Chance(arena.content.green, 1, 60)};
    arena.content.game->_SelectedArena = other;
    // Green started at 50 in the first arena and starts at 60 here, so the selected arena is read
    // at each spawn and not remembered from the earlier ones.
    EXPECT_FLOAT_EQ(arena.SpawnCrystal()->HP()->Value(), 60);
}

TEST(CrystalSpawner, ATypeWithoutATemplateIsLoggedAndPlacesNothing) {
    Arena arena;
    auto purple = std::make_shared<Crystals::CrystalType>("Purple");
    // A single entry with chance 1 makes the draw certain, so the spawner is sure to meet the type
    // that has no template.
    arena.content.arena->_CrystalTypeChances = {Content::Chance(purple, 1, 40)};
    Testing::LogCapture log;
    EXPECT_EQ(arena.SpawnCrystal(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "Crystal spawner CrystalSpawnPoint has no crystal of type Purple"));
}

TEST(HPDisplay, CracksShowFromTheirHealthLevelDown) {
    Testing::TestRuntime test;
    auto* object = Engine::GameObject::Create("Crystal");
    std::vector<Engine::GameObject*> cracks;
    auto* display = object->AddComponent<HPDisplayMesh>();
    // Each crack gets its own level, in the same order as the expected flags in the cases below.
    for (float level : {0.75f, 0.5f, 0.25f}) {
        cracks.push_back(Engine::GameObject::Create("Crack", object));
        display->Meshes.push_back({cracks.back(), level});
    }
    struct Case {
        float percent;
        std::vector<bool> shown;
    };
    // The cases share one display, so their order matters. A share equal to a level already shows
    // that crack (0.5), and the closing step from 0.2 up to 0.9 proves that cracks are hidden
    // again when health rises.
    for (const Case& c : std::vector<Case>{{1, {false, false, false}},
                                           {0.6f, {true, false, false}},
                                           {0.5f, {true, true, false}},
                                           {0.2f, {true, true, true}},
                                           {0.9f, {false, false, false}}}) {
        SCOPED_TRACE(c.percent);
        display->SetHPPercent(c.percent);
        for (size_t i = 0; i < cracks.size(); ++i) {
            EXPECT_EQ(cracks[i]->activeSelf(), c.shown[i]) << "crack " << i;
        }
    }
}

// Builds a crystal with two renderers that share one material, the least needed to see that the
// display swaps them together.
class HPDisplayMaterialTest : public ::testing::Test {
protected:
    // Declared first so that the runtime exists before the constructor creates engine objects, and
    // is destroyed after the other members.
    Testing::TestRuntime test;
    std::shared_ptr<Engine::Material> shared = std::make_shared<Engine::Material>("Crystal");
    std::vector<Engine::MeshRenderer*> renderers;
    HPDisplayMaterial* display = nullptr;

    HPDisplayMaterialTest() {
        shared->SetFloat("_Fill", 1);
        auto* object = Engine::GameObject::Create("Crystal");
        // Kept inactive until both renderers are listed, so the display first becomes active with
        // its list complete.
        object->SetActive(false);
        display = object->AddComponent<HPDisplayMaterial>();
        for (int i = 0; i < 2; ++i) {
            auto* part = Engine::GameObject::Create("Part", object);
            renderers.push_back(part->AddComponent<Engine::MeshRenderer>());
            renderers.back()->SetSharedMaterial(shared);
            display->Renderers.push_back(renderers.back());
        }
        object->SetActive(true);
    }
    // Reads the display's own copy, so call it only once a hit has made that copy.
    float Fill() { return display->DamageMaterial()->GetFloat("_Fill"); }
};

TEST_F(HPDisplayMaterialTest, TheFillMovesToEachHitsShareOverHalfASecondFromThePreviousTarget) {
    display->SetHPPercent(0.5f);
    EXPECT_EQ(renderers[0]->sharedMaterial(), shared) << "ignored before its first frame";

    test.Frame(0.1);
    // The same share is sent again because the first call had no effect; this one makes the copy
    // and starts the fade.
    display->SetHPPercent(0.5f);
    ASSERT_NE(display->DamageMaterial(), shared);
    for (auto* renderer : renderers) {
        EXPECT_EQ(renderer->sharedMaterial(), display->DamageMaterial()) << "one copy for every renderer";
    }
    test.Frame(0.25);
    // Half of the half second has passed, so the fill is midway from 1 to 0.5.
    EXPECT_NEAR(Fill(), 0.75f, 1e-5f);
    // The second hit starts from the first one's target, not from what is shown.
    display->SetHPPercent(0.1f);
    test.Frame(0.25);
    // Midway from 0.5 to 0.1 is 0.3. Starting from the displayed 0.75 would have given 0.425.
    EXPECT_NEAR(Fill(), 0.3f, 1e-5f);
    test.Frame(0.25);
    EXPECT_NEAR(Fill(), 0.1f, 1e-5f);
    test.Frame(0.25);
    // Time past the end of the fade does not carry the fill beyond its target.
    EXPECT_NEAR(Fill(), 0.1f, 1e-5f);
    EXPECT_EQ(shared->GetFloat("_Fill"), 1) << "the shared material is never changed";

    // Full health gives the shared material back and leaves the copy's parameter as it was.
    display->SetHPPercent(1.5f);
    // A share above 1 counts as full health.
    EXPECT_EQ(renderers[1]->sharedMaterial(), shared);
    test.Frame(0.25);
    EXPECT_NEAR(Fill(), 0.1f, 1e-5f);

    display->SetEnabled(false);
    // A share of 0.2 would otherwise put the copy back on the renderers.
    display->SetHPPercent(0.2f);
    EXPECT_EQ(renderers[0]->sharedMaterial(), shared) << "ignored while disabled";
}

} // namespace CrystalsTests
