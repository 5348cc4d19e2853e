#pragma once

#include "core/events/EventContext.h"
#include "core/states/UIConnector.h"
#include "engine/object/EngineObject.h"
#include "ui/menu/MainMenuSubstate.h"

#include <memory>
#include <vector>

namespace Chests {
class ChestSlotRepresentation;
}

namespace MainMenu {

class ChestsSubstateConnector : public Common::Managers::States::UI::UIConnector {
public:
    // Container i holds the view of slot i.
    std::vector<Engine::Ref<Engine::GameObject>> slotsParent;
    std::vector<Engine::Ref<Engine::GameObject>> freeSlotsParent;
};

// The chests tab: one slot view per normal and per free-chest slot of the chest service, each
// bound to the slot of its index. The views are bound again whenever the chests change and when
// the menu is back on top, and refreshed (states and countdowns) twice a second.
class ChestsSubstate : public MainMenuSubstate<ChestsSubstateConnector> {
public:
    static constexpr const char* viewTemplate = "Connectors/ChestsSubstateConnector";

    // Scene data: the template of one slot view (a ChestSlotRepresentation at its root).
    std::shared_ptr<Engine::Prefab> defaultSlotTemplate;
    std::vector<Engine::Ref<Chests::ChestSlotRepresentation>> slotsParents;
    std::vector<Engine::Ref<Chests::ChestSlotRepresentation>> freeSlotsParents;
    // Seconds since the last refresh; the first frame refreshes at once.
    float timer = 1;

    ChestsSubstate() { uiTemplateResource = viewTemplate; }

    void StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) override;
    void UpdateState() override;
    void UnfreezeState() override;
    void FinishState() override;
    void OnChestsChanged(const UEM::EventContext& context);

private:
    void BindSlots();
    void RefreshSlots();
    void Rebind();
};

// The tab's view: the normal slots in a row and the free-chest slots below, each in a container.
Engine::GameObject* BuildChestsSubstateView(Engine::GameObject* parent);
// The picture of the tab's button.
inline constexpr const char* ChestsTabIconPath = "UI/Icons/Chests";

} // namespace MainMenu
