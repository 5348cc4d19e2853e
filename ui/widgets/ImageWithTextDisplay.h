#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"

#include <memory>
#include <string>

namespace Engine {
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace GameUI {
class ColorRepeater;
}

namespace Common::GameUI {

// A row of a picture and a label (rewards, rankings, collections, offers, the match summary).
class ImageWithTextDisplay : public Engine::Component {
public:
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Text> text;

    Engine::Image* Image() const { return image.Get(); }

    // The sprite into the image, the text into the label; an empty text hides the label's object.
    void SetUp(std::shared_ptr<Engine::Sprite> sprite, const std::string& textString);
    // Recolours the image (the label) by the named colour through the colour controller on its
    // object, which is added when there is none.
    void SetUpImageColor(const std::shared_ptr<::GameUI::ColorRepeater>& color);
    void SetUpTextColor(const std::shared_ptr<::GameUI::ColorRepeater>& color);
};

} // namespace Common::GameUI
