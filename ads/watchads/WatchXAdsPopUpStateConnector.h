#pragma once

#include "core/states/UIConnector.h"
#include "engine/object/EngineObject.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Prefab;
class Sprite;
} // namespace Engine
namespace Common::Managers {
class TranslateText;
}

namespace States {

// The view of the watch-ads popup: the offer (its normal content), the three error contents, the
// described offer, the pictures of what the ads unlock, the watch and return buttons and the
// overlay shown while an ad is pending. When it starts it binds the buttons to its two actions and
// shows the normal content.
class WatchXAdsPopUpStateConnector : public Common::Managers::States::UI::UIConnector {
public:
    Engine::Ref<Engine::GameObject> NormalModeContent;
    Engine::Ref<Engine::GameObject> InternetModeContent;
    Engine::Ref<Engine::GameObject> AdErrorModeContent;
    Engine::Ref<Engine::GameObject> NoAdModeContent;
    Engine::Ref<Common::Managers::TranslateText> popupDescription;
    Engine::Ref<Engine::Button> returnButton;
    Engine::Ref<Engine::Button> unlockButton;
    Engine::Ref<Engine::GameObject> waitingOverlayObject;
    Engine::Ref<Engine::GameObject> spritesToUnlockContaincer;
    // One picture of the row, holding an image.
    std::shared_ptr<Engine::Prefab> spritesToUnlockTemplate;
    // Centre-to-centre distance of the row's pictures, laid out side by side about its middle.
    float pictureSpacing = 130;

    std::function<void()> onReturnButtonClicked;
    std::function<void()> onUnlockButtonClicked;

    // Shows the row with one picture per sprite, in order, in place of the pictures it held.
    void SetSprites(const std::vector<std::shared_ptr<Engine::Sprite>>& sprites);
    void HideSprites();
    // Hide the watch button and the normal content, then show their own content.
    void AdError();
    void InternetError();
    void NoAdError();
    void EnterNoNormalMode();
    void ShowWaiting(bool waiting);

protected:
    void Awake() override;
};

} // namespace States
