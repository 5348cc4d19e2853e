#include "game/scenes/arena/GameplayCanvas.h"

#include "core/events/values/ReferenceAssigner.h"
#include "core/events/values/ReferenceValue.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyHeldTouch.h"
#include "engine/ui/RectTransform.h"
#include "game/MatchAssets.h"
#include "game/scenes/arena/MatchHud.h"
#include "gameplay/controls/SimpleAnalog.h"
#include "gameplay/gameui/EventButtonFasade.h"
#include "gameplay/gameui/SimpleRepeatButton.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace Game {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

// A white disc fading at its rim, for the round controls.
std::shared_ptr<Engine::Sprite> Disc() {
    constexpr int Size = 128;
    std::vector<uint8_t> pixels;
    pixels.reserve(Size * Size * 4);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            float dx = (float(x) + 0.5f) / Size * 2 - 1, dy = (float(y) + 0.5f) / Size * 2 - 1;
            float edge = std::clamp((1 - std::sqrt(dx * dx + dy * dy)) * Size / 4, 0.0f, 1.0f);
            pixels.insert(pixels.end(), {255, 255, 255, static_cast<uint8_t>(edge * 255)});
        }
    }
    return std::make_shared<Engine::Sprite>(
        "Disc", std::make_shared<Engine::Texture2D>("Disc", Size, Size, std::move(pixels)));
}

// A UI object of `size` anchored at `anchor` of its parent (0 to 1 on both axes), its centre at
// `offset` from there.
GameObject* Anchored(const char* name, GameObject* parent, Vector2 anchor, Vector2 size, Vector2 offset) {
    GameObject* object = Engine::CreateUIObject(name, parent);
    Engine::RectTransform* rect = Engine::GetRectTransform(object);
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return object;
}

Engine::Image* Picture(GameObject* object, const std::shared_ptr<Engine::Sprite>& sprite, const Color& color) {
    auto* image = object->AddComponent<Engine::Image>();
    image->sprite = sprite;
    image->color = color;
    return image;
}

// A dark disc a little larger than the control, drawn beneath it, so that the pale controls read
// on a pale floor (the Desert's, the Glacier's) as well as on a dark one.
void Backing(GameObject* controls, const char* name, Vector2 anchor, Vector2 size, Vector2 offset,
             const std::shared_ptr<Engine::Sprite>& disc) {
    GameObject* backing = Anchored(name, controls, anchor, size * 1.12f, offset);
    Picture(backing, disc, Color(0.05f, 0.05f, 0.1f, 0.45f))->raycastTarget = false;
}

} // namespace

GameObject* BuildGameplayCanvas(const MatchAssets& assets) {
    GameObject* root = Engine::CreateUIObject("GameplayCanvas");
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->sortingOrder = -1;
    auto* scaler = root->AddComponent<Engine::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1280, 1024});
    scaler->SetScreenMatchMode(Engine::CanvasScaler::ScreenMatchMode::Expand);
    root->AddComponent<Engine::GraphicRaycaster>();
    auto* published = root->AddComponent<ReferenceAssigner>();
    published->Reference = assets.gameplayCanvas;
    published->Type = &Engine::Type::Of<Engine::Canvas>();
    BuildMatchHud(root, assets);

    GameObject* controls = Engine::CreateUIObject("Controls", root);
    Engine::RectTransform* area = Engine::GetRectTransform(controls);
    area->SetAnchorMin({0, 0});
    area->SetAnchorMax({1, 1});
    area->SetSizeDelta({0, 0});
    auto disc = Disc();

    // Looking around: a finger held and moved anywhere on the right half turns the camera.
    GameObject* look = Engine::CreateUIObject("CameraLook", controls);
    Engine::RectTransform* lookRect = Engine::GetRectTransform(look);
    lookRect->SetAnchorMin({0.5f, 0});
    lookRect->SetAnchorMax({1, 1});
    lookRect->SetSizeDelta({0, 0});
    auto* lookButton = look->AddComponent<Engine::Image>();
    lookButton->color = Color(1, 1, 1, 0);
    auto* lookHold = look->AddComponent<Common::GameUI::SimpleRepeatButton>();
    lookHold->baseColor = Color(1, 1, 1, 0);
    lookHold->pressedColor = Color(1, 1, 1, 0);
    assets.cameraButton->SetValue(lookHold);

    Backing(controls, "StickBacking", {0, 0}, {280, 280}, {230, 230}, disc);
    GameObject* stick = Anchored("Stick", controls, {0, 0}, {280, 280}, {230, 230});
    Picture(stick, disc, Color(1, 1, 1, 0.25f));
    GameObject* knob = Anchored("Knob", stick, {0.5f, 0.5f}, {130, 130}, {0, 0});
    Picture(knob, disc, Color(1, 1, 1, 0.7f))->raycastTarget = false;
    auto* analog = stick->AddComponent<SimpleAnalog>();
    analog->Value = assets.stickInput;
    analog->canvas = assets.gameplayCanvas;
    analog->knob = Engine::GetRectTransform(knob);
    // On a desktop, keys held stand in for the thumbs: W A S D or the arrows on the stick, space
    // on the jump button, J or return on the attack button.
    using Engine::KeyCode;
    auto* stickKeys = stick->AddComponent<Engine::KeyHeldTouch>();
    stickKeys->up = {KeyCode::W, KeyCode::UpArrow};
    stickKeys->down = {KeyCode::S, KeyCode::DownArrow};
    stickKeys->left = {KeyCode::A, KeyCode::LeftArrow};
    stickKeys->right = {KeyCode::D, KeyCode::RightArrow};

    Backing(controls, "JumpBacking", {1, 0}, {210, 210}, {-210, 210}, disc);
    GameObject* jump = Anchored("JumpButton", controls, {1, 0}, {210, 210}, {-210, 210});
    Picture(jump, disc, Color(1, 1, 1, 0.55f));
    auto* jumpHold = jump->AddComponent<Common::GameUI::SimpleRepeatButton>();
    jumpHold->baseColor = Color(1, 1, 1, 0.55f);
    jumpHold->pressedColor = Color(1, 0.9f, 0.4f, 0.85f);
    assets.jumpButton->SetValue(jumpHold);
    jump->AddComponent<Engine::KeyHeldTouch>()->keys = {KeyCode::Space};

    // Swinging: a press swings, holding keeps swinging at the weapon's pace.
    Backing(controls, "AttackBacking", {1, 0}, {250, 250}, {-480, 190}, disc);
    GameObject* attack = Anchored("AttackButton", controls, {1, 0}, {250, 250}, {-480, 190});
    attack->SetActive(false);
    Picture(attack, disc, Color(1, 0.55f, 0.45f, 0.55f));
    auto* attackHold = attack->AddComponent<Common::GameUI::SimpleRepeatButton>();
    attackHold->baseColor = Color(1, 0.55f, 0.45f, 0.55f);
    attackHold->pressedColor = Color(1, 0.35f, 0.25f, 0.85f);
    auto* swing = attack->AddComponent<EventButtonFasade>();
    swing->RepeatButton = attackHold;
    swing->PressedEvent = assets.attackPressed;
    swing->PressingEvent = assets.attackPressing;
    attack->AddComponent<Engine::KeyHeldTouch>()->keys = {KeyCode::J, KeyCode::Return};
    attack->SetActive(true);
    return root;
}

} // namespace Game
