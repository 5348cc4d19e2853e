#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"

#include <memory>
#include <string>

namespace Engine {
class Button;
class GameObject;
class Image;
class Prefab;
class Sprite;
class Text;
} // namespace Engine

namespace Rankings {

// One tile of the rules that earn points in the shown ranking: the rule's picture (or its own
// view), its points ("+5"), or a cup in the global ranking, and a second line; a press shows the
// rule's explanation as a toast for 2.5 s.
class ScoringRequirementElement : public Engine::Component {
public:
    static constexpr float ToastSeconds = 2.5f;

    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::GameObject> cup;
    Engine::Ref<Engine::GameObject> pointsText;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Text> additionalInfo;
    std::string toastString;
    Engine::Ref<Engine::Button> button;

    void SetUp(std::shared_ptr<Engine::Sprite> sprite, const std::string& textValue, bool isGlobal,
               const std::string& toast, const std::string& additionalInfoValue);
    // The picture hidden and a copy of the template made inside the tile instead.
    void SetUp(const Engine::Prefab& customTemplate, const std::string& textValue, bool isGlobal,
               const std::string& toast, const std::string& additionalInfoValue);
    // Shows the stored explanation.
    void ShowToast() const;

protected:
    void Start() override;

private:
    void SetTexts(const std::string& textValue, bool isGlobal, const std::string& toast,
                  const std::string& additionalInfoValue);
    Engine::Ref<Engine::GameObject> madeTemplate;
};

} // namespace Rankings
