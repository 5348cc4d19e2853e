/*
 * Builds in code the object trees for the arena tab and for the pages its carousel shows, with
 * sizes, offsets and colours set here. The tab builder makes the lasting frame: an empty page
 * container, two arrows, an exit and a start button, and a connector that holds references to
 * them. It reaches the pages and gem icons only through prefabs loaded by path, while separate
 * builders give the page and icon trees themselves. No listener is bound here; the connector's
 * Init does that from the actions set on it.
 */
#include "ui/menu/ArenaSubstateView.h"

#include "core/states/ViewLayout.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/translations/TranslateText.h"
#include "ui/colors/ColorController.h"
#include "ui/colors/ColorRepeater.h"
#include "ui/menu/ArenaSubstateArenaView.h"
#include "ui/menu/ArenaSubstateConnector.h"
#include "ui/menu/WeaponCardView.h"

namespace MainMenu {

namespace {

using Common::Managers::TranslateText;
using Common::Managers::States::UI::ViewLayout;
using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;

// Arena and weapon pages share this size and the same offset, so either kind can take the other's
// place. Half the width is 310 and an arrow's inner edge lies at 430 - 55 = 375, which leaves 65
// units free on each side.
constexpr float PageWidth = 620;
constexpr float PageHeight = 560;

// The text starts empty; the caller fills it, either through Translated or later through the
// page's view component.
Engine::Text* Label(GameObject* parent, const char* name, const Vector2& size, const Vector2& offset, int fontSize,
                    const Color& color = Color::white()) {
    return ViewLayout::AddLabel(ViewLayout::Centered(name, parent, size, offset), "", fontSize, color,
                                TextAnchor::MiddleCenter);
}

// The fallback is written first, so the label has a text of its own before the translation
// component works on it. Upper-casing is left to that component, so the fallback itself is stored
// as given.
void Translated(Engine::Text* label, const char* key, const char* fallback) {
    label->text = fallback;
    TranslateText::Add(label->gameObject(), key, fallback, TranslateText::TransformationMode::TO_UPPER);
}

// The image sits on the button's own object and is its target graphic, while the label is a child
// stretched over it and follows the button's size. Pass an empty caption when Translated is to
// supply the text.
Engine::Button* AddButton(GameObject* parent, const char* name, const Vector2& size, const Vector2& offset,
                          const Color& color, const char* caption) {
    GameObject* object = ViewLayout::Centered(name, parent, size, offset);
    auto* button = object->AddComponent<Engine::Button>();
    button->targetGraphic = ViewLayout::AddImage(object, color);
    Engine::Text* label = ViewLayout::AddLabel(ViewLayout::Stretched("Label", object), caption, 44, Color::white(),
                                               TextAnchor::MiddleCenter);
    label->fontStyle = Engine::FontStyle::Bold;
    return button;
}

// The size is a frame to fit into, since the aspect ratio is kept. With raycastTarget off the
// picture takes no pointer input.
Engine::Image* Picture(GameObject* parent, const char* name, const Vector2& size, const Vector2& offset) {
    auto* image = ViewLayout::AddImage(ViewLayout::Centered(name, parent, size, offset), Color::white());
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

} // namespace

GameObject* BuildArenaSubstateView(GameObject* parent) {
    GameObject* root = ViewLayout::Stretched("ArenaSubstateView", parent);
    auto* connector = root->AddComponent<ArenaSubstateConnector>();
    // Replaces the connector's linear default. The curve leaves 0 steeply and flattens out at 1,
    // so a page starts fast and settles gently.
    connector->AnimationCurve = Common::Behaviours::AnimationCurve({{0, 0, 0, 2}, {1, 1, 0, 0}}); // eases out

    GameObject* pages = ViewLayout::Stretched("ArenaContent", root);
    // Both content references name the same object, so arena and weapon pages slide in one
    // container, and a weapon page can push out an arena page.
    connector->ArenaContent = Engine::GetRectTransform(pages);
    connector->WeaponContent = pages;
    connector->ArenaSelectionTemplate = Engine::Resources::Load<Engine::Prefab>(ArenaPageTemplatePath);
    connector->WeaponCard = Engine::Resources::Load<Engine::Prefab>(WeaponPageTemplatePath);

    const Color arrow(0.16f, 0.20f, 0.34f, 1);
    connector->ArrowLeft = AddButton(root, "ArrowLeft", {110, 160}, {-430, 40}, arrow, "<");
    connector->ArrowRight = AddButton(root, "ArrowRight", {110, 160}, {430, 40}, arrow, ">");
    Engine::Button* exit = AddButton(root, "ExitArenaButton", {200, 80}, {-520, 280}, arrow, "");
    // AddButton puts exactly one text under the button, so this lookup can only find its caption.
    Translated(exit->GetComponentInChildren<Engine::Text>(), "arena.back", "Arenas");
    connector->ExitArenaButton = exit;

    Engine::Button* start = AddButton(root, "StartGameButton", {420, 110}, {0, -300}, Color::white(), "");
    Translated(start->GetComponentInChildren<Engine::Text>(), "arena.play", "Play");
    connector->StartGameButton = start;
    // Here "arena.play" names a colouring, while above it is a translation key. The button gets
    // this colouring first; the two repeaters below hold the pair the connector switches between.
    connector->StartGameButtonColor = GameUI::ColorController::Add(start->gameObject(), "arena.play");
    connector->ActiveButton = std::make_shared<GameUI::ColorRepeater>("arena.play");
    connector->DisabledButton = std::make_shared<GameUI::ColorRepeater>("arena.play.disabled");
    return root;
}

GameObject* BuildArenaPageView(GameObject* parent) {
    GameObject* root = ViewLayout::Centered("ArenaPage", parent, {PageWidth, PageHeight}, {0, 40});
    ViewLayout::AddImage(root, Color(0.10f, 0.13f, 0.23f, 1))->raycastTarget = false;
    auto* view = root->AddComponent<ArenaSubstateArenaView>();
    view->ArenaImage = Picture(root, "ArenaImage", {360, 300}, {0, 80});
    view->ArenaNameText = Label(root, "ArenaNameText", {560, 60}, {0, 250}, 48);
    view->ArenaNameText.Get()->fontStyle = Engine::FontStyle::Bold;

    // At 420 units the row has room for seven 60-unit gem icons edge to edge. The "+" mark lives
    // in the same container as the icons.
    GameObject* gems = ViewLayout::Centered("GemsParent", root, {420, 60}, {-70, -130});
    view->GemsParent = Engine::GetRectTransform(gems);
    view->GemImageTemplate = Engine::Resources::Load<Engine::Prefab>(GemIconTemplatePath);
    GameObject* others = ViewLayout::Centered("OthersText", gems, {60, 60});
    ViewLayout::AddLabel(others, "+", 40, Color::white(), TextAnchor::MiddleCenter);
    view->othersText = others;

    // Caption and weapon picture meet exactly: the caption's lower edge is -100 - 15 = -115 and
    // the picture's upper edge is -160 + 45 = -115. Moving one means moving the other.
    Translated(Label(root, "RecommendedCaption", {200, 30}, {210, -100}, 22, Color(0.7f, 0.75f, 0.9f, 1)),
               "arena.recommended", "Recommended");
    view->RecomendedWeaponImage = Picture(root, "RecomendedWeaponImage", {90, 90}, {210, -160});

    GameObject* trophy = ViewLayout::Centered("Trophy", root, {70, 70}, {-250, 250});
    Picture(trophy, "Icon", {70, 70}, {})->sprite = Engine::Resources::Load<Engine::Sprite>("UI/Icons/Trophy");
    view->Trophy = trophy;

    // Added after the other parts so that its translucent black dims the whole page; the lock text
    // and trophy count are its children and are shown or hidden with it.
    GameObject* locked = ViewLayout::Stretched("LockedOverlay", root);
    ViewLayout::AddImage(locked, Color(0, 0, 0, 0.65f))->raycastTarget = false;
    Translated(Label(locked, "LockedText", {560, 60}, {0, 40}, 44), "arena.locked", "Locked");
    Picture(locked, "TrophyIcon", {56, 56}, {-60, -30})->sprite =
        Engine::Resources::Load<Engine::Sprite>("UI/Icons/Trophy");
    // Left-aligned, so a longer number grows away from the icon. The box starts at 80 - 100 = -20,
    // 12 units right of the icon's edge at -32.
    view->requiredTrophiesText = ViewLayout::AddLabel(ViewLayout::Centered("RequiredTrophiesText", locked, {200, 56}, {80, -30}),
                                                      "0", 44, Color(1, 0.85f, 0.35f, 1), TextAnchor::MiddleLeft);
    view->LockedOverlay = locked;
    return root;
}

GameObject* BuildWeaponPageView(GameObject* parent) {
    GameObject* root = ViewLayout::Centered("WeaponPage", parent, {PageWidth, PageHeight}, {0, 40});
    ViewLayout::AddImage(root, Color(0.10f, 0.13f, 0.23f, 1))->raycastTarget = false;
    // The weapons tab's card, a little larger.
    GameObject* card = BuildWeaponCardView(root);
    // Scaling the card's root enlarges its texts and pictures together and leaves its inner layout
    // numbers untouched.
    Engine::GetRectTransform(card)->SetLocalScale({1.15f, 1.15f, 1});
    return root;
}

GameObject* BuildGemIconView(GameObject* parent) {
    // Only the size is set; the position in the gem row is left to the code that creates the icon.
    GameObject* root = Engine::CreateUIObject("GemIcon", parent);
    Engine::GetRectTransform(root)->SetSizeDelta({60, 60});
    auto* image = ViewLayout::AddImage(root, Color::white());
    image->preserveAspect = true;
    image->raycastTarget = false;
    return root;
}

} // namespace MainMenu
