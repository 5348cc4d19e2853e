#pragma once

#include "engine/object/Object.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace Engine {

// Objects the engine owns and may destroy: scene objects, components and assets. Each has a name,
// an instance id unique in the process and a life flag that weak references (Ref<T>) observe.
class EngineObject : public Object {
public:
    ~EngineObject() override;

    const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    uint64_t GetInstanceID() const { return instanceId_; }

    // Shared flag that turns false when the object is destroyed (freed).
    std::shared_ptr<const bool> LifeToken() const { return alive_; }

    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;

protected:
    explicit EngineObject(std::string name = {});

private:
    std::string name_;
    uint64_t instanceId_;
    std::shared_ptr<bool> alive_;
};

// A weak reference to an engine object: answers nullptr once the object has been freed, instead
// of dangling. Use it for references kept across frames to objects owned elsewhere.
template <class T> class Ref {
public:
    Ref() = default;
    // No object; T may still be incomplete here.
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), alive_(object ? object->LifeToken() : nullptr) {}
    // An engine object held through a base or an interface it implements (T need not be an engine
    // object itself): turns null when the object is freed, as any reference to it does.
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(U* object)
        : object_(object), alive_(object ? object->LifeToken() : nullptr) {}

    T* Get() const { return alive_ && *alive_ ? object_ : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    void Reset() { *this = Ref(); }

private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

} // namespace Engine
