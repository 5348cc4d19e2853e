/*
 * Builds, combines and reads layer masks. Names are first resolved to layer numbers, and numbers
 * become bits through one shared helper, so building a mask and testing an object agree on how
 * out-of-range layers wrap.
 */
#include "gameplay/helpers/LayerMaskExtension.h"

#include "engine/object/GameObject.h"
#include "engine/physics/LayerMask.h"

namespace LayerMaskExtension {

namespace {
// Bit (layer modulo 32), with the remainder taken as the non-negative one so that -1 gives 31.
int Bit(int layer) {
    // Layer 33 wraps to bit 1. The shift is done on an unsigned one because bit 31 is the sign bit
    // of int.
    return static_cast<int>(1u << (static_cast<unsigned>(layer) % 32u));
}
} // namespace

int NamesToMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) {
        mask |= Bit(Engine::LayerMask::NameToLayer(name));
    }
    return mask;
}

int Create(std::initializer_list<std::string_view> names) {
    return NamesToMask(names);
}

int LayerNumbersToMask(std::initializer_list<int> layers) {
    int mask = 0;
    for (int layer : layers) {
        mask |= Bit(layer);
    }
    return mask;
}

int Create(std::initializer_list<int> layers) {
    return LayerNumbersToMask(layers);
}

int Inverse(int mask) {
    // Flips all 32 bits, including those of unnamed layers: an empty mask becomes -1.
    return ~mask;
}

int AddToMask(int mask, std::initializer_list<std::string_view> names) {
    return mask | NamesToMask(names);
}

int RemoveFromMask(int mask, std::initializer_list<std::string_view> names) {
    // Only the named bits are cleared: mask 7 without layer 1 (bit value 2) becomes 5. Names not
    // set in the mask change nothing.
    return mask & ~NamesToMask(names);
}

std::vector<std::string> MaskToNames(int mask) {
    std::vector<std::string> names;
    for (int layer = 0; layer < 32; ++layer) {
        if ((mask & Bit(layer)) == 0) {
            continue;
        }
        std::string name = Engine::LayerMask::LayerToName(layer);
        if (!name.empty()) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

std::string MaskToString(int mask, std::string_view delimiter) {
    std::string text;
    for (const std::string& name : MaskToNames(mask)) {
        // MaskToNames yields no empty names, so text is empty only before the first one and no
        // delimiter leads the result.
        if (!text.empty()) {
            text += delimiter;
        }
        text += name;
    }
    return text;
}

bool IsInLayerMask(const Engine::GameObject& object, int mask) {
    // Compared with zero by inequality because layer 31 gives a negative int, which a greater-than
    // test would miss.
    return (mask & Bit(object.layer)) != 0;
}

} // namespace LayerMaskExtension
