#pragma once

#include "engine/object/Component.h"
#include "engine/object/Type.h"
#include "gameplay/crystals/systems/System.h"

#include <functional>
#include <memory>
#include <vector>

namespace Systems {

// The scene component that creates the gameplay systems it lists, each once per run: a second
// initializer, or this one in the next arena, creates only the kinds not created yet. The systems
// belong to the run (its runtime) from then on.
class SystemInitializer : public Engine::Component {
public:
    // A system class to create, made with its constructor without arguments.
    struct SystemReference {
        const Engine::Type* type = nullptr;
        std::function<std::unique_ptr<System>()> create;

        template <class T> static SystemReference Of() {
            return {&Engine::Type::Of<T>(), [] { return std::unique_ptr<System>(new T()); }};
        }
    };

    std::vector<SystemReference> Systems;

    // The first created system whose class is exactly T, or null.
    template <class T> static T* GetSystem() { return static_cast<T*>(Find(Engine::Type::Of<T>())); }
    // The classes created so far in this run, in creation order.
    static std::vector<const Engine::Type*> CreatedSystems();
    // The systems created so far in this run, in creation order.
    static const std::vector<std::unique_ptr<System>>& CreatedSystemObjects();

protected:
    void Awake() override;

private:
    static System* Find(const Engine::Type& type);
};

} // namespace Systems
