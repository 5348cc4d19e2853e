/*
 * Encodes a list of frames into an in-memory GIF through giflib. WriteGif opens a writer whose
 * output goes through Append into a local vector, writes the logical screen, then for each frame a
 * control block, an image descriptor and the pixel rows, in the order the format lays them out.
 * Check turns a giflib error into an exception that names the failed part.
 */
#include "tests/engine/support/GifWriter.h"

#include <gif_lib.h>

#include <cstring>
#include <stdexcept>

namespace EngineTesting {
namespace {

// Returning the full length tells giflib that the write succeeded; a smaller count would count as
// a failed write.
int Append(GifFileType* gif, const GifByteType* bytes, int length) {
    auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
    out->insert(out->end(), bytes, bytes + length);
    return length;
}

void Check(int result, const char* what) {
    if (result == GIF_ERROR) {
        throw std::runtime_error(std::string("giflib failed to write ") + what);
    }
}

} // namespace

std::vector<uint8_t> WriteGif(int width, int height, const std::vector<GifFrameSpec>& frames) {
    std::vector<uint8_t> bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, Append, &error);
    if (!gif) {
        throw std::runtime_error("giflib cannot open a writer");
    }
    // The version goes into the header that EGifPutScreenDesc writes, so it must be chosen first.
    // True selects GIF89a, the version that has graphics control extensions.
    EGifSetGifVersion(gif, true);
    const GifColorType colours[4] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    // Colour tables hold a power of two entries. giflib copies the map for its own use, so this
    // one is still freed below.
    ColorMapObject* map = GifMakeMapObject(4, colours);
    Check(EGifPutScreenDesc(gif, width, height, 2, 0, map), "the screen");
    for (const GifFrameSpec& frame : frames) {
        GraphicsControlBlock control{frame.disposal, false, frame.delayHundredths, frame.transparent};
        GifByteType block[4];
        EGifGCBToExtension(&control, block);
        Check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, block), "a control block");
        Check(EGifPutImageDesc(gif, frame.left, frame.top, frame.width, frame.height, frame.interlaced, nullptr),
              "an image");
        std::vector<int> rows;
        // giflib stores rows in the order they are handed over, so the interlaced order is made
        // here. A frame of height 5 is written as rows 0, 4, 2, 1, 3.
        if (frame.interlaced) {
            const int starts[] = {0, 4, 2, 1}, steps[] = {8, 8, 4, 2};
            for (int pass = 0; pass < 4; ++pass) {
                for (int y = starts[pass]; y < frame.height; y += steps[pass]) {
                    rows.push_back(y);
                }
            }
        } else {
            for (int y = 0; y < frame.height; ++y) {
                rows.push_back(y);
            }
        }
        for (int y : rows) {
            // EGifPutLine takes a writable buffer, hence the copy of the row. The frame must
            // supply at least width * height indices.
            std::vector<GifPixelType> line(frame.indices.begin() + y * frame.width,
                                           frame.indices.begin() + (y + 1) * frame.width);
            Check(EGifPutLine(gif, line.data(), frame.width), "a line");
        }
    }
    // Closing writes the trailer, so the bytes form a complete GIF only after this call.
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return bytes;
}

} // namespace EngineTesting
