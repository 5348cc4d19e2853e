#pragma once

#include "engine/resources/Asset.h"

#include <memory>
#include <string>

namespace Common::Utils {

// Pictures read from files outside the game's resources.
class ImageFileLoader {
public:
    // The picture (PNG, JPEG, BMP or TGA) in the file at its own size; nullptr when there is no
    // such file or its bytes are not a picture.
    static std::shared_ptr<Engine::Texture2D> LoadTexture(const std::string& filePath);
    // A sprite of the whole picture with its pivot at the bottom-left corner, the given pixels per
    // unit and mesh kind; nullptr as above.
    static std::shared_ptr<Engine::Sprite> LoadNewSprite(const std::string& filePath, float pixelsPerUnit = 100,
                                                         Engine::SpriteMeshType spriteType = Engine::SpriteMeshType::Tight);
};

} // namespace Common::Utils
