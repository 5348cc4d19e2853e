/*
 * Maps layer names to indices and bit masks through a table of 32 names that belongs to the
 * current runtime. Every lookup reads that table, so a name set with SetLayerName counts from the
 * next call on.
 */
#include "engine/physics/LayerMask.h"

#include "engine/runtime/Runtime.h"

#include <array>

namespace Engine {
namespace {

constexpr int LayerCount = 32;

// The runtime's layer names, built-in ones first.
struct LayerNames {
    std::array<std::string, LayerCount> names{"Default", "TransparentFX", "Ignore Raycast",
                                              "",        "Water",         "UI"};
    static bool IsBuiltIn(int layer) {
        return layer == 0 || layer == 1 || layer == 2 || layer == 4 || layer == 5;
    }
};

LayerNames& Names() {
    return Runtime::Current().Local<LayerNames>();
}

} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers are stored as empty strings, so without this check an empty name would match
    // the first of them.
    if (name.empty()) {
        return -1;
    }
    const auto& names = Names().names;
    for (int i = 0; i < LayerCount; ++i) {
        // When two layers share a name, the lowest index wins.
        if (names[static_cast<size_t>(i)] == name) {
            return i;
        }
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= LayerCount) {
        return {};
    }
    return Names().names[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    // Unsigned, so that layer 31 can set the top bit. "Water" and "UI" give 1 << 4 | 1 << 5 = 48.
    unsigned mask = 0;
    for (std::string_view name : names) {
        if (int layer = NameToLayer(name); layer >= 0) {
            mask |= 1u << layer;
        }
    }
    return static_cast<int>(mask);
}

bool LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= LayerCount || LayerNames::IsBuiltIn(layer)) {
        return false;
    }
    Names().names[static_cast<size_t>(layer)] = std::move(name);
    return true;
}

} // namespace Engine
