#pragma once

#include "core/states/UIConnector.h"
#include "ui/menu/MainMenuSubstate.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Prefab;
class Sprite;
} // namespace Engine

namespace MainMenu {

// The offers tab's view: one tile per offer under the connector's own object.
class OfferpackSubstateConnector : public Common::Managers::States::UI::UIConnector {
public:
    // One offer's tile: an ImageWithTextDisplay with a button at its root.
    std::shared_ptr<Engine::Prefab> ItemTemplate;
    // The tiles stand in one row, centred, this far apart.
    float itemPitch = 300;

    void AddOffer(const std::string& name, std::shared_ptr<Engine::Sprite> sprite,
                  std::function<void()> onClick);
    void ClearOfferts();
};

// The offers tab: the offers listed now, each opening its offer screen; the list is made again
// every second of real time while the tab is shown (which also activates, expires and renews
// offers) and whenever the tab is back on top.
class OfferpackSubstate : public MainMenuSubstate<OfferpackSubstateConnector> {
public:
    static constexpr const char* viewTemplate = "Connectors/OfferpackSubstateConnector";

    // Unscaled game time of the next rebuild.
    float nextRefresh = 0;

    OfferpackSubstate() { uiTemplateResource = viewTemplate; }

    void StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) override;
    void UnfreezeState() override;
    void UpdateState() override;

private:
    void Rebuild();
};

Engine::GameObject* BuildOfferpackSubstateView(Engine::GameObject* parent);
inline constexpr const char* OfferTileTemplatePath = "Offers/OfferTile";
Engine::GameObject* BuildOfferTileView(Engine::GameObject* parent);
inline constexpr const char* OffersTabIconPath = "UI/Icons/Offers";

} // namespace MainMenu
