#pragma once

#include "core/managers/PersistAcrossScenes.h"
#include "engine/device/Application.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Type.h"
#include "engine/runtime/Runtime.h"

#include <exception>
#include <string>

namespace Common::Managers::Detail {

// The single-instance mechanism shared by the scene singletons. One instance of T per runtime:
// registered by its own creation, found in the loaded scenes, or created on first access; its
// Init runs once; after the application starts quitting the accessor answers nullptr.
// `Naming` supplies the name of a created object and the reports around the creation.
template <class T, class Naming> class SceneSingletonCore : public Engine::Component {
public:
    static T* get() {
        Slot& state = Statics();
        if (state.isShuttingDown || Engine::Application::isQuitting()) {
            return nullptr;
        }
        if (T* instance = state.instance.Get()) {
            return instance;
        }
        T* taken = Engine::FindObjectOfType<T>();
        if (!taken) {
            taken = Create();
        }
        taken->gameObject()->template AddComponent<Common::Utils::PersistAcrossScenes>();
        Register(*taken);
        return taken;
    }

protected:
    SceneSingletonCore() = default;

    // One-time set-up of the registered instance.
    virtual void Init() {}

    // Subclasses that override these call the base.
    void Awake() override {
        if (!Statics().instance.Get()) {
            Register(static_cast<T&>(*this));
        }
    }
    void OnApplicationQuit() override {
        Slot& state = Statics();
        state.isShuttingDown = true;
        state.instance.Reset();
    }

    static bool HasInstance() { return Statics().instance.Get() != nullptr; }

private:
    struct Slot {
        Engine::Ref<T> instance;
        bool isShuttingDown = false;
    };
    static Slot& Statics() { return Engine::Runtime::Current().Local<Slot>(); }

    static T* Create() {
        const std::string& fullName = Engine::Type::Of<T>().FullName();
        Naming::ReportMissing(fullName);
        try {
            return Engine::GameObject::Create(Naming::CreatedObjectName(fullName))
                ->template AddComponent<T>();
        } catch (const std::exception&) {
            Naming::ReportCreationProblem(fullName);
            throw;
        }
    }

    static void Register(T& instance) {
        Statics().instance = &instance;
        SceneSingletonCore& core = instance;
        if (!core.initialised_) {
            core.initialised_ = true;
            core.Init();
        }
    }

    bool initialised_ = false;
};

} // namespace Common::Managers::Detail
