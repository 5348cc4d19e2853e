/*
 * Fills one arena page from values handed in by the connector, then adds the gem icons and lays
 * out their row. Scene references that are not set are skipped, so a page may lack some of its
 * parts.
 */
#include "ui/menu/ArenaSubstateArenaView.h"

#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace MainMenu {

void ArenaSubstateArenaView::SetArena(std::shared_ptr<Engine::Sprite> sprite, const std::string& name, bool unlocked,
                                      bool isLatest, const std::vector<std::shared_ptr<Engine::Sprite>>& gemsSprites,
                                      std::shared_ptr<Engine::Sprite> weaponSprite, int32_t requiredTrophies) {
    if (ArenaImage) {
        ArenaImage.Get()->sprite = std::move(sprite);
    }
    if (ArenaNameText) {
        ArenaNameText.Get()->text = name;
    }
    ShowGems(gemsSprites);
    if (RecomendedWeaponImage) {
        RecomendedWeaponImage.Get()->sprite = std::move(weaponSprite);
    }
    if (Trophy) {
        Trophy.Get()->SetActive(isLatest);
    }
    if (LockedOverlay) {
        LockedOverlay.Get()->SetActive(!unlocked);
    }
    if (requiredTrophiesText) {
        requiredTrophiesText.Get()->text = std::to_string(requiredTrophies);
    }
}

void ArenaSubstateArenaView::ShowGems(const std::vector<std::shared_ptr<Engine::Sprite>>& gemsSprites) {
    if (!GemsParent || !GemImageTemplate) {
        return;
    }
    for (const auto& gem : gemsSprites) {
        // Icons are added without removing earlier ones, so a second call on the same page would
        // lengthen the row. The connector creates a new page for each arena.
        Engine::GameObject* icon = Engine::Instantiate(*GemImageTemplate, GemsParent.Get()->gameObject());
        if (auto* image = icon->GetComponentInChildren<Engine::Image>(true)) {
            image->sprite = gem;
        }
    }
    if (othersText) {
        // Has to come before the layout below, which takes its order from the sibling positions.
        othersText.Get()->SetSiblingIndex(1);
    }
    // One row from the left edge, in sibling order.
    float x = 0;
    Engine::GameObject* row = GemsParent.Get()->gameObject();
    for (int i = 0; i < row->childCount(); ++i) {
        Engine::GameObject* child = row->GetChild(i);
        Engine::RectTransform* rect = Engine::GetRectTransform(child);
        // Hidden children take no space in the row.
        if (!rect || !child->activeSelf()) {
            continue;
        }
        // Anchoring and pivoting at the left middle makes x the distance from the row's left edge
        // to the child's.
        rect->SetAnchorMin({0, 0.5f});
        rect->SetAnchorMax({0, 0.5f});
        rect->SetPivot({0, 0.5f});
        rect->SetAnchoredPosition({x, 0});
        // Widths of 40, 60 and 40 with a spacing of 8 put the children at 0, 48 and 116.
        x += rect->sizeDelta().x + GemSpacing;
    }
}

} // namespace MainMenu
