#pragma once

#include "engine/resources/Asset.h"

#include <string>

namespace Engine {

// A texture a camera draws into (Camera::targetTexture), shown by a raw image like any texture.
// Its pixels live only in the display's copy, so a headless run keeps the object and draws
// nothing. Rows run from the bottom, as a camera draws them; a raw image shows it upright.
class RenderTexture : public Texture2D {
public:
    // `depth`: bits of the depth buffer drawn with it (0 for none).
    RenderTexture(int width, int height, int depth, std::string name = "RenderTexture")
        : Texture2D(std::move(name), width, height, {}), depth_(depth) {}

    int depth() const { return depth_; }

private:
    int depth_;
};

} // namespace Engine
