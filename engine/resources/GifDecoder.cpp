/*
 * Turns GIF bytes into full-canvas RGBA frames with giflib. DecodeFrames walks the file's records
 * in order: a graphics control extension sets the Control for the image that follows, and an image
 * is read into palette indices, which the Composer paints over what earlier frames left. The
 * Composer's canvas therefore carries state from frame to frame, and images must be drawn in file
 * order. Decode wraps this so that a failure leaves no partial result.
 */
#include "engine/resources/GifDecoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace Engine {
namespace {

// The read position in the caller's bytes, which giflib hands back to Read through UserData. It
// does not own the bytes, so they must outlive the open GIF.
struct Source {
    const std::vector<uint8_t>* bytes;
    size_t offset = 0;
};

// The input callback for giflib. Near the end it copies what is left and returns that smaller
// count, which is how giflib learns that the data ran out.
int Read(GifFileType* gif, GifByteType* into, int wanted) {
    auto* source = static_cast<Source*>(gif->UserData);
    const size_t left = source->bytes->size() - source->offset;
    const size_t taken = std::min(left, static_cast<size_t>(std::max(wanted, 0)));
    if (taken > 0) {
        std::memcpy(into, source->bytes->data() + source->offset, taken);
    }
    source->offset += taken;
    return static_cast<int>(taken);
}

// Lets a unique_ptr close the GIF, so each early return in DecodeFrames releases giflib's memory.
// The close result is dropped because nothing is left to do with it.
struct Closer {
    void operator()(GifFileType* gif) const {
        int ignored = 0;
        DGifCloseFile(gif, &ignored);
    }
};

// GifErrorString gives null for a code it does not know, so the number is shown instead.
std::string Reason(int code) {
    const char* text = GifErrorString(code);
    return text ? text : "error " + std::to_string(code);
}

// Rows of an interlaced image arrive in four passes: every 8th row from 0, every 8th from 4,
// every 4th from 2, every 2nd from 1.
std::vector<int> RowOrder(int height, bool interlaced) {
    std::vector<int> rows;
    if (!interlaced) {
        for (int y = 0; y < height; ++y) {
            rows.push_back(y);
        }
        return rows;
    }
    const int starts[] = {0, 4, 2, 1}, steps[] = {8, 8, 4, 2};
    // For a height of 10 the passes give 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9. Starts past
    // a small height simply add no rows.
    for (int pass = 0; pass < 4; ++pass) {
        for (int y = starts[pass]; y < height; y += steps[pass]) {
            rows.push_back(y);
        }
    }
    return rows;
}

// What the next image does, from the graphics control extension before it.
struct Control {
    // The defaults serve an image with no control extension before it: nothing is disposed of, no
    // index is transparent, and the zero delay becomes 0.1 s in DecodeFrames.
    int disposal = DISPOSAL_UNSPECIFIED;
    int transparent = NO_TRANSPARENT_COLOR;
    int delayHundredths = 0;
};

// Holds the canvas between frames. Draw paints, copies the result out, and then applies the
// frame's disposal, so the canvas is ready for the next call.
class Composer {
public:
    // Zero bytes make the canvas start fully transparent.
    Composer(int width, int height)
        : width(width), height(height), canvas(static_cast<size_t>(width) * height * 4, 0) {}

    // Draws one image of the file onto the canvas and answers the canvas as the frame shows it.
    std::vector<uint8_t> Draw(const GifImageDesc& desc, const std::vector<GifPixelType>& pixels,
                              const ColorMapObject& colours, const Control& control) {
        // The snapshot has to be taken before painting, since it is what the canvas returns to
        // afterwards.
        if (control.disposal == DISPOSE_PREVIOUS) {
            saved = canvas;
        }
        for (int y = 0; y < desc.Height; ++y) {
            const int cy = desc.Top + y;
            if (cy < 0 || cy >= height) {
                continue;
            }
            for (int x = 0; x < desc.Width; ++x) {
                const int cx = desc.Left + x;
                const int index = pixels[static_cast<size_t>(y) * desc.Width + x];
                // Skipped pixels keep what the canvas already shows. An index past the palette is
                // skipped too, which keeps the lookup below in range. Without a transparent colour
                // the value is -1, which no pixel index equals.
                if (cx < 0 || cx >= width || index == control.transparent || index >= colours.ColorCount) {
                    continue;
                }
                const GifColorType& colour = colours.Colors[index];
                // Four bytes to a pixel: on a canvas 10 wide, cx = 3 and cy = 2 start at byte (2 *
                // 10 + 3) * 4 = 92.
                uint8_t* out = &canvas[(static_cast<size_t>(cy) * width + cx) * 4];
                out[0] = colour.Red;
                out[1] = colour.Green;
                out[2] = colour.Blue;
                out[3] = 255;
            }
        }
        // Copied before disposal, so the frame still shows pixels that are about to be removed
        // from the canvas.
        std::vector<uint8_t> shown = canvas;
        // What is left for the next frame.
        if (control.disposal == DISPOSE_BACKGROUND) {
            // Clears the frame's own rectangle, clipped to the canvas, to transparent rather than
            // to the file's background colour.
            for (int y = std::max(0, desc.Top); y < std::min(height, desc.Top + desc.Height); ++y) {
                for (int x = std::max(0, desc.Left); x < std::min(width, desc.Left + desc.Width); ++x) {
                    std::memset(&canvas[(static_cast<size_t>(y) * width + x) * 4], 0, 4);
                }
            }
        } else if (control.disposal == DISPOSE_PREVIOUS && !saved.empty()) {
            canvas = saved;
        }
        return shown;
    }

private:
    int width, height;
    std::vector<uint8_t> canvas;
    std::vector<uint8_t> saved;
};

bool DecodeFrames(const std::vector<uint8_t>& bytes, GifFrames& result, std::string& error);

} // namespace

