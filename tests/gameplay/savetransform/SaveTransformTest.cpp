/*
 * Exercises the saving of placed objects: trees join a module, are written as records at the end
 * of a frame, are frozen into records when their chunk goes away and are rebuilt when it returns.
 * The module here keeps its texts in memory, the trees derive their chunk from their position, and
 * the manager wakes whatever is queued. The fixture joins them through one template whose trees
 * point at the fixture's module. The manager has to be made before trees are stepped, because a
 * module that has not been set up reports an error instead of taking them.
 */
#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"
#include "engine/transform/Transform.h"
#include "gameplay/savetransform/AbstractSTModule.h"
#include "gameplay/savetransform/AbstractSaveTransform.h"
#include "gameplay/savetransform/AbstractSaveTransformManager.h"
#include "tests/engine/math/MathPrinters.h"
#include "tests/support/TestRuntime.h"
#include "tests/utilities/behaviours/BuildWithSettings.h"
#include "utilities/json/JSONHelper.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace {

using Common::Model::Settings;
using Engine::GameObject;
using Engine::Vector3;

// Compares by coordinates, not by address. That matters because the chunk, tree and module
// functions below make a new index object at each call, so two indices of the same chunk are
// different objects.
struct ChunkIndex : IVector3Index {
    int32_t x, y, z;
    ChunkIndex(int32_t x_, int32_t y_ = 0, int32_t z_ = 0) : x(x_), y(y_), z(z_) {}
    bool IsEqual(const IVector3Index& o) const override { return o.GetX() == x && o.GetY() == y && o.GetZ() == z; }
    int32_t GetX() const override { return x; }
    int32_t GetY() const override { return y; }
    int32_t GetZ() const override { return z; }
};

struct Chunk : IIndexable {
    int32_t x;
    explicit Chunk(int32_t x_) : x(x_) {}
    std::shared_ptr<const IVector3Index> GetIndex() const override { return std::make_shared<ChunkIndex>(x); }
};

// Keeps its texts in a map and counts its writes.
struct MemoryModule : AbstractSTModule {
    std::map<std::string, std::string> storage;
    int writes = 0;
    using AbstractSTModule::AbstractSTModule;
    // A key that was never written gives nullopt, which is distinct from a stored empty text.
    std::optional<std::string> GetJSON(const std::string& key) override {
        auto it = storage.find(key);
        return it == storage.end() ? std::nullopt : std::optional(it->second);
    }
    void SaveJSON(const std::string& key, const std::string& json) override {
        storage[key] = json;
        // Counts a write even if the text is unchanged, so a needless save shows up in the tests.
        ++writes;
    }
    // Reads back the three numbers kept in the record, so a frozen object can be matched to a
    // chunk without being rebuilt.
    std::shared_ptr<const IVector3Index> GetIndex(const Settings& record) override {
        return std::make_shared<ChunkIndex>(record.GetInt(INDEX_X), record.GetInt(INDEX_Y), record.GetInt(INDEX_Z));
    }
};

// Chunks are 10 units wide along x.
struct Tree : AbstractSaveTransform {
    std::shared_ptr<const IVector3Index> chunkIndex() const override {
        // Rounds down before converting: x = 15 gives chunk 1 and x = -3 gives chunk -1. The cast
        // alone would cut -0.3 to 0 and merge the chunks on both sides of the origin.
        return std::make_shared<ChunkIndex>(static_cast<int32_t>(std::floor(transform().position().x / 10)));
    }
};

// Activates everything queued at each pass.
struct WorldManager : AbstractSaveTransformManager {
    void Init() override {}
    void TryActivate() override {
        for (SpawnData& spawned : toActivate) {
            // An entry that yields no object is passed over, and is still dropped by the clear
            // below.
            if (GameObject* object = static_cast<GameObject*>(spawned)) {
                object->SetActive(true);
            }
        }
        toActivate.clear();
    }
};

// Unregisters a tree from its module in its first update.
struct Chopper : Engine::Component {
    Tree* tree = nullptr;
    // Clearing the pointer makes this a single action; later updates find null and do nothing.
    void Update() override {
        if (tree) {
            tree->module->Unregister(tree);
            tree = nullptr;
        }
    }
};

std::vector<Settings::SerializableSettings> Records(const std::string& json) {
    return Common::Utils::JSONHelper::Deserialize<std::vector<Settings::SerializableSettings>>(json);
}

