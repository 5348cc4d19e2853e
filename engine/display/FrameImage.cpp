/*
 * Reads single pixels of a drawn frame and saves the frame as a PNG, both relying on four bytes
 * per pixel with no padding between rows.
 */
#include "engine/display/Display.h"

#include "engine/log/Log.h"

#include <stb_image_write.h>
#include <stdexcept>

namespace Engine {

std::array<uint8_t, 4> FrameImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        throw std::out_of_range("Pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") outside the " +
                                std::to_string(width) + " x " + std::to_string(height) + " frame");
    }
    // In a frame 4 pixels wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

bool FrameImage::SavePng(const std::filesystem::path& file) const {
    // The size tests run first, so the PNG writer never reads past a short buffer; a refused frame
    // logs the same error as a failed write.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4 ||
        stbi_write_png(file.string().c_str(), width, height, 4, rgba.data(), width * 4) == 0) {
        Log::Error("The frame could not be written to " + file.string());
        return false;
    }
    return true;
}

} // namespace Engine
