/*
 * Fills the chest info screen: for the chest in its start parameter it writes the title, wires the
 * button that closes the screen, and lays out one group per loot slot with one row per reward
 * line. StartState takes the loot from the ChestModule settings and places rows and groups by
 * hand, running downward from the top, so it relies on the top anchors and pivots that the slot
 * and line builders set. The popup builder fills the connector through which StartState reaches
 * the button, the title and the list.
 */
#include "economy/chests/ChestInfoState.h"

#include "core/managers/ConfigurationException.h"
#include "core/managers/Manager.h"
#include "core/model/AbstractModelManager.h"
#include "core/states/StateMachineManager.h"
#include "core/states/ViewLayout.h"
#include "economy/EconomyTexts.h"
#include "economy/chests/Chest.h"
#include "economy/chests/ChestModule.h"
#include "economy/rewards/RewardType.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/translations/TranslateText.h"
#include "ui/widgets/PopupPanel.h"

namespace States {

namespace {

using Common::Managers::Manager;
using Common::Managers::States::UI::ViewLayout;

// Both the height a row is built with and the step between rows in StartState; were the two to
// differ, rows would overlap or drift apart.
constexpr float LineHeight = 46;
constexpr float SlotGap = 16;

} // namespace

std::string ChestInfoState::LineText(int min, int max, const std::string& name) {
    const std::string range =
        min == max ? std::to_string(max) : std::to_string(min) + " - " + std::to_string(max);
    return range + " " + name;
}

void ChestInfoState::StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) {
    // The cast gives null for a missing parameter as well as for one of another type, so the check
    // below covers both. It runs before the base class starts, so a bad call fails with nothing
    // set up.
    auto parameter = std::dynamic_pointer_cast<ChestInfoStartParameter>(startParameter);
    if (!parameter || !parameter->chest) {
        throw Common::Managers::ConfigurationException(
            "ChestInfoState needs a ChestInfoStartParameter with a chest");
    }
    NimboUIState::StartState(startParameter);
    ChestInfoStateConnector* view = connector();
    if (Engine::Button* accept = view->acceptButton.Get()) {
        Common::Managers::States::UI::UIConnector::ResetListenersAndSetNew(*accept, [] {
            if (auto* machine = Manager::Get<Common::Managers::StateMachineManager>()) {
                machine->PopState();
            }
        });
    }
    if (Engine::Text* title = view->title.Get()) {
        title->text = Gameplay::WithValue(Gameplay::Translated("chest.info", "Rewards in {0}"),
                                          parameter->chest->GetName());
    }
    // A template already set by the scene is kept; the path is only the fallback.
    if (!chestSlotConfigTemplate) {
        chestSlotConfigTemplate = Engine::Resources::Load<Engine::Prefab>(slotTemplatePath);
    }
    if (!itemInChestSlotConfigTemplate) {
        itemInChestSlotConfigTemplate = Engine::Resources::Load<Engine::Prefab>(lineTemplatePath);
    }
    auto* model = Manager::Get<Common::Managers::AbstractModelManager>();
    const auto* settings = model ? model->FindModule<Common::Managers::ChestModule>() : nullptr;
    // The title and the button are already set at this point, so a screen without loot data stays
    // empty but can still be closed.
    if (!settings || !chestSlotConfigTemplate || !itemInChestSlotConfigTemplate || !view->slotsParent.Get()) {
        return;
    }
    // Positions run downward, so they are negative. A first group with 3 lines ends with y at
    // -138: it gets height 138 at top 0, and the next group starts at -138 - 16 = -154.
    float top = 0;
    for (const auto& slot : settings->GetLootConfigsForChest(parameter->chest->AssetName())) {
        Engine::GameObject* group = Engine::Instantiate(*chestSlotConfigTemplate, view->slotsParent.Get());
        float y = 0;
        for (const auto& line : slot.itemsInChestSlotConfigs) {
            if (!line.rewardType) {
                continue; // a kind the game does not know pays nothing, so it is not listed
            }
            Engine::GameObject* row = Engine::Instantiate(*itemInChestSlotConfigTemplate, group);
            Engine::GetRectTransform(row)->SetAnchoredPosition({0, y});
            if (auto* text = row->GetComponentInChildren<Engine::Text>(true)) {
                text->text = LineText(line.min, line.max, line.rewardType->GetName());
            }
            y -= LineHeight;
        }
        // The height is known only once the rows are counted, as skipped lines take no space; the
        // width stays as the template has it.
        Engine::RectTransform* rect = Engine::GetRectTransform(group);
        rect->SetSizeDelta({rect->sizeDelta().x, -y});
        rect->SetAnchoredPosition({0, top});
        top += y - SlotGap;
    }
}

Engine::GameObject* BuildChestInfoSlotView(Engine::GameObject* parent) {
    // Anchored at the top of the list; the screen sets its height from its lines.
    Engine::GameObject* group =
        ViewLayout::Anchored("LootSlot", parent, {0, 1}, {1, 1}, {0, -LineHeight}, {0, 0});
    // With the pivot on the top edge, a new height extends the group downward and its anchored y
    // remains the position of that edge, which the layout in StartState counts on.
    Engine::GetRectTransform(group)->SetPivot({0.5f, 1});
    ViewLayout::AddImage(group, Engine::Color(1, 1, 1, 0.06f))->raycastTarget = false;
    return group;
}

Engine::GameObject* BuildChestInfoLineView(Engine::GameObject* parent) {
    Engine::GameObject* line =
        ViewLayout::Anchored("LootLine", parent, {0, 1}, {1, 1}, {20, -LineHeight}, {-20, 0});
    Engine::GetRectTransform(line)->SetPivot({0.5f, 1});
    // The label is built empty; StartState finds it through the row's children and writes the
    // amount and reward name.
    ViewLayout::AddLabel(line, "", 34, Engine::Color::white(), Engine::TextAnchor::MiddleLeft);
    return line;
}

Engine::GameObject* BuildChestInfoStateView(Engine::GameObject* parent) {
    auto popup = Common::GameUI::PopupPanel::Build(parent, "ChestInfoStateView", {820, 700}, "", "",
                                                   "chest.info.ok", "OK");
    auto* connector = popup.root->AddComponent<ChestInfoStateConnector>();
    connector->acceptButton = popup.button;
    connector->title = popup.title;
    // The screen writes the title itself (the chest's name in it).
    Engine::Destroy(popup.title->GetComponent<Common::Managers::TranslateText>());
    connector->slotsParent = popup.content;
    return popup.root;
}

} // namespace States