class SaveTransformTest : public ::testing::Test {
protected:
    SaveTransformTest() {
        module = std::make_shared<MemoryModule>("Trees");
        treeTemplate = TreeTemplate("Tree", "Tree");
    }

    std::shared_ptr<Engine::Prefab> TreeTemplate(const std::string& objectName, const std::string& templateName) {
        // Both names are copied because the recipe runs later, at each instantiation. The module
        // is read through `this` at that moment, so the prefab must not be instantiated once the
        // fixture is gone.
        return std::make_shared<Engine::Prefab>(objectName, [this, objectName, templateName](GameObject* parent) {
            GameObject* object = GameObject::Create(objectName, parent);
            auto* tree = object->AddComponent<Tree>();
            tree->templateName = templateName;
            tree->module = module;
            return object;
        });
    }

    WorldManager* MakeManager(std::vector<std::shared_ptr<AbstractSTModule>> modules) {
        WorldManager* made = nullptr;
        // The fields are set while the object is being built, and `made` carries the component
        // out. The list is moved from, so the recipe can supply it for just one build.
        Testing::BuildWithSettings([&](GameObject* parent) {
            GameObject* object = GameObject::Create("SaveTransformManager", parent);
            made = object->AddComponent<WorldManager>();
            made->cores = {treeTemplate};
            made->modules = std::move(modules);
            return object;
        });
        return made;
    }

    Tree* Plant(const Vector3& at, const Vector3& scale = Vector3::one()) {
        // Position and scale are set right after creation, before a frame has run, so the tree is
        // saved with these values and not with the template's.
        GameObject* object = Engine::Instantiate(*treeTemplate);
        object->transform().SetPosition(at);
        object->transform().SetLocalScale(scale);
        return object->GetComponent<Tree>();
    }

    // First among the fixture's data members, so the module and the template are released while
    // the runtime still exists.
    Testing::TestRuntime test;
    std::shared_ptr<MemoryModule> module;
    std::shared_ptr<Engine::Prefab> treeTemplate;
};

TEST_F(SaveTransformTest, ChangesOfAFrameAreWrittenOnceAtItsEndLiveObjectsAfterFrozenRecords) {
    // A record frozen by an earlier run, in chunk 5.
    Settings earlier;
    AbstractSTModule::SaveName("Tree", earlier);
    AbstractSTModule::SaveChunkIndex(ChunkIndex(5), earlier);
    AbstractSTModule::SaveTransform(AbstractSTModule::TransformData{{55, 0, 0}, {}, {1, 1, 1}}, earlier);
    // The key is "STModule_" followed by the module's name, and the text is a list even for a
    // single record.
    module->storage["STModule_Trees"] =
        Common::Utils::JSONHelper::ToJSON(std::vector{earlier.ToSerializableSettings()}, 0, true);
    auto empty = std::make_shared<MemoryModule>("Empty");
    WorldManager* manager = MakeManager({module, empty});
    // The record was read while the manager was being made; no frame has run yet.
    ASSERT_EQ(module->freezed().size(), 1u);

    Tree* felled = Plant({1, 0, 0});
    Plant({2, 0, 0});
    // This tree is planted and removed within the first frame, so it must neither appear in the
    // text nor cause a second write.
    GameObject::Create("Chopper")->AddComponent<Chopper>()->tree = felled;
    test.Frame();
    EXPECT_EQ(module->writes, 1);
    auto records = Records(module->storage.at("STModule_Trees"));
    // One frozen record (x = 55) and one live tree (x = 2); the tree at x = 1 has already left.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].floats->at("positionX"), 55);
    EXPECT_EQ(records[1].floats->at("positionX"), 2);
    EXPECT_EQ(records[1].strings->at("name"), "Tree");
    // x = 2 lies in chunk floor(0.2) = 0.
    EXPECT_EQ(records[1].ints->at("indexX"), 0);
    EXPECT_TRUE(records[1].bools->empty());
    // The live objects moved into the module's container.
    EXPECT_EQ(module->alive().size(), 1u);
    EXPECT_EQ(module->alive()[0]->transform().parent(), module->transformsParent());
    EXPECT_EQ(module->transformsParent()->gameObject()->GetName(), "Trees");

    test.Frame();
    EXPECT_EQ(module->writes, 1); // nothing changed
    // Saves even where nothing has changed, so the module without objects gets a text too: an
    // empty list.
    manager->SaveAll();
    EXPECT_EQ(empty->storage.at("STModule_Empty"), "[\n]");
}

