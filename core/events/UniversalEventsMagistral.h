#pragma once

#include "core/events/EventContext.h"
#include "core/events/EventInstanceListener.h"
#include "core/events/EventListener.h"
#include "core/events/values/ValuePrimitive.h"
#include "engine/object/Object.h"
#include "engine/object/Type.h"
#include "engine/routines/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Engine {
class Scene;
}
class ReferenceValue;
class EventPropagator;

namespace UEM {

namespace Detail {
// A payload type must declare its own direct base with ENGINE_TYPE, or the bus would skip the
// bases between it and the root when delivering. The root itself declares nothing.
template <class T> constexpr bool DeclaresBase() {
    if constexpr (std::is_same_v<T, Engine::Object>) {
        return true;
    } else if constexpr (requires { typename T::EngineSelf; }) {
        return std::is_same_v<typename T::EngineSelf, T>;
    } else {
        return false;
    }
}
} // namespace Detail

// The typed publish/subscribe bus. Listeners register per payload type; a raise reaches the
// listeners of the payload's type and then of each base type up to the root, in registration
// order, and Scene or Game raises are kept in a scene or game history for later queries. There is
// one bus per engine runtime, made on first use; the scene history and the Scene-lifetime
// listeners are dropped whenever the active scene changes.
class UniversalEventsMagistral {
public:
    enum class EventLifeTime : uint32_t { OneTime = 1, Scene = 2, Game = 4, All = 0xFFFFFFFFu };
    enum class ListenerLifeTime : uint32_t { Scene = 1, Game = 2 };

    static constexpr size_t DEFAULT_LISTENERS_LIST_SIZE = 10;

    template <class T> using Filter = std::function<bool(const T*)>;

    static UniversalEventsMagistral& Instance();
    // Whether the bus has been made in the current runtime.
    static bool Exist();

    ~UniversalEventsMagistral();
    UniversalEventsMagistral(const UniversalEventsMagistral&) = delete;
    UniversalEventsMagistral& operator=(const UniversalEventsMagistral&) = delete;

    // Plain listener of T. A callback already listed for T (plain or bound to an object) makes
    // this a no-op.
    template <class T>
    void RegisterForEvent(const EventCallback& callback, EventLifeTime mask, ListenerLifeTime lifetime) {
        RegisterForEvent<T>(callback, static_cast<uint32_t>(mask), static_cast<uint32_t>(lifetime));
    }
    template <class T>
    void RegisterForEvent(const EventCallback& callback, uint32_t mask, uint32_t lifetime) {
        CheckPayloadType<T>();
        RegisterForEvent(Engine::Type::Of<T>(), callback, mask, lifetime);
    }
    // Plain listener of a type chosen at run time.
    void RegisterForEvent(const Engine::Type& type, const EventCallback& callback, EventLifeTime mask,
                          ListenerLifeTime lifetime);
    void RegisterForEvent(const Engine::Type& type, const EventCallback& callback, uint32_t mask,
                          uint32_t lifetime);
    // Instance listener: hears only raises of T whose payload is `instance` itself, with any
    // lifetime.
    template <class T>
    void RegisterForEvent(const EventCallback& callback, const std::shared_ptr<const T>& instance,
                          ListenerLifeTime lifetime) {
        CheckPayloadType<T>();
        RegisterInstance(Engine::Type::Of<T>(), callback, instance, static_cast<uint32_t>(lifetime));
    }

    // Removes the plain listeners of T (not of its bases or subtypes) with an equal callback.
    template <class T> void UnregisterForEvent(const EventCallback& callback) {
        CheckPayloadType<T>();
        Unregister(Engine::Type::Of<T>(), callback, nullptr, false);
    }
    // Removes the instance listeners of T with an equal callback bound to `instance`.
    template <class T>
    void UnregisterForEvent(const EventCallback& callback, const std::shared_ptr<const T>& instance) {
        CheckPayloadType<T>();
        Unregister(Engine::Type::Of<T>(), callback, instance.get(), true);
    }

    // Delivers the payload (may be null) to the listeners of T and of each base of T, then stores
    // it in the game history (Game bit) or the scene history (Scene bit). A listener that throws
    // is logged and skipped: the others still hear the raise and it is still stored.
    template <class T>
    void RaiseEvent(std::shared_ptr<const T> payload, const Engine::Object* sender, EventLifeTime lifetime) {
        RaiseEvent<T>(std::move(payload), sender, static_cast<uint32_t>(lifetime));
    }
    template <class T>
    void RaiseEvent(std::shared_ptr<const T> payload, const Engine::Object* sender, uint32_t lifetime) {
        CheckPayloadType<T>();
        Raise(Engine::Type::Of<T>(), std::move(payload), sender, lifetime);
    }
    // The same raise after `delay` seconds of real time, run as a routine of the runtime's routine
    // host; the caller goes on at once.
    template <class T>
    void RaiseEventDelayed(std::shared_ptr<const T> payload, const Engine::Object* sender, float delay,
                           EventLifeTime lifetime) {
        CheckPayloadType<T>();
        StartDelayedRaise(
            DelayedRaise<T>(std::move(payload), sender, delay, static_cast<uint32_t>(lifetime)));
    }
    // History entry for a raise of an event asset; no bus listener is called.
    void RaiseEventFromPropagator(EventObjectPtr payload, const EventPropagator& propagator);

