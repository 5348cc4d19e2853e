/*
 * Delivers typed events to listeners and keeps some of them for later queries. A raise walks the
 * chain of bases of the payload's type, calls the listeners found under each type, then files the
 * context in the scene or the game history. Filing also notes the type under itself and its bases
 * in _ParentType2Children, which VisitStored reads to find stored subtypes. The maps are keyed by
 * the address of the Type object. Setup hooks the scene change that drops the Scene listeners and
 * the scene history.
 */
#include "core/events/UniversalEventsMagistral.h"

#include "core/events/values/EventPropagator.h"
#include "core/events/values/ReferenceValue.h"
#include "core/managers/RoutineProvider.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <exception>

namespace UEM {

namespace {

// Initial capacity of a history list, not a limit: a 21st context is still stored.
constexpr size_t HISTORY_LIST_SIZE = 20;

// The bus of one runtime, made on first use.
struct BusSlot {
    std::unique_ptr<UniversalEventsMagistral> bus;
};

// `type`, then each declared base up to and including the root.
std::vector<const Engine::Type*> TypeChain(const Engine::Type& type) {
    std::vector<const Engine::Type*> chain;
    for (const Engine::Type* t = &type; t; t = t->Base()) {
        chain.push_back(t);
    }
    // Engine classes between a declared chain and the root (such as Asset) declare no base; the
    // root still closes every chain.
    const Engine::Type& root = Engine::Type::Of<Engine::Object>();
    // The chain holds at least `type`, so back() is valid. The test keeps the root from being
    // listed twice, which would deliver a raise twice to the root's listeners.
    if (chain.back() != &root) {
        chain.push_back(&root);
    }
    return chain;
}

// Rethrows to learn the exception's type, so `failure` must not be null. A thrown value outside
// std::exception, such as an int, gives the fixed text.
std::string FailureText(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

} // namespace

void UniversalEventsMagistral::History::Add(const EventContext& context) {
    // A type enters `types` only together with its first list, so the two members hold the same
    // types; GetEventContexts relies on this.
    auto [it, added] = lists.try_emplace(&context.Type());
    if (added) {
        it->second.reserve(HISTORY_LIST_SIZE);
        types.push_back(&context.Type());
    }
    it->second.push_back(context);
}

const std::vector<EventContext>* UniversalEventsMagistral::History::Find(const Engine::Type& type) const {
    auto it = lists.find(&type);
    return it == lists.end() ? nullptr : &it->second;
}

void UniversalEventsMagistral::History::Clear() {
    types.clear();
    lists.clear();
}

UniversalEventsMagistral& UniversalEventsMagistral::Instance() {
    auto& slot = Engine::Runtime::Current().Local<BusSlot>();
    if (!slot.bus) {
        // The constructor is private, which rules out std::make_unique here.
        slot.bus.reset(new UniversalEventsMagistral());
        slot.bus->Setup();
    }
    return *slot.bus;
}

bool UniversalEventsMagistral::Exist() {
    // Asks without making a bus, so code running during shutdown can test first and avoid creating
    // one through Instance().
    return Engine::Runtime::Exists() && Engine::Runtime::Current().Local<BusSlot>().bus != nullptr;
}

UniversalEventsMagistral::~UniversalEventsMagistral() {
    if (Engine::Runtime::Exists()) {
        // Binds the same object and method as Setup did, since the connection is found by an equal
        // callback. Without this the signal would keep a pointer to a destroyed bus.
        Engine::SceneManager::activeSceneChanged().Disconnect(
            Engine::Callback<void(Engine::Scene*, Engine::Scene*)>::Bind(
                this, &UniversalEventsMagistral::ActiveSceneChanged));
    }
}

void UniversalEventsMagistral::Setup() {
    Engine::SceneManager::activeSceneChanged().Connect(
        Engine::Callback<void(Engine::Scene*, Engine::Scene*)>::Bind(
            this, &UniversalEventsMagistral::ActiveSceneChanged));
}

UniversalEventsMagistral::ListenerList&
UniversalEventsMagistral::GetOrAddListToDictionary(const Engine::Type& type) {
    // Adds an empty list for a new type. The reference stays valid when other types are added
    // later, as unordered_map does not move its elements.
    return _Type2Listeners[&type];
}

bool UniversalEventsMagistral::HasCallback(const ListenerList& listeners,
                                           const EventCallback& callback) const {
    return std::any_of(listeners.begin(), listeners.end(),
                       [&](const std::shared_ptr<EventListener>& l) { return l->Action == callback; });
}

void UniversalEventsMagistral::RegisterForEvent(const Engine::Type& type, const EventCallback& callback,
                                                EventLifeTime mask, ListenerLifeTime lifetime) {
    RegisterForEvent(type, callback, static_cast<uint32_t>(mask), static_cast<uint32_t>(lifetime));
}

void UniversalEventsMagistral::RegisterForEvent(const Engine::Type& type, const EventCallback& callback,
                                                uint32_t mask, uint32_t lifetime) {
    ListenerList& listeners = GetOrAddListToDictionary(type);
    // The first registration wins: a callback listed with mask 2 and registered again with mask 4
    // still hears only lifetime bit 2.
    if (HasCallback(listeners, callback)) {
        return;
    }
    listeners.push_back(std::make_shared<EventListener>(lifetime, mask, callback));
}

void UniversalEventsMagistral::RegisterInstance(const Engine::Type& type, const EventCallback& callback,
                                                EventObjectPtr instance, uint32_t lifetime) {
    ListenerList& listeners = GetOrAddListToDictionary(type);
    if (listeners.empty()) {
        listeners.reserve(DEFAULT_LISTENERS_LIST_SIZE);
    }
    // The bound object plays no part in this check, so one callback can be listed for one object
    // per type at a time.
    if (HasCallback(listeners, callback)) {
        return;
    }
    // With every mask bit set, the lifetime test passes for each nonzero lifetime, and the
    // payload's identity decides.
    listeners.push_back(std::make_shared<EventInstanceListener>(
        lifetime, static_cast<uint32_t>(EventLifeTime::All), callback, instance));
}

void UniversalEventsMagistral::Unregister(const Engine::Type& type, const EventCallback& callback,
                                          const Engine::Object* instance, bool instanceListeners) {
    // Uses find rather than GetOrAddListToDictionary, so an unknown type leaves no empty list
    // behind.
    auto it = _Type2Listeners.find(&type);
    if (it == _Type2Listeners.end()) {
        return;
    }
    std::erase_if(it->second, [&](const std::shared_ptr<EventListener>& listener) {
        if (!(listener->Action == callback)) {
            return false;
        }
        if (!instanceListeners) {
            return listener->CanBeSimpleDeleted();
        }
        // A plain listener with the same callback fails the cast and stays listed.
        auto* bound = dynamic_cast<const EventInstanceListener*>(listener.get());
        return bound && bound->IsBoundTo(instance);
    });
}

void UniversalEventsMagistral::Raise(const Engine::Type& type, EventObjectPtr payload,
                                     const Engine::Object* sender, uint32_t lifetime) {
    EventContext context(std::move(payload), sender, Engine::Time::time(), type, lifetime);
    // The lists are copied before the first call, because a callback may register or unregister
    // and so change the vectors or the map during the loop. A listener added meanwhile first hears
    // the next raise; one removed meanwhile is kept alive by the copy and still hears this one.
    std::vector<ListenerList> snapshot;
    for (const Engine::Type* t : TypeChain(type)) {
        if (auto it = _Type2Listeners.find(t); it != _Type2Listeners.end()) {
            snapshot.push_back(it->second);
        }
    }
    for (const ListenerList& listeners : snapshot) {
        for (const auto& listener : listeners) {
            try {
                listener->TryCall(context);
            } catch (...) {
                Engine::Log::Error("A listener of " + type.FullName() +
                                   " failed: " + FailureText(std::current_exception()));
            }
        }
    }
    // Stored after delivery, so a listener that queries the history does not find the current
    // raise yet, and a raise made inside a callback is stored before the outer one.
    AddEventToHistory(context);
}

void UniversalEventsMagistral::RaiseEventFromPropagator(EventObjectPtr payload,
                                                        const EventPropagator& propagator) {
    // The asset is the sender, and its own type, not the payload's, is the key under which the
    // context is stored.
    AddEventToHistory(EventContext(std::move(payload), &propagator, Engine::Time::time(),
                                   propagator.GetType(), static_cast<uint32_t>(propagator.EventLifeTime)));
}

void UniversalEventsMagistral::AddEventToHistory(const EventContext& context) {
    // Game is tested first, so a context lands in one history at most: lifetime 6 (Scene and Game)
    // goes to the game history alone, and lifetime 1 (OneTime) is not kept.
    if (context.Lifetime() & static_cast<uint32_t>(EventLifeTime::Game)) {
        _GameHistory.Add(context);
    } else if (context.Lifetime() & static_cast<uint32_t>(EventLifeTime::Scene)) {
        _SceneHistory.Add(context);
    } else {
        return;
    }
    ResolveParentTypes(context.Type());
}

void UniversalEventsMagistral::ResolveParentTypes(const Engine::Type& type) {
    for (const Engine::Type* parent : TypeChain(type)) {
        // The chain starts with `type` itself, so each stored type is also its own child and a
        // query for the exact type finds it. These entries outlive a scene change, which is why
        // VisitStored must accept a child without a list.
        auto& children = _ParentType2Children[parent];
        if (std::find(children.begin(), children.end(), &type) == children.end()) {
            children.push_back(&type);
        }
    }
}

void UniversalEventsMagistral::ActiveSceneChanged(Engine::Scene*, Engine::Scene*) {
    for (auto& [type, listeners] : _Type2Listeners) {
        std::erase_if(listeners, [](const std::shared_ptr<EventListener>& listener) {
            // Tests the listener's own lifetime, where Scene is 1, not the event mask, where Scene
            // is 2. A lifetime of 3 is dropped too, despite its Game bit.
            return (listener->Lifetime & static_cast<uint32_t>(ListenerLifeTime::Scene)) != 0;
        });
    }
    _SceneHistory.Clear();
}

void UniversalEventsMagistral::VisitStored(const Engine::Type& type,
                                           const std::function<bool(const EventContext&)>& visit) const {
    auto it = _ParentType2Children.find(&type);
    if (it == _ParentType2Children.end()) {
        return;
    }
    for (const Engine::Type* stored : it->second) {
        for (const History* history : {&_SceneHistory, &_GameHistory}) {
            if (const auto* contexts = history->Find(*stored)) {
                for (const EventContext& context : *contexts) {
                    if (!visit(context)) {
                        // Leaves all three loops at once, so a full output span ends the whole
                        // search.
                        return;
                    }
                }
            }
        }
    }
}

std::vector<EventContext> UniversalEventsMagistral::GetEventContexts() const {
    std::vector<EventContext> contexts;
    for (const History* history : {&_SceneHistory, &_GameHistory}) {
        for (const Engine::Type* type : history->types) {
            // at() finds a list for each entry, since History::Add fills both members together.
            const auto& list = history->lists.at(type);
            contexts.insert(contexts.end(), list.begin(), list.end());
        }
    }
    return contexts;
}

void UniversalEventsMagistral::StartDelayedRaise(Engine::Routine routine) {
    // Nothing is started once the application is quitting.
    if (RoutineProvider* host = RoutineProvider::get()) {
        host->StartRoutine(std::move(routine));
    }
}

void UniversalEventsMagistral::RegisterForEvent(const Engine::Callback<void(ReferenceValue&)>& callback,
                                                ReferenceValue& reference) {
    // These subscriptions live in the asset's own list, not in _Type2Listeners, so a scene change
    // does not drop them here; the subscriber has to unregister.
    reference.OnValueChange.Remove(callback);
    reference.OnValueChange.Add(callback);
}

void UniversalEventsMagistral::UnregisterForEvent(const Engine::Callback<void(ReferenceValue&)>& callback,
                                                  ReferenceValue& reference) {
    reference.OnValueChange.Remove(callback);
}

void UniversalEventsMagistral::RegisterForEvent(const Engine::Callback<void(const EventObjectPtr&)>& callback,
                                                EventPropagator& propagator) {
    propagator.OnEvent.Remove(callback);
    propagator.OnEvent.Add(callback);
}

void UniversalEventsMagistral::UnregisterForEvent(
    const Engine::Callback<void(const EventObjectPtr&)>& callback, EventPropagator& propagator) {
    propagator.OnEvent.Remove(callback);
}

} // namespace UEM
