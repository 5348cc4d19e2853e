/*
 * Turns a target rectangle in screen pixels into the sprites and rectangles that darken the screen
 * around it. CreateMask is the way in: it makes the shared pixels, calls maskSize, which also
 * stores the multiplier, scales the target into mask pixels and then picks a painter by shape.
 * Rectangles and circles are painted pixel by pixel, whole-screen shapes stretch a single pixel,
 * and CUSTOM surrounds a sprite with strips. OneColour and CustomPieces rely on the shared pixels,
 * so CreateMask has to make those first.
 */
#include "ui/tutorial/GenericTutorialMaskGenerator.h"

#include "engine/device/Application.h"
#include "engine/resources/Asset.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "utilities/easing/Easing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

using Common::Utils::EaseType;
using Common::Utils::Easing;

// The multiplier of the last mask and the two pixels, kept for the run.
struct GeneratorState {
    // Stays 1 until maskSize first runs; each later call overwrites it for the current screen.
    float multiplier = 1;
    std::shared_ptr<Engine::Sprite> darkPixel;
    std::shared_ptr<Engine::Sprite> whitePixel;
};

GeneratorState& State() {
    return Engine::Runtime::Current().Local<GeneratorState>();
}

// Clamps before scaling, so colours outside 0 to 1 cannot wrap around in the byte; 0.5 gives
// 127.5, rounded to 128.
uint8_t Byte(float value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

std::shared_ptr<Engine::Sprite> PixelSprite(const Engine::Color& colour, const char* name) {
    auto texture = std::make_shared<Engine::Texture2D>(
        name, 1, 1, std::vector<uint8_t>{Byte(colour.r), Byte(colour.g), Byte(colour.b), Byte(colour.a)});
    auto sprite = std::make_shared<Engine::Sprite>(name, std::move(texture));
    sprite->pivot = Engine::Vector2::zero();
    return sprite;
}

// Compares the stored bytes, not the floats, so colours that round to the same bytes count as
// equal: 0.5 and 0.501 are both 128. The sprite must have a texture of at least one pixel.
bool SamePixel(const Engine::Sprite& pixel, const Engine::Color& colour) {
    const auto& p = pixel.texture()->pixels();
    return p[0] == Byte(colour.r) && p[1] == Byte(colour.g) && p[2] == Byte(colour.b) && p[3] == Byte(colour.a);
}

// A texture of the mask's size painted by alpha(x, y) in the dark colour; rows from the top.
template <class Alpha>
std::shared_ptr<Engine::Sprite> Painted(int width, int height, const Engine::Color& dark, const char* name,
                                        const Alpha& alpha) {
    // The cast comes first so that the whole product is computed in size_t and not in int.
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    const uint8_t r = Byte(dark.r), g = Byte(dark.g), b = Byte(dark.b);
    for (int y = 0; y < height; ++y) {
        // y counts up from the bottom, as in the target rectangle, while the rows are stored from
        // the top: at height 384, y = 0 lands in row 383.
        uint8_t* row = &rgba[static_cast<size_t>(height - 1 - y) * width * 4];
        for (int x = 0; x < width; ++x) {
            row[x * 4] = r;
            row[x * 4 + 1] = g;
            row[x * 4 + 2] = b;
            // Colour is the same everywhere and only alpha varies, so the soft edge fades without
            // a tint.
            row[x * 4 + 3] = Byte(alpha(x, y));
        }
    }
    return std::make_shared<Engine::Sprite>(name, std::make_shared<Engine::Texture2D>(name, width, height, std::move(rgba)));
}

// Gives the size in the canvas's own units, which can differ from screen pixels; without a canvas
// the screen size stands in.
Engine::Vector2 CanvasSize() {
    if (Engine::Canvas* canvas = GenericTutorial::MainCanvas()) {
        return canvas->rectTransform()->rect().size();
    }
    return {static_cast<float>(Engine::Application::screenWidth()), static_cast<float>(Engine::Application::screenHeight())};
}

} // namespace

float GenericTutorialMaskGenerator::multiplier() {
    return State().multiplier;
}

