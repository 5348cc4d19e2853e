/*
 * Turns the bytes of an encoded image into a texture of four bytes a pixel, and answers nullptr
 * for bytes stb_image can't decode.
 */
#include "engine/resources/Asset.h"

#include <stb_image.h>

namespace Engine {

std::shared_ptr<Texture2D> Texture2D::Decode(std::string name, const std::vector<uint8_t>& bytes) {
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!pixels) {
        return nullptr;
    }
    // Copied because the next line frees the decoder's buffer; 2 by 3 pixels make 24 bytes.
    std::vector<uint8_t> rgba(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    stbi_image_free(pixels);
    return std::make_shared<Texture2D>(std::move(name), width, height, std::move(rgba));
}

} // namespace Engine
