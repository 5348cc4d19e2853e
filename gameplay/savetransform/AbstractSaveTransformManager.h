#pragma once

#include "core/managers/Manager.h"
#include "gameplay/helpers/SpawnData.h"
#include "gameplay/savetransform/AbstractSTModule.h"
#include "gameplay/savetransform/IIndexable.h"
#include "gameplay/savetransform/ISaveTransformHost.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Prefab;
} // namespace Engine

// Owns the save-transform modules, the registry of templates by name and the queue of spawned
// objects waiting to be activated, one pass a second. Modules touched during a frame are saved
// once, after the frame's updates. A concrete manager supplies its initialisation and TryActivate.
class AbstractSaveTransformManager : public Common::Managers::Manager, public ISaveTransformHost {
public:
    static constexpr float WAIT_TIME = 1;

    std::vector<std::shared_ptr<Engine::Prefab>> additionals;
    std::vector<std::shared_ptr<Engine::Prefab>> cores;
    std::vector<std::shared_ptr<AbstractSTModule>> modules;

    // Registers the template under its object's own name (the name of the tree it builds);
    // a name already there is logged and replaced only with overrideTemplate.
    void AddRuntimeTemplate(const std::shared_ptr<Engine::Prefab>& templateObject, bool overrideTemplate);
    // Called by the game after a chunk has loaded and before it unloads.
    virtual void ChunkSpawned(const IIndexable& indexable);
    virtual void ChunkDespawned(const IIndexable& indexable);
    std::shared_ptr<Engine::Prefab> GetTemplate(const std::string& name) const override;
    bool ContainsTemplateFor(const std::string& name) const override;
    void DespawnAll();
    // Deactivates the object and queues it, due in SpawnData's wait, for TryActivate.
    void EnqueueToActivate(Engine::GameObject* spawned) override;
    void AddDirty(AbstractSTModule* module) override;
    std::shared_ptr<const bool> HostLifeToken() const override { return LifeToken(); }
    // Registers cores, then additionals, under their AbstractSaveTransform's template name; the
    // first registration of a name wins.
    virtual void PrepareDictionary();
    virtual void SaveAll();
    virtual void LoadAll();
    virtual void DeleteAll();

    const std::vector<SpawnData>& queued() const { return toActivate; }
    float timeToNextPass() const { return timer; }

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    // Activates objects from toActivate (how many, and what to do past their deadline, is the
    // concrete manager's).
    virtual void TryActivate() = 0;

    std::optional<std::map<std::string, std::shared_ptr<Engine::Prefab>>> name2Template;
    std::vector<SpawnData> toActivate;
    float timer = WAIT_TIME;
    std::vector<AbstractSTModule*> dirtyModules;
};