Engine::Vector2 GenericTutorialMaskGenerator::maskSize() {
    // Quarters of the screen, halves rounded to even, grown so the short side has at least 384.
    const float a = std::nearbyint(static_cast<float>(Engine::Application::screenWidth()) / SCALING);
    const float b = std::nearbyint(static_cast<float>(Engine::Application::screenHeight()) / SCALING);
    // For 1920 x 1080 the quarters are 480 x 270, the multiplier is 384 / 270, about 1.42, and the
    // mask about 683 x 384. At 4000 x 2000 the short side is already 500, so the multiplier stays
    // 1. The inner maximum prevents a division by zero on an empty screen.
    State().multiplier = std::max(1.0f, static_cast<float>(MIN_SIZE) / std::max(1.0f, std::min(a, b)));
    return {a * State().multiplier, b * State().multiplier};
}

std::vector<GenericTutorialMaskGenerator::Piece>
GenericTutorialMaskGenerator::CreateMask(const Engine::Rect& target, GenericTutorial::Shape shape,
                                         const Engine::Color& darkColor,
                                         const std::shared_ptr<Engine::Sprite>& customSprite) {
    GeneratorState& state = State();
    // Both pixels are made together on the first call and kept, the dark one in that call's
    // colour.
    if (!state.darkPixel) {
        state.darkPixel = PixelSprite(darkColor, "TutorialDarkPixel");
        state.whitePixel = PixelSprite(Engine::Color(0, 0, 0, 0), "TutorialClearPixel");
    }
    // Has to run before the scale is computed, because it updates state.multiplier.
    const Engine::Vector2 size = maskSize();
    // The fraction is cut off, since a texture needs whole pixels: 682.67 becomes 682.
    const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
    // Takes screen pixels straight to mask pixels. At 1920 x 1080 it is about 0.356, so a target
    // at x = 540 lies at 192 in the mask.
    const float scale = state.multiplier / SCALING;
    const Engine::Rect scaled(target.x * scale, target.y * scale, target.width * scale, target.height * scale);
    const Engine::Rect whole(0, 0, static_cast<float>(width), static_cast<float>(height));
    // The number of pieces tells MaskOperator::SetMasks how to show them: a single piece goes on
    // the root image, several go on the sub-masks in order.
    switch (shape) {
    case GenericTutorial::Shape::RECT:
        return {{RectTexture(width, height, scaled, darkColor), whole}};
    case GenericTutorial::Shape::CIRCLE:
        return {{CircleTexture(width, height, scaled, darkColor), whole}};
    case GenericTutorial::Shape::WHOLE_SCREEN_DARK:
        return {OneColour(size, darkColor)};
    case GenericTutorial::Shape::WHOLE_SCREEN_BRIGHT:
        return {OneColour(size, Engine::Color(0, 0, 0, 0))};
    case GenericTutorial::Shape::CUSTOM:
        return CustomPieces(scaled, customSprite, size);
    }
    return {};
}

std::shared_ptr<Engine::Sprite> GenericTutorialMaskGenerator::RectTexture(int width, int height,
                                                                          const Engine::Rect& target,
                                                                          const Engine::Color& dark) {
    // Clear inside the target beyond a soft border a tenth of its short side deep.
    const float border = 0.1f * std::min(target.width, target.height);
    return Painted(width, height, dark, "TutorialRectMask", [&](int x, int y) {
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        // Everything outside is fully dark. An empty target has no border and ends here too, which
        // keeps edge / border from dividing by zero.
        if (fx < target.x || fx >= target.xMax() || fy < target.y || fy >= target.yMax() || border <= 0) {
            return dark.a;
        }
        // The distance to the nearest of the four sides makes the fade follow the whole outline.
        const float edge = std::min({std::abs(fx - target.x), std::abs(fx - target.xMax()), std::abs(fy - target.y),
                                     std::abs(fy - target.yMax())});
        // InQuart holds the dark for most of the border and clears it late: halfway in, 0.5 to the
        // fourth is 0.0625, so an alpha of 0.7 has only dropped to about 0.66.
        return Easing::Ease(EaseType::InQuart, dark.a, 0, edge / border, true);
    });
}

