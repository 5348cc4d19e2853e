/*
 * Applies the controllers' pictures and layout to the parts of a cross-promotion icon, once, when
 * the component starts. It finds the parts that weren't assigned, picks the pictures, then sets
 * the bubble, background, header and animator in turn. A part that isn't found is skipped and the
 * others are still set. Pictures that reach a controller after this point don't change an icon
 * already dressed.
 */
#include "ads/crosspromo/CrosspromoContainerSetter.h"

#include "ads/crosspromo/CrosspromoController.h"
#include "ads/crosspromo/MultiCrosspromoController.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEffects.h"
#include "utilities/extensions/TransformExtensions.h"

namespace Common::Managers {
namespace {

Engine::Image* ImageOf(Engine::GameObject& root, const char* name) {
    Engine::Transform* found = Common::Utils::TransformExtensions::FindChildRecursively(root.transform(), name);
    return found ? found->GetGameObject().GetComponent<Engine::Image>() : nullptr;
}

} // namespace

void CrosspromoContainerSetter::FindParts() {
    // Searching just for empty fields lets references assigned beforehand win over the lookup by
    // name.
    if (!bubble) {
        bubble = ImageOf(GetGameObject(), "Bubble");
    }
    if (!bgImage) {
        bgImage = ImageOf(GetGameObject(), "Background");
    }
    if (!curveText) {
        curveText = GetComponentInChildren<Engine::CurvedText>(true);
    }
    if (!letterSpacing) {
        letterSpacing = GetComponentInChildren<Engine::LetterSpacing>(true);
    }
}

void CrosspromoContainerSetter::Start() {
    CrosspromoController* single = CrosspromoController::get();
    MultiCrosspromoController* multi = MultiCrosspromoController::get();
    // The layout comes from the single-icon controller, so without it nothing is changed, even
    // when the multi-icon controller has pictures.
    if (!single) {
        return;
    }
    const CrosspromoContainerSetup setup = single->containerSetup;
    FindParts();
    if (bgImage) {
        // Hidden until a background picture is known, so the image's own content doesn't show when
        // there is none.
        bgImage->SetEnabled(false);
    }
    std::shared_ptr<Engine::Sprite> container = single->containerSprite;
    std::shared_ptr<Engine::Sprite> background = single->backgroundSprite;
    // The fallback is made per picture, so a container from one controller can be paired with a
    // background from the other.
    if (!container && multi) {
        container = multi->containerSprite;
    }
    if (!background && multi) {
        background = multi->backgroundSprite;
    }
    Engine::Vector3 bubbleScale(1, 1, 1);
    if (bubble && container) {
        bubble->sprite = container;
        const Engine::Vector2 size = container->size();
        // A 512 x 1024 picture gives a scale of (0.5, 1, 1).
        bubbleScale = {size.x / 1024, size.y / 1024, 1};
        bubble->transform().SetLocalScale(bubbleScale);
    }
    if (bgImage && background) {
        bgImage->sprite = background;
        bgImage->SetEnabled(true);
        // The background takes the bubble's scale so that the two stay matched. The scale is 1
        // when no bubble picture was set.
        bgImage->transform().SetLocalScale(bubbleScale);
    }
    if (curveText) {
        if (auto* header = Engine::GetRectTransform(curveText->gameObject())) {
            // Only y comes from the setup; x stays as laid out.
            header->SetAnchoredPosition({header->anchoredPosition().x, setup.textyPos});
        }
        curveText->SetEnabled(setup.useCurve);
        curveText->radius = setup.textEulerRadius;
        // A straight header gets this fixed two-line text, while a curved one keeps the text it
        // has.
        if (!setup.useCurve) {
            if (auto* text = curveText->gameObject()->GetComponent<Engine::Text>()) {
                text->text = "SEE OTHER\nGAMES";
            }
        }
    }
    if (letterSpacing) {
        letterSpacing->spacing = setup.letterSpacing;
    }
    if (Engine::Transform* animated =
            Common::Utils::TransformExtensions::FindChildRecursively(transform(), "Animator")) {
        // This replaces the part's whole local rotation, so a tilt it had before is lost.
        animated->SetLocalRotation(Engine::Quaternion::Euler(0, 0, setup.animatorZrotation));
    }
}

} // namespace Common::Managers
