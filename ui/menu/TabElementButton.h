#pragma once

#include "engine/object/EngineObject.h"
#include "ui/menu/TabElement.h"

#include <memory>
#include <string>

namespace Engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace MainMenu {

class SizeTransformer;

// A tab element that is a button: shown (selected) it cannot be pressed, hidden it can. Its icon
// and label follow the element's width through their size transformers.
class TabElementButton : public TabElement {
public:
    Engine::Ref<Engine::Button> _TabButton;
    Engine::Ref<Engine::Text> _TabText;
    Engine::Ref<Engine::Image> SubstateImage;
    Engine::Ref<Engine::GameObject> ExclamationMark;
    Engine::Ref<SizeTransformer> IconSizeTransformer;
    Engine::Ref<SizeTransformer> TextSizeTransformer;

    Engine::Button* TabButton() const { return _TabButton.Get(); }

    void Show(float target) override;
    void Hide() override;

    void SetVisuls(std::shared_ptr<Engine::Sprite> sprite, const std::string& label);
    void SetButtonInteractable(bool interactable);
    void ShowExclamationMark(bool show);
    // New curves for the icon's (the label's) transformer, applied at once.
    void SetIconSizeTransformer(const Common::Behaviours::AnimationCurve& position,
                                const Common::Behaviours::AnimationCurve& size);
    void SetTextSizeTransformer(const Common::Behaviours::AnimationCurve& position,
                                const Common::Behaviours::AnimationCurve& size);
};

} // namespace MainMenu
