#pragma once

#include "core/model/Settings.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/EngineObject.h"
#include "engine/resources/Asset.h"
#include "gameplay/savetransform/AbstractSaveTransform.h"
#include "gameplay/savetransform/IIndexable.h"
#include "gameplay/savetransform/ISaveTransformHost.h"
#include "gameplay/savetransform/ISaveTransformModule.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

// The saved objects of one kind in a world streamed in chunks: the live ones of loaded chunks
// and frozen records of the others. Unloading a chunk turns its objects into records and
// destroys them; loading it turns the records back into objects. All records, frozen and live,
// are written as one JSON list under PrefsKey whenever the live set changed during a frame. A
// concrete module supplies the storage (GetJSON, SaveJSON) and the chunk index of a record.
//
// A record is a settings store holding "name" (the template), "indexX", "indexY", "indexZ" (the
// chunk) and the world position, rotation and (lossy) scale as floats.
class AbstractSTModule : public Engine::Asset, public ISaveTransformModule {
public:
    using Settings = Common::Model::Settings;
    using Record = std::shared_ptr<Settings>;

    static constexpr const char* BASE_PREFS_KEY = "STModule_";
    static constexpr const char* NAME = "name";
    static constexpr const char* INDEX_X = "indexX";
    static constexpr const char* INDEX_Y = "indexY";
    static constexpr const char* INDEX_Z = "indexZ";
    static constexpr const char* POSITION_X = "positionX";
    static constexpr const char* POSITION_Y = "positionY";
    static constexpr const char* POSITION_Z = "positionZ";
    static constexpr const char* ROTATION_X = "rotationX";
    static constexpr const char* ROTATION_Y = "rotationY";
    static constexpr const char* ROTATION_Z = "rotationZ";
    static constexpr const char* ROTATION_W = "rotationW";
    static constexpr const char* SCALE_X = "scaleX";
    static constexpr const char* SCALE_Y = "scaleY";
    static constexpr const char* SCALE_Z = "scaleZ";

    struct TransformData {
        Engine::Vector3 position;
        Engine::Quaternion rotation;
        Engine::Vector3 scale;
    };

    explicit AbstractSTModule(std::string name) : Engine::Asset(std::move(name)) {}

    // "STModule_" and the module asset's name.
    virtual std::string PrefsKey() const;
    // Moving records over from another module's storage: all three present, or none (the base).
    virtual std::function<bool(const Settings&)> transferSelectionFunction() const { return {}; }
    virtual std::function<Record(const Record&)> transferFunction() const { return {}; }
    virtual std::optional<std::string> transferPrefsKey() const { return std::nullopt; }

    // Takes the manager that owns the module (kept as long as it lives) and loads the records.
    virtual void Init(ISaveTransformHost* host);
    void Register(AbstractSaveTransform* controller) override;
    void Unregister(AbstractSaveTransform* controller) override;
    // A copy of the record's template below the container, placed as saved and queued inactive
    // with the manager; nullptr (logged) when the template is not registered.
    virtual Engine::GameObject* Spawn(const Record& settings);
    virtual std::shared_ptr<Engine::Prefab> GetTemplate(const std::string& name) const;
    virtual bool ContainsTemplateFor(const std::string& name) const;
    // The controller's own record, rewritten from its object now.
    virtual Record Save(AbstractSaveTransform* controller);
    virtual void ChunkSpawned(const IIndexable& chunk);
    virtual void ChunkDespawned(const IIndexable& chunk);
    // Destroys every object in the container at once (the lists stay as they are).
    virtual void DeleteAll();
    virtual void SaveAll();
    virtual void LoadSaved();
    virtual void LoadFreezed(const std::string& prefKey);
    virtual void TransferSettingsFromParent();
    // The stored text under the key (nothing or empty when there is none).
    virtual std::optional<std::string> GetJSON(const std::string& key) = 0;
    virtual void SaveJSON(const std::string& key, const std::string& json) = 0;
    // The chunk index of a record.
    virtual std::shared_ptr<const IVector3Index> GetIndex(const Settings& record) = 0;

    void RegisterToFreezed(AbstractSaveTransform* saveTransform) override;
    // Writes the records as the JSON writer's list under `prefsKey` (PrefsKey when none).
    void SaveToPrefs(const std::vector<Record>& toSave, const std::optional<std::string>& prefsKey);
    void LogJson();
    void Clear() {}

    // The container of the module's objects: an empty object named after the module at the
    // origin, made again when it is gone.
    Engine::Transform* transformsParent();
    const std::vector<Engine::Ref<AbstractSaveTransform>>& alive() const { return alive_; }
    const std::vector<Record>& freezed() const { return freezed_; }

    // The module asset's name.
    using Engine::Asset::GetName;
    // The "name" text; std::out_of_range when the record has none.
    static std::string GetName(const Settings& store);
    // Position, rotation and scale, absent entries giving 0, the identity and 1.
    static TransformData GetTransform(const Settings& store);
    bool IsSameChunk(const Settings& store, const IVector3Index& index);
    static void SaveName(const std::string& name, Settings& store);
    static void SaveChunkIndex(const IVector3Index& index, Settings& store);
    static void SaveTransform(const Engine::Transform& transform, Settings& store);
    static void SaveTransform(const TransformData& data, Settings& store);

protected:
    std::vector<Engine::Ref<AbstractSaveTransform>> alive_;
    std::vector<Record> freezed_;
    Engine::Ref<Engine::Transform> moduleSpawnedParent;
    // The owning manager while it lives, null before Init and after its end.
    ISaveTransformHost* manager() const;

private:
    ISaveTransformHost* stManager = nullptr;
    std::shared_ptr<const bool> stManagerAlive;
};