// DecodeFrames appends frames as it goes, so the result is emptied again when it fails midway. The
// error text is written only on failure.
bool GifDecoder::Decode(const std::vector<uint8_t>& bytes, GifFrames& result, std::string& error) {
    result = {};
    if (!DecodeFrames(bytes, result, error)) {
        result = {};
        return false;
    }
    return true;
}

namespace {

bool DecodeFrames(const std::vector<uint8_t>& bytes, GifFrames& result, std::string& error) {
    using Engine::GifDecoder;
    Source source{&bytes};
    int code = 0;
    std::unique_ptr<GifFileType, Closer> gif(DGifOpen(&source, Read, &code));
    if (!gif) {
        error = "not a GIF: " + Reason(code);
        return false;
    }
    // Checked before the Composer allocates its canvas; the largest one allowed takes 4096 * 4096
    // * 4 bytes, or 64 MiB.
    if (gif->SWidth <= 0 || gif->SHeight <= 0 || gif->SWidth > GifDecoder::maxSide || gif->SHeight > GifDecoder::maxSide) {
        error = "a GIF of " + std::to_string(gif->SWidth) + " x " + std::to_string(gif->SHeight) + " pixels";
        return false;
    }
    const size_t frameBytes = static_cast<size_t>(gif->SWidth) * gif->SHeight * 4;
    Composer composer(gif->SWidth, gif->SHeight);
    Control control;
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    do {
        if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR) {
            // A file cut off right after its last frame still shows the frames it holds.
            if (!result.frames.empty() && source.offset >= bytes.size()) {
                break;
            }
            error = "a damaged GIF: " + Reason(gif->Error);
            return false;
        }
        if (record == IMAGE_DESC_RECORD_TYPE) {
            if (DGifGetImageDesc(gif.get()) == GIF_ERROR) {
                error = "a damaged GIF: " + Reason(gif->Error);
                return false;
            }
            const GifImageDesc desc = gif->Image;
            if (desc.Width <= 0 || desc.Height <= 0 || desc.Width > GifDecoder::maxSide || desc.Height > GifDecoder::maxSide) {
                error = "a GIF frame of " + std::to_string(desc.Width) + " x " + std::to_string(desc.Height) +
                        " pixels";
                return false;
            }
            // Counts the frame about to be added, before its pixels are allocated. At 64 MiB a
            // frame, four fit exactly in 256 MiB and a fifth is refused.
            if (result.frames.size() >= GifDecoder::maxFrames || (result.frames.size() + 1) * frameBytes > GifDecoder::maxDecodedBytes) {
                error = "a GIF with too many frames to hold";
                return false;
            }
            // A frame's own palette takes precedence over the file's shared one.
            const ColorMapObject* colours = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
            if (!colours) {
                error = "a GIF frame without colours";
                return false;
            }
            std::vector<GifPixelType> pixels(static_cast<size_t>(desc.Width) * desc.Height);
            // Lines come in file order and are stored at their real row, so Draw can read the
            // pixels top down. Rows that fall outside the canvas are read as well, because the
            // decoder has to pass them to reach the next record.
            for (int y : RowOrder(desc.Height, desc.Interlace)) {
                if (DGifGetLine(gif.get(), &pixels[static_cast<size_t>(y) * desc.Width], desc.Width) == GIF_ERROR) {
                    error = "a damaged GIF: " + Reason(gif->Error);
                    return false;
                }
            }
            GifFrames::Frame frame;
            frame.rgba = composer.Draw(desc, pixels, *colours, control);
            frame.seconds = control.delayHundredths <= 1 ? 0.1 : control.delayHundredths / 100.0;
            result.frames.push_back(std::move(frame));
            // A control extension applies to one image; without this reset the next image would
            // inherit its delay, transparency and disposal.
            control = {};
        } else if (record == EXTENSION_RECORD_TYPE) {
            int kind = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif.get(), &kind, &block) == GIF_ERROR) {
                error = "a damaged GIF: " + Reason(gif->Error);
                return false;
            }
            // The first byte of a block is its length and the data follows it; the control fields
            // need four bytes.
            if (kind == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) {
                GraphicsControlBlock gcb;
                DGifExtensionToGCB(block[0], block + 1, &gcb);
                control = {gcb.DisposalMode, gcb.TransparentColor, gcb.DelayTime};
            }
            // An extension is a chain of blocks ending in null. It is read to its end even when
            // its kind is of no interest, so that the next record starts in the right place.
            while (block) {
                if (DGifGetExtensionNext(gif.get(), &block) == GIF_ERROR) {
                    error = "a damaged GIF: " + Reason(gif->Error);
                    return false;
                }
            }
        }
    } while (record != TERMINATE_RECORD_TYPE);
    if (result.frames.empty()) {
        error = "a GIF without frames";
        return false;
    }
    result.width = gif->SWidth;
    result.height = gif->SHeight;
    return true;
}

} // namespace

} // namespace Engine
