/*
 * Builds the object tree of a weapon card in code and binds its parts to the WeaponCard component
 * on the root. Small helpers make the labels, pictures, bars and tinted images, and the builder
 * places them from top to bottom. Creation order is also drawing order, so a part made later
 * covers an earlier one at the same place. The texts, fills and pictures that depend on the weapon
 * stay empty until WeaponCard fills them.
 */
#include "ui/menu/WeaponCardView.h"

#include "core/states/ViewLayout.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "services/translations/TranslateText.h"
#include "ui/effects/DynamicColor.h"
#include "ui/effects/DynamicShadowColor.h"
#include "ui/menu/WeaponCard.h"

namespace MainMenu {

namespace {

using Common::Managers::TranslateText;
using Common::Managers::States::UI::ViewLayout;
using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;

Engine::Text* CardLabel(GameObject* parent, const char* name, const Vector2& size, const Vector2& offset, int fontSize,
                    const Color& color = Color::white(), TextAnchor alignment = TextAnchor::MiddleCenter) {
    Engine::Text* label =
        ViewLayout::AddLabel(ViewLayout::Centered(name, parent, size, offset), "", fontSize, color, alignment);
    // Long names and translations shrink to fit, down to size 10. The upper limit is the requested
    // size, so short texts do not grow beyond it.
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = 10;
    label->resizeTextMaxSize = fontSize;
    return label;
}

Engine::Image* CardPicture(GameObject* parent, const char* name, const Vector2& size, const Vector2& offset,
                       const Color& color = Color::white()) {
    auto* image = ViewLayout::AddImage(ViewLayout::Centered(name, parent, size, offset), color);
    // Pictures let taps through to the button beneath them; a picture that caught them would block
    // the card's hint.
    image->raycastTarget = false;
    return image;
}

Engine::Image* Fill(GameObject* parent, const char* name, const Vector2& size, const Color& color) {
    Engine::Image* image = CardPicture(parent, name, size, {}, color);
    // A filled image can be drawn in part, which the amounts set by WeaponCard rely on.
    image->type = Engine::Image::Type::Filled;
    image->fillMethod = Engine::FillMethod::Horizontal;
    image->fillOrigin = 0;
    return image;
}

UI::DynamicColor* Tinted(Engine::Image* image, const Color& tint) {
    // Returned so that the caller can enter it in ColorsToChange; a target missing from that list
    // would not get the rarity's colour.
    auto* target = image->gameObject()->AddComponent<UI::DynamicColor>();
    target->Tint = tint;
    return target;
}

// A stat: its caption, the bar with the next level's fill behind the current one, and the gain.
void StatRow(GameObject* root, const char* name, const char* key, const char* caption, float y,
             Engine::Ref<Engine::Image>& current, Engine::Ref<Engine::Image>& next, Engine::Ref<Engine::Text>& gain) {
    // Caption and gain share one line above the bar. The caption reaches from -92 to 18 and the
    // gain from 12 to 92, so together they span the bar's 184 units; their opposite alignment
    // keeps short texts apart.
    Engine::Text* label = CardLabel(root, (std::string(name) + "Caption").c_str(), {110, 22}, {-37, y}, 17,
                                Color(0.75f, 0.80f, 0.92f, 1), TextAnchor::MiddleLeft);
    label->text = caption;
    TranslateText::Add(label->gameObject(), key, caption);
    GameObject* bar = ViewLayout::Centered(std::string(name) + "Bar", root, {184, 14}, {0, y - 20});
    ViewLayout::AddImage(bar, Color(0.05f, 0.07f, 0.13f, 1))->raycastTarget = false;
    // Made before the current fill and so drawn under it. With fills of 0.5 and 0.6, only the
    // tenth beyond the current level stays visible, 18.4 of 184 units.
    next = Fill(bar, "Next", {184, 14}, Color(0.45f, 0.95f, 0.55f, 1));
    current = Fill(bar, "Current", {184, 14}, Color(1, 0.85f, 0.35f, 1));
    gain = CardLabel(root, (std::string(name) + "Gain").c_str(), {80, 22}, {52, y}, 17, Color(0.45f, 0.95f, 0.55f, 1),
                 TextAnchor::MiddleRight);
}

} // namespace

// Returns the root, with the owned look as its starting state. Offsets count from the card's
// centre with y upwards, so the 470 units of height run from 235 down to -235.
GameObject* BuildWeaponCardView(GameObject* parent) {
    GameObject* root = ViewLayout::Centered("WeaponCard", parent, WeaponCardSize);
    // Added first, because every part below is bound to it as it is made.
    auto* card = root->AddComponent<WeaponCard>();
    // The frame takes the rarity's colour, the body a dark shade of it.
    Engine::Image* frame = ViewLayout::AddImage(root, Color::white());
    auto* toastCard = root->AddComponent<Engine::Button>();
    // The frame covers the whole card and is the graphic of the card's button.
    toastCard->targetGraphic = frame;
    card->ToastCard = toastCard;
    card->ColorsToChange.emplace_back(Tinted(frame, Color::white()));
    // The insets of 5 leave a border of the frame visible on each side.
    GameObject* body = ViewLayout::Anchored("Body", root, {0, 0}, {1, 1}, {5, 5}, {-5, -5});
    auto* bodyImage = ViewLayout::AddImage(body, Color::white());
    // The body lies over nearly all of the frame and would otherwise take its taps.
    bodyImage->raycastTarget = false;
    // The dark tint sets the body apart from the frame, although both get the same colour from
    // WeaponCard::SetColor.
    card->ColorsToChange.emplace_back(Tinted(bodyImage, Color(0.22f, 0.22f, 0.26f, 1)));

    Engine::Text* name = CardLabel(root, "NameText", {200, 40}, {0, 205}, 28);
    name->fontStyle = Engine::FontStyle::Bold;
    auto* shadow = name->gameObject()->AddComponent<Engine::Shadow>();
    shadow->effectDistance = {2, -2};
    // Sits in the same list as the image tints, so one SetColor call reaches the shadow too, while
    // the name itself stays white.
    card->ColorsToChange.emplace_back(name->gameObject()->AddComponent<UI::DynamicShadowColor>());
    card->NameText = name;
    Engine::Text* level = CardLabel(root, "LevelText", {200, 28}, {0, 172}, 22, Color(1, 0.85f, 0.35f, 1));
    card->LevelText = level;
    // A locked weapon gets a header for level 0, so without this its card would claim level 1.
    card->HideWhenLocked.emplace_back(level->gameObject());
    Engine::Image* picture = CardPicture(root, "WeaponImage", {150, 150}, {0, 82});
    // Weapon pictures of other proportions fit into the square without being stretched.
    picture->preserveAspect = true;
    card->WeaponImage = picture;

    // Binds the card's fields by reference. The rows stand 46 units apart, which leaves room for a
    // caption with its bar 20 units below.
    StatRow(root, "Strength", "weapon.strength", "Strength", -12, card->StrengthImage, card->StrengthUpgrade,
            card->StrengthTextUpgrade);
    StatRow(root, "Speed", "weapon.speed", "Speed", -58, card->SpeedImage, card->SpeedUpgrade,
            card->SpeedTextUpgrade);
    card->DescriptionText = CardLabel(root, "DescriptionText", {200, 56}, {0, -118}, 16, Color(0.85f, 0.88f, 0.95f, 1));

    // The bottom: the shard progress (itself the button telling how to get shards), or the
    // upgrade button.
    GameObject* panel = ViewLayout::Centered("UpgradePanel", root, {200, 60}, {0, -192});
    card->UpgradePanel = panel;
    // Shares the panel's centre with the upgrade button made below. WeaponCard shows one at a
    // time, so they do not cover each other.
    GameObject* shards = ViewLayout::Centered("ShardsReqPanel", panel, {184, 40});
    auto* shardsBack = ViewLayout::AddImage(shards, Color(0.05f, 0.07f, 0.13f, 1));
    auto* toastButton = shards->AddComponent<Engine::Button>();
    // The background is what the press lands on; the fill above it lets taps through.
    toastButton->targetGraphic = shardsBack;
    card->ToastButton = toastButton;
    card->FillShards = Fill(shards, "FillShards", {184, 40}, Color(0.30f, 0.55f, 1, 1));
    card->RequiredShardsText = CardLabel(shards, "RequiredShardsText", {176, 36}, {}, 22);
    card->RequiredShardsText.Get()->fontStyle = Engine::FontStyle::Bold;
    card->ShardsReqPanel = shards;
    GameObject* upgrade = ViewLayout::Centered("UpgradeButton", panel, {184, 50});
    auto* upgradeButton = upgrade->AddComponent<Engine::Button>();
    upgradeButton->targetGraphic = ViewLayout::AddImage(upgrade, Color(0.25f, 0.84f, 0.45f, 1));
    Engine::Text* upgradeLabel = CardLabel(upgrade, "Label", {176, 44}, {}, 26);
    upgradeLabel->fontStyle = Engine::FontStyle::Bold;
    upgradeLabel->text = "Upgrade";
    // The key's text is put in capitals, so the fallback shows as "UPGRADE".
    TranslateText::Add(upgradeLabel->gameObject(), "weapon.upgrade", "Upgrade", TranslateText::TransformationMode::TO_UPPER);
    card->UpgradeButton = upgradeButton;

    // A weapon not owned yet: greyed under a lock.
    GameObject* locked = ViewLayout::Stretched("LockedOverlay", root);
    // Takes the panel's place among the siblings, which moves the panel one further. The overlay
    // thus dims everything made before the panel, while the panel with its "LOCKED" text stays
    // bright on top. Left at the end, it would dim that text as well.
    locked->transform().SetSiblingIndex(panel->GetSiblingIndex());
    // Taps pass through the overlay, so the card's button can still tell how to get the weapon.
    ViewLayout::AddImage(locked, Color(0.05f, 0.05f, 0.08f, 0.6f))->raycastTarget = false;
    // Same offset as the weapon's picture, so the lock sits in its middle.
    CardPicture(locked, "Lock", {70, 70}, {0, 82})->sprite = Engine::Resources::Load<Engine::Sprite>("UI/Icons/Lock");
    card->ShowWhenLocked.emplace_back(locked);
    // Hidden until SetLocked shows it through ShowWhenLocked.
    locked->SetActive(false);
    return root;
}

} // namespace MainMenu