std::shared_ptr<Engine::Sprite> GenericTutorialMaskGenerator::CircleTexture(int width, int height,
                                                                            const Engine::Rect& target,
                                                                            const Engine::Color& dark) {
    const Engine::Vector2 centre = target.center();
    // Half the longer side, so a 200 x 100 target gets a radius of 100 and the circle spans its
    // full width.
    const float radius = std::max(target.width, target.height) / 2;
    return Painted(width, height, dark, "TutorialCircleMask", [&](int x, int y) {
        const float dx = static_cast<float>(x) - centre.x, dy = static_cast<float>(y) - centre.y;
        // Negative inside the circle, zero on it and positive outside; comparing squares avoids a
        // square root for each pixel.
        const float q = dx * dx + dy * dy - radius * radius;
        if (q >= 0 || radius <= 0) {
            return dark.a;
        }
        // The fade runs on squared distances. With a radius of 100 the divisor is 4000, so the
        // mask is fully clear once the squared distance falls to 6000, about 77 pixels from the
        // centre.
        return Easing::Ease(EaseType::InQuart, dark.a, 0, -q / (40 * radius), true);
    });
}

GenericTutorialMaskGenerator::Piece GenericTutorialMaskGenerator::OneColour(const Engine::Vector2& size,
                                                                            const Engine::Color& colour) {
    GeneratorState& state = State();
    const Engine::Rect rect(0, 0, size.x, size.y);
    // Reuses a shared pixel when the colour matches, so repeated whole-screen steps need no new
    // texture; another colour gets its own sprite.
    if (SamePixel(*state.darkPixel, colour)) {
        return {state.darkPixel, rect};
    }
    if (SamePixel(*state.whitePixel, colour)) {
        return {state.whitePixel, rect};
    }
    auto sprite = PixelSprite(colour, "TutorialPixel");
    sprite->pivot = {0.5f, 0.5f};
    return {sprite, rect};
}

std::vector<GenericTutorialMaskGenerator::Piece>
GenericTutorialMaskGenerator::CustomPieces(const Engine::Rect& target, const std::shared_ptr<Engine::Sprite>& custom,
                                           const Engine::Vector2& size) {
    const std::shared_ptr<Engine::Sprite>& dark = State().darkPixel;
    const Engine::Vector2 canvas = CanvasSize();
    // The highlight: the target fitted to the sprite's proportions, then grown by 1.3.
    float w = target.width, h = target.height;
    if (custom && custom->texture() && custom->texture()->width() > 0) {
        const float aspect = static_cast<float>(custom->texture()->height()) / static_cast<float>(custom->texture()->width());
        // Only ever enlarges the target: 100 x 50 with a square sprite becomes 100 x 100, so the
        // element stays within the fitted box.
        if (h < aspect * w) {
            h = aspect * w;
        } else {
            w = h / aspect;
        }
    }
    w *= GenericTutorial::RECT_MULTIPLIER;
    h *= GenericTutorial::RECT_MULTIPLIER;
    // From mask pixels to canvas units, for each axis on its own; a mask 682.67 wide on a canvas
    // of 1920 gives 2.8125.
    const float sx = canvas.x / size.x, sy = canvas.y / size.y;
    // The centre is converted separately, so fitting and growing leave the highlight centred on
    // the element.
    const Engine::Vector2 centre(target.center().x * sx, target.center().y * sy);
    w *= sx;
    h *= sy;
    const float x = centre.x - w / 2, y = centre.y - h / 2, xMax = x + w, yMax = y + h;
    // The custom sprite must stay first, because MaskOperator::ForEachAffected treats index 0
    // unlike the strips. The strips follow as bottom, left, right and top. On an 800 x 600 canvas
    // a highlight at (100, 200) of 150 x 100 gives a bottom strip 200 high, a left one 100 wide, a
    // right one 550 wide from x = 250 and a top one 300 high from y = 300. The minimum of 1 keeps
    // sizes positive when the highlight reaches past an edge.
    return {{custom, Engine::Rect(x, y, w, h)},
            {dark, Engine::Rect(0, std::min(y, 0.0f), canvas.x, std::max(y, 1.0f))},
            {dark, Engine::Rect(std::min(x, 0.0f), y, std::max(x, 1.0f), h)},
            {dark, Engine::Rect(xMax, y, std::max(canvas.x - xMax, 1.0f), h)},
            {dark, Engine::Rect(0, yMax, canvas.x, std::max(canvas.y - yMax, 1.0f))}};
}
