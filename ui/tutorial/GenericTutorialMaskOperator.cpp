/*
 * Builds and controls the overlay objects that darken the screen and catch taps during a tutorial.
 * A root image stretched over the main canvas holds the sub-masks, and other objects placed under
 * that root count as belonging to the current step. The root and then the sub-masks are created
 * once per run; each step then clears the old step objects and calls SetMasks, which uses either
 * the root or the sub-masks. Dispose destroys both the objects and the operator, and the next
 * Instance call makes a fresh one.
 */
#include "ui/tutorial/GenericTutorialMaskOperator.h"

#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/tutorial/GenericTutorialMaskGenerator.h"

#include <vector>

namespace {

// The operator of the run, made on first use and forgotten by Dispose.
struct OperatorSlot {
    std::unique_ptr<GenericTutorial::MaskOperator> current;
};

// Accepts a null object or one without an image and does nothing, so callers can pass expired
// references.
void SetAlphaOf(Engine::GameObject* object, float alpha) {
    if (auto* image = object ? object->GetComponent<Engine::Image>() : nullptr) {
        image->color.a = alpha;
    }
}

} // namespace

GenericTutorial::MaskOperator& GenericTutorial::MaskOperator::Instance() {
    OperatorSlot& slot = Engine::Runtime::Current().Local<OperatorSlot>();
    if (!slot.current) {
        slot.current = std::make_unique<MaskOperator>();
    }
    return *slot.current;
}

Engine::GameObject* GenericTutorial::MaskOperator::CreateCanvasObject(const std::string& name,
                                                                        Engine::GameObject* parent, bool addImage,
                                                                        bool addButton, std::function<void()> callback) {
    Engine::GameObject* object = Engine::CreateUIObject(name, parent);
    Engine::RectTransform* rect = Engine::GetRectTransform(object);
    // Anchors in the corners with zero offsets stretch the object over its whole parent at any
    // size.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    rect->SetLocalScale({1, 1, 1});
    rect->SetLocalPosition({0, 0, 0});
    if (addImage) {
        auto* image = object->AddComponent<Engine::Image>();
        // Lets the image catch taps, so they don't reach what lies beneath it.
        image->raycastTarget = true;
        // The mask has to fill its rectangle even where the sprite's proportions differ.
        image->preserveAspect = false;
    }
    if (addButton) {
        auto* button = object->AddComponent<Engine::Button>();
        button->transition = Engine::Selectable::Transition::None;
        if (callback) {
            button->onClick.AddListener(std::move(callback));
        }
    }
    return object;
}

void GenericTutorial::MaskOperator::InstantiateRootMask() {
    Engine::Canvas* canvas = GenericTutorial::MainCanvas();
    // Without a canvas _rootMask is left unset; the other methods check for that and do nothing.
    if (!canvas) {
        return;
    }
    _rootMask = CreateCanvasObject("Mask", canvas->gameObject(), true, false);
}

void GenericTutorial::MaskOperator::InstantiateMasks() {
    Engine::GameObject* root = _rootMask.Get();
    if (!root) {
        return;
    }
    for (int i = 0; i < SubMasks; ++i) {
        // The listener captures this, so the buttons must not outlive the operator; Dispose
        // destroys them first.
        maskImages[static_cast<size_t>(i)] =
            CreateCanvasObject("Mask_" + std::to_string(i), root, true, true, [this] { SetAlpha(); });
    }
}

void GenericTutorial::MaskOperator::Init() {
    InstantiateRootMask();
    InstantiateMasks();
}

Engine::GameObject* GenericTutorial::MaskOperator::rootMask() {
    Engine::GameObject* root = _rootMask.Get();
    if (root) {
        // Later siblings are drawn on top, so this puts the overlay above anything added to the
        // canvas since the last step.
        root->transform().SetAsLastSibling();
    }
    return root;
}

void GenericTutorial::MaskOperator::ClearMask() {
    Engine::GameObject* root = _rootMask.Get();
    if (!root) {
        return;
    }
    // Collected first and destroyed afterwards, so the walk by index doesn't depend on when
    // Destroy changes the child list.
    std::vector<Engine::GameObject*> stepObjects;
    for (int i = 0; i < root->transform().childCount(); ++i) {
        Engine::GameObject* child = &root->transform().GetChild(i)->GetGameObject();
        bool subMask = false;
        for (const auto& mask : maskImages) {
            // Sub-masks are known by identity, not by name, and survive from step to step;
            // everything else under the root goes.
            subMask = subMask || mask.Get() == child;
        }
        if (!subMask) {
            stepObjects.push_back(child);
        }
    }
    for (Engine::GameObject* object : stepObjects) {
        Engine::Destroy(object);
    }
}

