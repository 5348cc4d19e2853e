/*
 * Keeps plain, non-owning pointers to renderers and lights per runtime, so whatever is added must
 * be removed before it is destroyed.
 */
#include "engine/render/RenderRegistry.h"

#include "engine/runtime/Runtime.h"

#include <algorithm>

namespace Engine {
namespace {

// Adding an item again keeps its first place, so it is neither drawn twice nor moved.
template <class T> void AddOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) {
        list.push_back(item);
    }
}

} // namespace

RenderRegistry& RenderRegistry::Get() {
    return Runtime::Current().Local<RenderRegistry>();
}

void RenderRegistry::Add(Renderer* renderer) {
    AddOnce(renderers_, renderer);
}

void RenderRegistry::Remove(Renderer* renderer) {
    std::erase(renderers_, renderer);
}

void RenderRegistry::Add(Light* light) {
    AddOnce(lights_, light);
}

void RenderRegistry::Remove(Light* light) {
    std::erase(lights_, light);
}

} // namespace Engine
