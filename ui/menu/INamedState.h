#pragma once

#include "ui/colors/ColorRepeater.h"
#include "utilities/animation/AnimationCurve.h"

#include <memory>
#include <string>

namespace Engine {
class RectTransform;
class Sprite;
} // namespace Engine

namespace MainMenu {

// What the main menu reads from one of its tabs to build the tab's button.
class INamedState {
public:
    virtual ~INamedState() = default;

    // The display name.
    virtual std::string Name() const = 0;
    virtual std::string TranslationKey() const = 0;
    // The picture of the tab's button.
    virtual std::shared_ptr<Engine::Sprite> StateSprite() const = 0;
    // The root of the tab's live view, nullptr without one.
    virtual Engine::RectTransform* ConnectorTransform() const = 0;
    // The tab's named colour (may be empty).
    virtual std::shared_ptr<GameUI::ColorRepeater> ColorRepeater() const = 0;
    // The icon's and the label's width and horizontal position as curves of the button's width.
    virtual const Common::Behaviours::AnimationCurve& IcoSize() const = 0;
    virtual const Common::Behaviours::AnimationCurve& IcoPositionX() const = 0;
    virtual const Common::Behaviours::AnimationCurve& TextSize() const = 0;
    virtual const Common::Behaviours::AnimationCurve& TextPositionX() const = 0;
    // Whether the tab's button shows the attention mark.
    virtual bool ShowExclamationMark() const { return false; }
    // A developer's tab, listed only while developer mode is on.
    virtual bool DeveloperOnly() const { return false; }
};

} // namespace MainMenu
