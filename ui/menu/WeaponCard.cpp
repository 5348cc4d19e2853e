/*
 * Fills one weapon card in one of its forms: owned, upgrade preview or locked. Each form goes
 * through the same helpers for header, bars and colour, and sets the panels and click actions the
 * other forms may have left behind, so a card can be filled again. The shard progress comes in a
 * separate SetData call, which has to follow the one that takes the weapon, because that one hides
 * the bottom panel. Parts that are not bound are skipped.
 */
#include "ui/menu/WeaponCard.h"

#include "core/events/registry/DataAssetsManager.h"
#include "core/events/values/ReferenceValue.h"
#include "core/managers/Manager.h"
#include "core/states/UIConnector.h"
#include "economy/EconomyToast.h"
#include "economy/items/Backpack.h"
#include "economy/items/WeaponRarityManager.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/content/weapons/DescriptionText.h"
#include "gameplay/content/weapons/WeaponData.h"
#include "gameplay/items/WeaponItemDefinition.h"
#include "services/translations/TranslationsManager.h"
#include "ui/effects/DynamicColor.h"

#include <cmath>
#include <cstdio>

namespace MainMenu {

namespace {

using Common::Managers::TranslationsManager;
using Common::Managers::States::UI::UIConnector;

void SetText(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* found = label.Get()) {
        found->text = text;
    }
}

void SetFill(const Engine::Ref<Engine::Image>& image, float amount) {
    if (Engine::Image* found = image.Get()) {
        // Curves and ratios may leave the range: 45 shards of 40 give 1.125, drawn as a full bar.
        found->SetFillAmount(Engine::Mathf::Clamp01(amount));
    }
}

void Show(const Engine::Ref<Engine::GameObject>& object, bool show) {
    if (Engine::GameObject* found = object.Get()) {
        found->SetActive(show);
    }
}

void ShowButton(const Engine::Ref<Engine::Button>& button, bool show) {
    if (Engine::Button* found = button.Get()) {
        // Switches the button's whole object, so its picture and label disappear along with the
        // click.
        found->gameObject()->SetActive(show);
    }
}

void OnClick(const Engine::Ref<Engine::Button>& button, std::function<void()> action) {
    if (Engine::Button* found = button.Get()) {
        // Old listeners go in both branches; otherwise a card filled twice would run the actions
        // of both fills.
        if (action) {
            UIConnector::ResetListenersAndSetNew(*found, std::move(action));
        } else {
            found->onClick.RemoveAllListeners();
        }
    }
}

std::function<void()> Toast(const char* key, const char* fallback) {
    // The closure keeps the bare pointers, so both arguments must outlive it; the callers here
    // pass string literals.
    return [key, fallback] { Gameplay::ShowEconomyToast(key, fallback); };
}

} // namespace

std::string WeaponCard::GainText(float current, float next) {
    // From 10 to 12 the gain is 12 / 10 * 100 - 100 = 20, shown as "+20%". A current figure of 0
    // gives "+0%" instead of a division by zero.
    const float gain = current != 0 ? next / current * 100 - 100 : 0;
    char text[32];
    // The result is cut at 31 characters, the buffer less its terminator.
    std::snprintf(text, sizeof text, "+%.0f%%", static_cast<double>(gain));
    return text;
}

int32_t WeaponCard::BackpackLevel(const WeaponItemDefinition& weapon) {
    // The reference is looked up once and kept; while the lookup fails, each call tries again.
    if (!BackpackReference) {
        if (const auto* registry = Common::Managers::Manager::Get<DataAssetsManager>()) {
            BackpackReference = registry->GetAsset<ReferenceValue>("Backpack");
        }
    }
    const auto* backpack = BackpackReference ? BackpackReference->As<ItemVInventory::Backpack>() : nullptr;
    // Levels below 0 count as the first level, 0. Without a backpack the level stored in the
    // definition is used.
    return backpack ? std::max(0, backpack->GetLevel(weapon.itemType().get(), weapon.id)) : weapon.level;
}

void WeaponCard::SetHeader(WeaponItemDefinition& weapon, int32_t shownLevel) {
    const auto& data = weapon.WeaponData();
    if (Engine::Image* image = WeaponImage.Get()) {
        // The data asset's picture comes first and the definition's own is the fallback; the name
        // falls back to the id in the same way.
        image->sprite = data && data->Sprite() ? data->Sprite() : weapon.itemSprite;
    }
    SetText(NameText, data ? data->Name() : weapon.id);
    // Levels are stored from 0 and shown from 1, so stored level 4 reads as 5.
    SetText(LevelText, Weapons::DescriptionText::Replace(TranslationsManager::Translate("weapon.level", "LVL {X}"),
                                                         "{X}", std::to_string(shownLevel + 1)));
}

// Handles both lists for either value, so the same call also undoes the locked look on a card that
// is used again.
void WeaponCard::SetLocked(bool locked) {
    for (const auto& object : HideWhenLocked) {
        Show(object, !locked);
    }
    for (const auto& object : ShowWhenLocked) {
        Show(object, locked);
    }
}

void WeaponCard::SetData(WeaponItemDefinition& weapon) {
    SetData(weapon, BackpackLevel(weapon));
}

