#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/object/EngineObject.h"
#include "ui/tutorial/GenericTutorial.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace Engine {
class GameObject;
class Sprite;
} // namespace Engine

// The darkened overlay of a running tutorial, under the main canvas: the root "Mask" filling the
// canvas (its image shows a one-piece mask) and the five sub-masks "Mask_0" to "Mask_4" (the
// pieces of a custom-shape mask), then the current step's own objects. One per run while a
// tutorial runs.
class GenericTutorial::MaskOperator {
public:
    static constexpr int SubMasks = 5;

    // The current operator, made on first use.
    static MaskOperator& Instance();

    // Builds the root and the sub-masks (a new root even when one exists).
    void InstantiateRootMask();
    void InstantiateMasks();
    void Init();
    // The root, made the canvas's last child on every read so that it stays above all UI; none
    // before InstantiateRootMask.
    Engine::GameObject* rootMask();
    Engine::GameObject* maskImage(int index) const { return maskImages[static_cast<size_t>(index)].Get(); }
    // Destroys the step's objects under the root, keeping the sub-masks.
    void ClearMask();
    // Paints and shows the mask of a step around the target (screen pixels).
    void SetMasks(const Engine::Rect& target, Shape shape, const Engine::Color& darkColor,
                  const std::shared_ptr<Engine::Sprite>& customSprite);
    // The buttons (EnableInput) or the images (EnableInputThroughMask) of the root, the highlight
    // sub-mask and the step's objects, never of the four dark strips.
    void EnableInput(bool enable);
    void EnableInputThroughMask(bool enable);
    // Every sub-mask fully dark (a tap outside the step's button).
    void SetAlpha();
    // Destroys the root at once with everything under it and forgets the operator.
    void Dispose();

    // One object of the tree: filling its parent, with an image catching taps and a button without
    // transition that calls `callback`, when asked for.
    static Engine::GameObject* CreateCanvasObject(const std::string& name, Engine::GameObject* parent, bool addImage,
                                                  bool addButton, std::function<void()> callback = {});

private:
    template <class Visit> void ForEachAffected(Engine::GameObject& object, const Visit& visit);

    Engine::Ref<Engine::GameObject> _rootMask;
    std::array<Engine::Ref<Engine::GameObject>, SubMasks> maskImages;
};
