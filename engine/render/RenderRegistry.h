#pragma once

#include <vector>

namespace Engine {

class Light;
class Renderer;

// The current runtime's enabled renderers and lights, in the order they were enabled: what a
// frame draws is looked up here instead of walking every scene.
class RenderRegistry {
public:
    static RenderRegistry& Get();

    void Add(Renderer* renderer);
    void Remove(Renderer* renderer);
    const std::vector<Renderer*>& renderers() const { return renderers_; }

    void Add(Light* light);
    void Remove(Light* light);
    const std::vector<Light*>& lights() const { return lights_; }

private:
    std::vector<Renderer*> renderers_;
    std::vector<Light*> lights_;
};

} // namespace Engine