void WeaponCard::SetData(WeaponItemDefinition& weapon, int32_t level) {
    SetHeader(weapon, level);
    // The shard overload of SetData shows the panel again; a card without shard progress, such as
    // an upgrade preview, leaves it hidden.
    Show(UpgradePanel, false);
    SetLocked(false);
    SetStats(weapon, level);
    SetColor(weapon);
    // Removes the unlock hint a locked weapon may have left on the card.
    OnClick(ToastCard, nullptr);
}

void WeaponCard::SetDataUpgrade(WeaponItemDefinition& weapon) {
    const int32_t level = BackpackLevel(weapon);
    SetDataUpgrade(weapon, level, level + 1);
}

void WeaponCard::SetDataUpgrade(WeaponItemDefinition& weapon, int32_t level, int32_t nextLevel) {
    // Goes first, because it writes the current level's header and empties the upgrade bars. The
    // next two calls then put the next level's header, description and gains over that, while the
    // current bars stay.
    SetData(weapon, level);
    SetHeader(weapon, nextLevel);
    SetStatsUpgrade(weapon, nextLevel, level);
}

void WeaponCard::SetDataLocked(WeaponItemDefinition& weapon) {
    SetLocked(true);
    // Uses the first level's figures, whatever level the definition holds.
    SetHeader(weapon, 0);
    SetText(RequiredShardsText, TranslationsManager::Translate("locked", "LOCKED"));
    Show(UpgradePanel, true);
    Show(ShardsReqPanel, true);
    // The upgrade button shares the bottom panel with the lock text, so it is hidden while the
    // panel shows.
    ShowButton(UpgradeButton, false);
    SetFill(FillShards, 0);
    SetStats(weapon, 0);
    SetColor(weapon);
    OnClick(ToastButton, Toast("how.unlock.weapon", "OPEN CHEST TO UNLOCK"));
    OnClick(ToastCard, Toast("how.unlock.weapon", "OPEN CHEST TO UNLOCK"));
}

void WeaponCard::SetData(int32_t requiredShards, int32_t ownedShards, bool isMaxLevel, bool activeUpgradeButton,
                         std::function<void()> onUpgradeClicked) {
    Show(UpgradePanel, true);
    OnClick(ToastCard, nullptr);
    // Cleared before the maximum level is tested, because that branch returns early and must not
    // keep a hint about shards.
    OnClick(ToastButton, nullptr);
    if (isMaxLevel) {
        SetText(RequiredShardsText, TranslationsManager::Translate("max.level", "MAX LEVEL"));
        Show(ShardsReqPanel, true);
        ShowButton(UpgradeButton, false);
        SetFill(FillShards, 0);
        return;
    }
    OnClick(ToastButton, Toast("how.upgrade.weapon", "OPEN CHEST TO UPGRADE"));
    SetText(RequiredShardsText, std::to_string(ownedShards) + "/" + std::to_string(requiredShards));
    // The progress and the button take turns: exactly one of them is shown below the maximum
    // level.
    Show(ShardsReqPanel, !activeUpgradeButton);
    ShowButton(UpgradeButton, activeUpgradeButton);
    OnClick(UpgradeButton, std::move(onUpgradeClicked));
    // 30 of 40 shards fill 0.75 of the bar. A requirement of 0 shows a full bar and avoids the
    // division.
    SetFill(FillShards, requiredShards > 0 ? static_cast<float>(ownedShards) / static_cast<float>(requiredShards) : 1);
}

void WeaponCard::SetStats(WeaponItemDefinition& weapon, int32_t level) {
    // With the default linear curve, strength 25 of MaxStrength 50 fills half of the bar.
    SetFill(StrengthImage, StrengthScaleCurve.Evaluate(weapon.GetStrength(level) / MaxStrength));
    SetFill(SpeedImage, SpeedScaleCurve.Evaluate(weapon.GetAttackSpeed(level) / MaxSpeed));
    SetText(DescriptionText, weapon.GetDescription(level));
    // Empties the comparison parts, so a card that showed an upgrade before does not keep its
    // gains. SetStatsUpgrade must therefore run after this method.
    SetFill(StrengthUpgrade, 0);
    SetFill(SpeedUpgrade, 0);
    SetText(StrengthTextUpgrade, "");
    SetText(SpeedTextUpgrade, "");
}

void WeaponCard::SetStatsUpgrade(WeaponItemDefinition& weapon, int32_t level, int32_t prevLevel) {
    // Leaves the current level's bars alone; the two fills together show the difference.
    SetFill(StrengthUpgrade, StrengthScaleCurve.Evaluate(weapon.GetStrength(level) / MaxStrength));
    SetFill(SpeedUpgrade, SpeedScaleCurve.Evaluate(weapon.GetAttackSpeed(level) / MaxSpeed));
    SetText(DescriptionText, weapon.GetDescription(level));
    SetText(StrengthTextUpgrade, GainText(weapon.GetStrength(prevLevel), weapon.GetStrength(level)));
    SetText(SpeedTextUpgrade, GainText(weapon.GetAttackSpeed(prevLevel), weapon.GetAttackSpeed(level)));
}

void WeaponCard::SetColor(const WeaponItemDefinition& weapon) {
    const auto* rarities = Common::Managers::Manager::Get<ItemVInventory::WeaponRarityManager>();
    // Without the rarity manager the targets become white.
    const Engine::Color color = rarities ? rarities->GetColor(weapon.id) : Engine::Color::white();
    for (const auto& target : ColorsToChange) {
        if (UI::DynamicColor* found = target.Get()) {
            found->SetColor(color);
        }
    }
}

} // namespace MainMenu