TEST_F(SaveTransformTest, AnUnloadedChunkFreezesItsObjectsAndComesBackInTheSameOrderAndPlaces) {
    WorldManager* manager = MakeManager({module});
    Tree* first = Plant({1, 0, 2}, {2, 2, 2});
    first->transform().SetEulerAngles({0, 30, 0});
    Plant({3, 0, 0});
    // x = 1 and x = 3 fall in chunk 0 and x = 15 in chunk 1, so unloading chunk 0 takes two trees
    // and leaves this one.
    Plant({15, 0, 0});
    test.Frame();
    ASSERT_EQ(module->alive().size(), 3u);
    int writes = module->writes;

    manager->ChunkDespawned(Chunk(0));
    EXPECT_EQ(module->writes, writes); // not marked for saving
    ASSERT_EQ(module->freezed().size(), 2u);
    EXPECT_EQ(AbstractSTModule::GetTransform(*module->freezed()[0]).position, Vector3(1, 0, 2));
    EXPECT_EQ(module->alive().size(), 1u);
    // The removed objects leave the container by the end of this frame; after it, the tree of
    // chunk 1 is the one child left.
    test.Frame();
    EXPECT_EQ(module->transformsParent()->childCount(), 1);

    manager->ChunkSpawned(Chunk(0));
    EXPECT_TRUE(module->freezed().empty());
    Engine::Transform* container = module->transformsParent();
    ASSERT_EQ(container->childCount(), 3);
    // Child 0 is the tree that stayed, so the rebuilt ones follow at 1 and 2, in the order they
    // were planted.
    GameObject* back = container->GetChild(1)->gameObject();
    // Rebuilt objects wait inactive in the manager's queue until an activation pass.
    EXPECT_FALSE(back->activeSelf());
    EXPECT_EQ(back->transform().position(), Vector3(1, 0, 2));
    EXPECT_EQ(back->transform().localScale(), Vector3(2, 2, 2));
    EXPECT_NEAR(back->transform().eulerAngles().y, 30, 1e-3f);
    EXPECT_EQ(container->GetChild(2)->position(), Vector3(3, 0, 0));
    ASSERT_EQ(manager->queued().size(), 2u);

    // The next activation pass (once a second) brings them back to life and into the module.
    test.Run(1.05);
    EXPECT_TRUE(back->activeSelf());
    EXPECT_EQ(module->alive().size(), 3u);
}

TEST_F(SaveTransformTest, RecordsOfUnknownTemplatesAreDroppedAndRuntimeTemplatesGoByObjectName) {
    Testing::LogCapture log;
    WorldManager* manager = MakeManager({module});
    Settings bush;
    AbstractSTModule::SaveName("Bush", bush);
    AbstractSTModule::SaveChunkIndex(ChunkIndex(0), bush);
    // Written after the manager was made, so the record is unknown to the module until LoadAll
    // reads the storage again.
    module->storage["STModule_Trees"] = Common::Utils::JSONHelper::ToJSON(std::vector{bush.ToSerializableSettings()}, 0, true);
    manager->LoadAll();
    // Loading keeps a record whose template is unknown; it is dropped, with an error, when its
    // chunk appears.
    ASSERT_EQ(module->freezed().size(), 1u);
    manager->ChunkSpawned(Chunk(0));
    EXPECT_TRUE(module->freezed().empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "!!Add prefab: with name: Bush to engine !!!"));

    // The object's name and its template name differ on purpose, to show which of the two the
    // manager registers by.
    auto oak = TreeTemplate("Oak", "OakTree");
    manager->AddRuntimeTemplate(oak, false);
    EXPECT_TRUE(manager->ContainsTemplateFor("Oak"));
    EXPECT_FALSE(manager->ContainsTemplateFor("OakTree"));
    auto otherOak = TreeTemplate("Oak", "Other");
    // With false a name that is taken is refused with an error and the first template stays; with
    // true, further down, the new one replaces it.
    manager->AddRuntimeTemplate(otherOak, false);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Can't add Oak to SaveTransformManager"));
    EXPECT_EQ(manager->GetTemplate("Oak"), oak);
    manager->AddRuntimeTemplate(otherOak, true);
    EXPECT_EQ(manager->GetTemplate("Oak"), otherOak);

    // An object whose templateName is not registered stays out of the module.
    Engine::Instantiate(*oak);
    test.Frame();
    EXPECT_TRUE(module->alive().empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "!!Add prefab: Oak with name: OakTree to engine !!!"));
}

