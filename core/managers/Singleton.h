#pragma once

#include "engine/runtime/Runtime.h"

#include <memory>

// A lazily created plain object that exists once per runtime. T derives from Singleton<T> and
// has a public parameterless constructor. Holders of the answered pointer keep the object alive
// after Dispose(), which only makes the next access create a new one.
template <class T> class Singleton {
public:
    virtual ~Singleton() = default;

    static std::shared_ptr<T> get() {
        std::shared_ptr<T>& instance = Instance();
        if (!instance) {
            instance = std::make_shared<T>();
        }
        return instance;
    }
    static std::shared_ptr<T> Get() { return get(); }

    // Forgets this object as the instance.
    virtual void Dispose() {
        std::shared_ptr<T>& instance = Instance();
        if (instance.get() == this) {
            instance.reset();
        }
    }

protected:
    Singleton() = default;

private:
    struct Slot {
        std::shared_ptr<T> instance;
    };
    static std::shared_ptr<T>& Instance() { return Engine::Runtime::Current().Local<Slot>().instance; }
};
