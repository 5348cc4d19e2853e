/*
 * Reads a picture file whole into memory, decodes it into a texture and can wrap that texture in a
 * sprite. A failed load travels as nullptr from the texture step to the sprite step, so callers
 * test one result.
 */
#include "utilities/platform/ImageFileLoader.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace Common::Utils {

std::shared_ptr<Engine::Texture2D> ImageFileLoader::LoadTexture(const std::string& filePath) {
    // With an error_code, a failed file query comes back as false instead of an exception.
    std::error_code unreadable;
    if (!std::filesystem::is_regular_file(filePath, unreadable)) {
        return nullptr;
    }
    // If the file cannot be opened, the byte vector stays empty and Decode receives no bytes.
    std::ifstream file(filePath, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return Engine::Texture2D::Decode({}, bytes);
}

std::shared_ptr<Engine::Sprite> ImageFileLoader::LoadNewSprite(const std::string& filePath, float pixelsPerUnit,
                                                               Engine::SpriteMeshType spriteType) {
    std::shared_ptr<Engine::Texture2D> texture = LoadTexture(filePath);
    if (!texture) {
        return nullptr;
    }
    auto sprite = std::make_shared<Engine::Sprite>(std::string(), std::move(texture));
    sprite->pivot = Engine::Vector2(0, 0);
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->meshType = spriteType;
    return sprite;
}

} // namespace Common::Utils