// Takes the trees out of the older "Forest" module's storage when it loads.
struct TreesFromForest : MemoryModule {
    using MemoryModule::MemoryModule;
    std::function<bool(const Settings&)> transferSelectionFunction() const override {
        return [](const Settings& record) { return GetName(record) == "Tree"; };
    }
    std::function<Record(const Record&)> transferFunction() const override {
        return [](const Record& record) {
            // The changed scale marks a record as having passed through this function; the test
            // looks for it after loading.
            record->SetFloat(SCALE_X, 3);
            return record;
        };
    }
    // Names the text to take records from. The lookup goes through the same GetJSON, so both
    // modules' texts live in this one map.
    std::optional<std::string> transferPrefsKey() const override { return "STModule_Forest"; }
};

TEST_F(SaveTransformTest, LoadingMovesSelectedRecordsOverFromTheParentModule) {
    auto stored = [](std::vector<std::string> names) {
        std::vector<Settings::SerializableSettings> records;
        std::vector<Settings> stores;
        for (const std::string& name : names) {
            stores.emplace_back();
            AbstractSTModule::SaveName(name, stores.back());
            records.push_back(stores.back().ToSerializableSettings());
        }
        return Common::Utils::JSONHelper::ToJSON(records, 0, true);
    };
    auto trees = std::make_shared<TreesFromForest>("Trees");
    trees->storage["STModule_Forest"] = stored({"Tree", "Bush", "Tree"});
    trees->storage["STModule_Trees"] = stored({"Old tree"});
    MakeManager({trees});
    auto names = [](const std::string& json) {
        std::vector<std::string> found;
        for (const auto& record : Records(json)) {
            found.push_back(record.strings->at("name"));
        }
        return found;
    };
    // The records taken over are gone from the older text, so loading again would not move them
    // twice.
    EXPECT_EQ(names(trees->storage.at("STModule_Forest")), (std::vector<std::string>{"Bush"}));
    // The moved records keep their order and go ahead of the module's own.
    EXPECT_EQ(names(trees->storage.at("STModule_Trees")), (std::vector<std::string>{"Tree", "Tree", "Old tree"}));
    ASSERT_EQ(trees->freezed().size(), 3u);
    EXPECT_EQ(trees->freezed()[0]->GetFloat("scaleX"), 3);
}

TEST_F(SaveTransformTest, ConfigurationFaultsAreReported) {
    Testing::LogCapture log;
    // A manager without templates.
    Testing::BuildWithSettings([&](GameObject* parent) {
        GameObject* object = GameObject::Create("Empty manager", parent);
        // No templates are assigned, and building the manager is enough to have this reported.
        object->AddComponent<WorldManager>();
        return object;
    });
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "ERROR ERROR: CLICK FIND PREFABS BUTTON IN SAVE TRANSFORM MANAGER "));
    // A module used before its manager set it up.
    Tree* early = Plant({0, 0, 0});
    // The tree starts here while no manager has set up its module, so it is turned away with an
    // error.
    test.Frame();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "!!INIT MODULE FIRST Trees !!!"));
    // Registered twice.
    MakeManager({module});
    // Registered by hand, since the tree's own start came too early; the second call then meets an
    // existing entry.
    module->Register(early);
    module->Register(early);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Allready in module"));
    // An object without a module stops its start.
    GameObject::Create("Stray")->AddComponent<Tree>();
    test.Frame();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Assaign module to prefab: Stray"));
}

TEST_F(SaveTransformTest, AModuleThatOutlivesItsManagerNoLongerReachesIt) {
    WorldManager* manager = MakeManager({module});
    // Takes effect at once. A deferred destruction could leave the manager in place when the next
    // tree is planted.
    Engine::DestroyImmediate(manager->gameObject());
    // Capturing begins after the destruction, so the error checked below comes from the new tree.
    Testing::LogCapture log;
    Plant({0, 0, 0});
    test.Frame();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "!!INIT MODULE FIRST Trees !!!"));
    EXPECT_TRUE(module->alive().empty());
}

} // namespace
