#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "ui/tutorial/GenericTutorial.h"
#include "utilities/extensions/Pair.h"

#include <memory>
#include <vector>

namespace Engine {
class Sprite;
}

// Paints the tutorial's mask textures on the main thread: a quarter of the screen's resolution,
// at least 384 pixels on the short side, dark with a soft-edged clear rectangle or circle; a
// stretched pixel for the whole-screen shapes; the custom sprite and four dark strips for CUSTOM.
class GenericTutorialMaskGenerator {
public:
    static constexpr int SCALING = 4;
    static constexpr int MIN_SIZE = 384;

    // A piece of the mask: the sprite to show and its rectangle (mask pixels for the one-piece
    // shapes, the main canvas's units for the custom pieces).
    using Piece = Common::Utils::Pair<std::shared_ptr<Engine::Sprite>, Engine::Rect>;

    // The pieces for a target in screen pixels.
    static std::vector<Piece> CreateMask(const Engine::Rect& target, GenericTutorial::Shape shape,
                                         const Engine::Color& darkColor,
                                         const std::shared_ptr<Engine::Sprite>& customSprite);
    // The mask texture's size for the current screen; sets multiplier.
    static Engine::Vector2 maskSize();
    static float multiplier();

private:
    static std::shared_ptr<Engine::Sprite> RectTexture(int width, int height, const Engine::Rect& target,
                                                       const Engine::Color& dark);
    static std::shared_ptr<Engine::Sprite> CircleTexture(int width, int height, const Engine::Rect& target,
                                                         const Engine::Color& dark);
    static Piece OneColour(const Engine::Vector2& size, const Engine::Color& colour);
    static std::vector<Piece> CustomPieces(const Engine::Rect& target, const std::shared_ptr<Engine::Sprite>& custom,
                                           const Engine::Vector2& size);
};
