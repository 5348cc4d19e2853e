#pragma once

#include "engine/resources/Asset.h"

#include <functional>
#include <string>

namespace Engine {

class GameObject;

// A timed piece of animation played by an animator state: a name, a length in seconds, whether
// it loops, and an optional function that poses the animated object for a fraction of the clip
// (0 at its start, 1 at its end; a view can slide or fade with it). A clip may animate nothing:
// its length alone times the state.
class AnimationClip : public Asset {
public:
    using Sampler = std::function<void(GameObject& animated, float fraction)>;

    AnimationClip(std::string name, float length, bool loop = false, Sampler sample = {})
        : Asset(std::move(name)), length(length), isLooping(loop), sample(std::move(sample)) {}

    float length;
    bool isLooping;
    Sampler sample;
};

} // namespace Engine