void GenericTutorial::MaskOperator::SetMasks(const Engine::Rect& target, Shape shape, const Engine::Color& darkColor,
                                             const std::shared_ptr<Engine::Sprite>& customSprite) {
    // Fetched through rootMask, not _rootMask, for its side effect of raising the overlay.
    Engine::GameObject* root = rootMask();
    if (!root) {
        return;
    }
    const auto pieces = GenericTutorialMaskGenerator::CreateMask(target, shape, darkColor, customSprite);
    auto* rootImage = root->GetComponent<Engine::Image>();
    // One piece covers the full canvas through the stretched root, so its rectangle isn't needed.
    if (pieces.size() == 1) {
        rootImage->sprite = pieces[0].First;
        rootImage->raycastTarget = true;
        // Set anew for each step.
        rootImage->color.a = GenericTutorial::firstAlpha;
        for (const auto& mask : maskImages) {
            if (Engine::GameObject* object = mask.Get()) {
                SetAlphaOf(object, 0);
                // The sub-masks lie above the root, so they must stop catching taps as well as
                // turn invisible. The next step with several pieces turns them on again.
                object->GetComponent<Engine::Image>()->raycastTarget = false;
                object->GetComponent<Engine::Button>()->SetInteractable(false);
            }
        }
        return;
    }
    // The root is only made transparent and open to taps, not deactivated, because the sub-masks
    // are its children and would vanish with it.
    rootImage->color.a = 0;
    rootImage->raycastTarget = false;
    // Bounded by both lists, since pieces and sub-masks are paired by index.
    for (size_t i = 0; i < maskImages.size() && i < pieces.size(); ++i) {
        Engine::GameObject* object = maskImages[i].Get();
        if (!object) {
            continue;
        }
        auto* image = object->GetComponent<Engine::Image>();
        // Undoes the full alpha that SetAlpha may have left from a tap in the previous step.
        image->color.a = GenericTutorial::firstAlpha;
        image->raycastTarget = true;
        image->sprite = pieces[i].First;
        object->GetComponent<Engine::Button>()->SetInteractable(true);
        Engine::RectTransform* rect = Engine::GetRectTransform(object);
        // With both anchors in the lower-left corner, the size delta is the actual size and the
        // position is measured from that corner, which matches the pieces' canvas coordinates.
        // Placing the centre relies on the pivot being in the middle.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetSizeDelta(pieces[i].Second.size());
        rect->SetAnchoredPosition(pieces[i].Second.center());
    }
}

// Walks the tree depth first, parents before children. An inactive object is skipped together with
// everything under it.
template <class Visit> void GenericTutorial::MaskOperator::ForEachAffected(Engine::GameObject& object, const Visit& visit) {
    if (!object.activeSelf()) {
        return;
    }
    // Starts at 1 so that sub-mask 0, which carries the highlight sprite, is visited while the
    // strips around it keep their state. Switching input off therefore opens the highlight but
    // leaves the strips blocking.
    for (size_t i = 1; i < maskImages.size(); ++i) {
        if (maskImages[i].Get() == &object) {
            return;
        }
    }
    visit(object);
    for (int i = 0; i < object.transform().childCount(); ++i) {
        ForEachAffected(object.transform().GetChild(i)->GetGameObject(), visit);
    }
}

void GenericTutorial::MaskOperator::EnableInput(bool enable) {
    if (Engine::GameObject* root = _rootMask.Get()) {
        ForEachAffected(*root, [enable](Engine::GameObject& object) {
            // Changes only whether buttons respond; their images still catch taps, so nothing
            // beneath receives them.
            if (auto* button = object.GetComponent<Engine::Button>()) {
                button->SetInteractable(enable);
            }
        });
    }
}

void GenericTutorial::MaskOperator::EnableInputThroughMask(bool enable) {
    if (Engine::GameObject* root = _rootMask.Get()) {
        ForEachAffected(*root, [enable](Engine::GameObject& object) {
            // Changes whether graphics catch taps at all: with false, a tap on them passes to what
            // lies below.
            for (Engine::Graphic* graphic : object.GetComponents<Engine::Graphic>()) {
                graphic->raycastTarget = enable;
            }
        });
    }
}

// Runs when a sub-mask is tapped and makes all of them fully opaque, which draws the eye to the
// highlight. The root image is left alone.
void GenericTutorial::MaskOperator::SetAlpha() {
    for (const auto& mask : maskImages) {
        SetAlphaOf(mask.Get(), 1);
    }
}

void GenericTutorial::MaskOperator::Dispose() {
    if (Engine::GameObject* root = _rootMask.Get()) {
        // Immediate, so that the buttons whose listeners point at this operator are gone before it
        // is freed.
        Engine::DestroyImmediate(root);
    }
    // Deletes this very object, so it must stay the last statement, and callers must go through
    // Instance again instead of keeping a reference.
    Engine::Runtime::Current().Local<OperatorSlot>().current.reset();
}
