#pragma once

#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>

namespace Engine {

namespace Detail {
inline uint64_t NextCallbackId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}
} // namespace Detail

template <class Signature> class Callback;

// A callable with identity. Two callbacks bound to the same receiver and member function are
// equal even when they were made separately, so an owner can unregister with a fresh
// Callback::Bind(this, &Owner::OnThing). A callback made from a free function equals others made
// from that function; one made from a lambda equals only its own copies. The empty callback
// equals only the empty callback.
template <class R, class... Args> class Callback<R(Args...)> {
public:
    Callback() = default;

    template <class C, class M> static Callback Bind(C* receiver, M method) {
        static_assert(std::is_member_function_pointer_v<M>);
        Callback cb;
        cb.receiver_ = receiver;
        cb.SetKey(method);
        cb.call_ = [receiver, method](Args... args) -> R {
            return (receiver->*method)(std::forward<Args>(args)...);
        };
        return cb;
    }

    static Callback FromFunction(R (*function)(Args...)) {
        Callback cb;
        cb.SetKey(function);
        cb.call_ = function;
        return cb;
    }

    // A callback of its own identity; equal only to its copies.
    template <class F> static Callback FromLambda(F&& function) {
        Callback cb;
        uint64_t id = Detail::NextCallbackId();
        cb.SetKey(id);
        cb.call_ = std::function<R(Args...)>(std::forward<F>(function));
        return cb;
    }

    explicit operator bool() const { return static_cast<bool>(call_); }
    R operator()(Args... args) const { return call_(std::forward<Args>(args)...); }

    bool operator==(const Callback& other) const {
        return receiver_ == other.receiver_ && keySize_ == other.keySize_ &&
               std::memcmp(key_, other.key_, keySize_) == 0 &&
               static_cast<bool>(call_) == static_cast<bool>(other.call_);
    }
    size_t Hash() const {
        size_t h = std::hash<const void*>()(receiver_);
        for (size_t i = 0; i < keySize_; ++i) {
            h = h * 131 + key_[i];
        }
        return h;
    }
    const void* Receiver() const { return receiver_; }

private:
    template <class K> void SetKey(const K& key) {
        static_assert(sizeof(K) <= sizeof(key_), "member function pointer too large");
        std::memset(key_, 0, sizeof(key_));
        std::memcpy(key_, &key, sizeof(K));
        keySize_ = sizeof(K);
    }

    const void* receiver_ = nullptr;
    unsigned char key_[2 * sizeof(void*) + sizeof(uint64_t)] = {};
    size_t keySize_ = 0;
    std::function<R(Args...)> call_;
};

} // namespace Engine
