/*
 * Keeps the offers tab's row of tiles in step with the offers that are active now. Starting the
 * state, returning to it and the timed check in UpdateState all end in Rebuild, which empties the
 * row and calls AddOffer once per active offer. A press on a tile pushes the offer's screen, with
 * that offer as its parameter.
 */
#include "ui/menu/OfferpackSubstate.h"

#include "core/managers/Manager.h"
#include "core/states/StateMachineManager.h"
#include "economy/offerpacks/Offerpack.h"
#include "economy/offerpacks/OfferpackManager.h"
#include "economy/offerpacks/OfferpackUniversalState.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"
#include "engine/time/Time.h"
#include "engine/transform/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/ImageWithTextDisplay.h"
#include "utilities/extensions/TransformExtensions.h"

namespace MainMenu {

using Common::Managers::Manager;

void OfferpackSubstateConnector::AddOffer(const std::string& name, std::shared_ptr<Engine::Sprite> sprite,
                                          std::function<void()> onClick) {
    if (!ItemTemplate) {
        return;
    }
    Engine::GameObject* tile = Engine::Instantiate(*ItemTemplate, gameObject());
    const int count = gameObject()->childCount();
    // Every tile is placed again because each addition moves the row's centre: two tiles at a
    // pitch of 300 stand at -150 and 150, three at -300, 0 and 300.
    for (int i = 0; i < count; ++i) {
        if (auto* rect = Engine::GetRectTransform(gameObject()->GetChild(i))) {
            rect->SetAnchoredPosition(
                {(static_cast<float>(i) - static_cast<float>(count - 1) / 2) * itemPitch, 0});
        }
    }
    if (auto* display = tile->GetComponentInChildren<Common::GameUI::ImageWithTextDisplay>(true)) {
        display->SetUp(std::move(sprite), name);
    }
    if (auto* button = tile->GetComponentInChildren<Engine::Button>(true)) {
        UIConnector::ResetListenersAndSetNew(*button, std::move(onClick));
    }
}

void OfferpackSubstateConnector::ClearOfferts() {
    Common::Utils::TransformExtensions::DestroyAllChildren(transform());
}

void OfferpackSubstate::StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) {
    MainMenuSubstate::StartState(std::move(startParameter));
    Rebuild();
}

void OfferpackSubstate::UnfreezeState() {
    MainMenuSubstate::UnfreezeState();
    Rebuild();
}

void OfferpackSubstate::UpdateState() {
    MainMenuSubstate::UpdateState();
    if (Engine::Time::unscaledTime() > nextRefresh) {
        Rebuild();
    }
}

void OfferpackSubstate::Rebuild() {
    // Set before the early return, so a missing view or manager is tried again after a second and
    // not on every update.
    nextRefresh = Engine::Time::unscaledTime() + 1;
    OfferpackSubstateConnector* view = connector();
    auto* offers = Manager::Get<Offers::OfferpackManager>();
    if (!view || !offers) {
        return;
    }
    // Removed at once: the new tiles take the row's places.
    for (int i = view->gameObject()->childCount() - 1; i >= 0; --i) {
        Engine::GameObject* child = view->gameObject()->GetChild(i);
        // AddOffer counts all children of the row. With two old tiles still attached, the first
        // new one would land at 300 instead of 0.
        child->transform().SetParent(nullptr, false);
        Engine::Destroy(child);
    }
    for (const auto& offer : offers->GetActiveOfferpacks()) {
        // The click handler keeps its own copy of offer, as the loop's reference is gone by the
        // time the tile is pressed.
        view->AddOffer(offer->Name(), offer->Icon(), [offer] {
            if (auto* machine = Manager::Get<Common::Managers::StateMachineManager>()) {
                auto parameter =
                    std::make_shared<Offers::OfferpackUniversalState::OfferpackUniversalStateParamters>();
                parameter->Offerpack = offer;
                machine->PushState<Offers::OfferpackUniversalState>(parameter);
            }
        });
    }
}

} // namespace MainMenu
