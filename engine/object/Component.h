#pragma once

#include "engine/object/EngineObject.h"
#include "engine/routines/RoutineHandle.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace Engine {

class GameObject;
class Transform;
class Routine;
class Runtime;
class Collider;
class ContactReceivers;
struct Collision;

// A piece of behaviour or data attached to one scene object. The runtime calls the hooks in the
// common component-engine order (docs/ARCHITECTURE.md): Awake and OnEnable when the object is
// first active, Start before the first Update, FixedUpdate per fixed step, Update and LateUpdate
// per frame, OnGUI after rendering, OnDisable and OnDestroy at removal, OnApplicationQuit on quit;
// OnApplicationPause when the application goes to the background (true) and comes back (false);
// the collision and trigger reports right after each physics step (engine/physics).
// An exception escaping a hook is logged and the frame goes on.
class Component : public EngineObject {
public:
    GameObject& GetGameObject() const { return *gameObject_; }
    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Routines run on this component and end with it (destroyed, or its object deactivated).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Shorthands for the owning object's component queries.
    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}

private:
    friend class GameObject;
    friend class Runtime;
    friend class ContactReceivers;

    // The per-frame hooks a class overrides: the frame loop calls only those, the others doing
    // nothing. Classes made other than through AddComponent keep all of them.
    enum FrameHook : uint8_t {
        FixedUpdateHook = 1,
        UpdateHook = 2,
        LateUpdateHook = 4,
        OnGUIHook = 8,
        AllFrameHooks = 15,
    };
    template <class T> static constexpr uint8_t FrameHooksOf();
    // &T::Update is Component's own hook unless T or a class between overrides it; an override
    // that may not be named here resolves to the fallback and counts as kept.
    template <class T> static auto FixedUpdateOf(int) -> decltype(&T::FixedUpdate);
    template <class T> static void FixedUpdateOf(...);
    template <class T> static auto UpdateOf(int) -> decltype(&T::Update);
    template <class T> static void UpdateOf(...);
    template <class T> static auto LateUpdateOf(int) -> decltype(&T::LateUpdate);
    template <class T> static void LateUpdateOf(...);
    template <class T> static auto OnGUIOf(int) -> decltype(&T::OnGUI);
    template <class T> static void OnGUIOf(...);

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool onEnableCalled_ = false; // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyQueued_ = false;
    bool destroyed_ = false;
    long updateSlot_ = -1; // position in the runtime's list of enabled components
    uint8_t frameHooks_ = AllFrameHooks;
};

template <class T> constexpr uint8_t Component::FrameHooksOf() {
    using Own = void (Component::*)();
    auto kept = [](bool own, FrameHook hook) { return own ? 0 : static_cast<int>(hook); };
    return static_cast<uint8_t>(kept(std::is_same_v<decltype(FixedUpdateOf<T>(0)), Own>, FixedUpdateHook) |
                                kept(std::is_same_v<decltype(UpdateOf<T>(0)), Own>, UpdateHook) |
                                kept(std::is_same_v<decltype(LateUpdateOf<T>(0)), Own>, LateUpdateHook) |
                                kept(std::is_same_v<decltype(OnGUIOf<T>(0)), Own>, OnGUIHook));
}

} // namespace Engine

#include "engine/object/GameObject.h"

namespace Engine {
template <class T> T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
} // namespace Engine
