#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

// Layers 0 to 31 and masks over them (bit i stands for layer i). Layers 0, 1, 2, 4 and 5 have
// built-in names ("Default", "TransparentFX", "Ignore Raycast", "Water", "UI"); the game names
// its own layers at start-up. Names belong to the running runtime.
struct LayerMask {
    int value = 0;

    // The index of the named layer, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // The layer's name, or "" for an unnamed layer or an index outside 0..31.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names are skipped.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names> static int GetMask(const Names&... names) { return GetMask({names...}); }
    // Names a layer that has no built-in name. False (and nothing changes) for a built-in layer or
    // an index outside 0..31.
    static bool SetLayerName(int layer, std::string name);
};

} // namespace Engine
