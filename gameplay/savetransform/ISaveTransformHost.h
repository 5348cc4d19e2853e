#pragma once

#include <memory>
#include <string>

namespace Engine {
class GameObject;
class Prefab;
} // namespace Engine

class AbstractSTModule;

// What a save-transform module asks of the manager that owns it (AbstractSaveTransformManager
// implements it): its templates, its activation queue and the saving of touched modules.
class ISaveTransformHost {
public:
    virtual ~ISaveTransformHost() = default;
    virtual std::shared_ptr<Engine::Prefab> GetTemplate(const std::string& name) const = 0;
    virtual bool ContainsTemplateFor(const std::string& name) const = 0;
    virtual void EnqueueToActivate(Engine::GameObject* spawned) = 0;
    virtual void AddDirty(AbstractSTModule* module) = 0;
    // Turns false when the host is destroyed, so that modules, which may outlive it, stop using it.
    virtual std::shared_ptr<const bool> HostLifeToken() const = 0;
};