    // Forwarding forms for the shared assets: registering removes the callback from the asset's own
    // list and appends it again (so it is there once); unregistering removes it.
    template <class V>
    requires(std::is_same_v<V, bool> || std::is_same_v<V, int> ||
             std::is_same_v<V, float>) void RegisterForEvent(const typename ValuePrimitive<V>::ChangeCallback&
                                                                 callback,
                                                             ValuePrimitive<V>& value) {
        value.OnValueChange.Remove(callback);
        value.OnValueChange.Add(callback);
    }
    template <class V>
    requires(
        std::is_same_v<V, bool> || std::is_same_v<V, int> ||
        std::is_same_v<V, float>) void UnregisterForEvent(const typename ValuePrimitive<V>::ChangeCallback&
                                                              callback,
                                                          ValuePrimitive<V>& value) {
        value.OnValueChange.Remove(callback);
    }
    void RegisterForEvent(const Engine::Callback<void(ReferenceValue&)>& callback, ReferenceValue& reference);
    void UnregisterForEvent(const Engine::Callback<void(ReferenceValue&)>& callback,
                            ReferenceValue& reference);
    void RegisterForEvent(const Engine::Callback<void(const EventObjectPtr&)>& callback,
                          EventPropagator& propagator);
    void UnregisterForEvent(const Engine::Callback<void(const EventObjectPtr&)>& callback,
                            EventPropagator& propagator);

    // The stored payloads of T and of its subtypes: for each stored type in first-stored order,
    // its scene entries, then its game entries. Always a new list.
    template <class T>
    std::vector<std::shared_ptr<const T>> GetStoredEventsAlloc(const Filter<T>& filter = {}) const {
        std::vector<std::shared_ptr<const T>> found;
        VisitStored(Engine::Type::Of<T>(), [&](const EventContext& context) {
            Accept<T>(context, filter, found);
            return true;
        });
        return found;
    }
    // The same payloads written into `out` from index 0 until it is full; answers how many.
    template <class T>
    size_t GetStoredEvents(std::span<std::shared_ptr<const T>> out, const Filter<T>& filter = {}) const {
        size_t written = 0;
        if (out.empty()) {
            return 0;
        }
        VisitStored(Engine::Type::Of<T>(), [&](const EventContext& context) {
            auto payload = context.Translate<T>();
            if (!filter || filter(payload.get())) {
                out[written++] = std::move(payload);
            }
            return written < out.size();
        });
        return written;
    }
    // Every stored context: the scene history, then the game history.
    std::vector<EventContext> GetEventContexts() const;

private:
    using ListenerList = std::vector<std::shared_ptr<EventListener>>;
    // Stored contexts per payload type, the types kept in the order they were first stored.
    struct History {
        std::vector<const Engine::Type*> types;
        std::unordered_map<const Engine::Type*, std::vector<EventContext>> lists;
        void Add(const EventContext& context);
        const std::vector<EventContext>* Find(const Engine::Type& type) const;
        void Clear();
    };

    UniversalEventsMagistral() = default;

    template <class T> static constexpr void CheckPayloadType() {
        static_assert(Detail::DeclaresBase<T>(),
                      "bus payload types declare their direct base with ENGINE_TYPE(Self, Base)");
    }
    template <class T>
    static void Accept(const EventContext& context, const Filter<T>& filter,
                       std::vector<std::shared_ptr<const T>>& found) {
        auto payload = context.Translate<T>();
        if (!filter || filter(payload.get())) {
            found.push_back(std::move(payload));
        }
    }
    template <class T>
    static Engine::Routine DelayedRaise(std::shared_ptr<const T> payload, const Engine::Object* sender,
                                        float delay, uint32_t lifetime) {
        co_await Engine::WaitForSecondsRealtime(delay);
        Instance().RaiseEvent<T>(std::move(payload), sender, lifetime);
    }

    void Setup();
    ListenerList& GetOrAddListToDictionary(const Engine::Type& type);
    bool HasCallback(const ListenerList& listeners, const EventCallback& callback) const;
    void RegisterInstance(const Engine::Type& type, const EventCallback& callback, EventObjectPtr instance,
                          uint32_t lifetime);
    void Unregister(const Engine::Type& type, const EventCallback& callback, const Engine::Object* instance,
                    bool instanceListeners);
    void Raise(const Engine::Type& type, EventObjectPtr payload, const Engine::Object* sender,
               uint32_t lifetime);
    void AddEventToHistory(const EventContext& context);
    void ResolveParentTypes(const Engine::Type& type);
    void ActiveSceneChanged(Engine::Scene* oldScene, Engine::Scene* newScene);
    // Calls `visit` on the stored contexts of `type` and its stored subtypes until it answers false.
    void VisitStored(const Engine::Type& type, const std::function<bool(const EventContext&)>& visit) const;
    static void StartDelayedRaise(Engine::Routine routine);

    std::unordered_map<const Engine::Type*, ListenerList> _Type2Listeners;
    History _SceneHistory;
    History _GameHistory;
    std::unordered_map<const Engine::Type*, std::vector<const Engine::Type*>> _ParentType2Children;
};

} // namespace UEM
