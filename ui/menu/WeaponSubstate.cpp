/*
 * Runs the weapons tab: the cards of owned and locked weapons, the upgrade panel and the mark that
 * tells of something new. InitWeaponLists rebuilds the lists and the mark, and a routine then
 * fills the cards from copies of those lists over several frames. A card's upgrade button opens
 * the panel, whose confirmation pays, raises the event, rebuilds the lists and fills the same
 * cards again. The counts the player has seen are kept in the preferences, so the mark also works
 * across sessions.
 */
#include "ui/menu/WeaponSubstate.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/EconomyEvents.h"
#include "core/events/values/ReferenceValue.h"
#include "economy/EconomyToast.h"
#include "economy/currencies/AbstractSoftCurrencyManager.h"
#include "economy/currencies/CurrencyAsset.h"
#include "economy/currencies/CurrencyBalances.h"
#include "economy/items/Backpack.h"
#include "economy/items/Equipment.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "gameplay/items/UpgradeRequirements.h"
#include "gameplay/items/WeaponItemDefinition.h"
#include "ui/menu/WeaponCard.h"
#include "ui/menu/WeaponCardView.h"
#include "ui/menu/WeaponLists.h"

#include <algorithm>

namespace MainMenu {

namespace {

using Bus = UEM::UniversalEventsMagistral;
using Common::Managers::Manager;

UEM::EventCallback InventoryCallback(WeaponSubstate* tab) {
    // Registering and unregistering both build their callback here, so they name the same tab and
    // method.
    return UEM::EventCallback::Bind(tab, &WeaponSubstate::OnInventoryChanged);
}

// Cards from this index on come one a frame.
constexpr size_t CardsAtOnce = 5;

} // namespace

ItemVInventory::Backpack* WeaponSubstate::Backpack() const {
    // Null while the reference is unset, so callers have to test the result.
    return BackpackReference ? BackpackReference->As<ItemVInventory::Backpack>() : nullptr;
}

void WeaponSubstate::Awake() {
    MainMenuSubstate::Awake();
    // Shards change with a shard reward; a weapon comes with a weapon reward, which raises only
    // the claim itself: either can make the mark due, whether the tab is open or not.
    Bus::Instance().RegisterForEvent<Events::WeaponShardChangedEvent>(InventoryCallback(this), Bus::EventLifeTime::All,
                                                                      Bus::ListenerLifeTime::Game);
    Bus::Instance().RegisterForEvent<Events::RewardClaimedEvent>(InventoryCallback(this), Bus::EventLifeTime::All,
                                                                 Bus::ListenerLifeTime::Game);
}

void WeaponSubstate::OnDestroy() {
    // The bus may be gone before the tab. While it exists, both registrations must be taken back,
    // or it would go on calling a destroyed tab.
    if (Bus::Exist()) {
        Bus::Instance().UnregisterForEvent<Events::WeaponShardChangedEvent>(InventoryCallback(this));
        Bus::Instance().UnregisterForEvent<Events::RewardClaimedEvent>(InventoryCallback(this));
    }
    MainMenuSubstate::OnDestroy();
}

void WeaponSubstate::OnInventoryChanged(const UEM::EventContext&) {
    // Renews the lists and the mark only. Cards already on screen keep their contents until the
    // next fill.
    InitWeaponLists();
}

bool WeaponSubstate::ShowExclamationMark() const {
    if (lastOwned <= 0) {
        // The menu asks every frame; the first answer needs the lists.
        const_cast<WeaponSubstate*>(this)->InitWeaponLists();
    }
    return HasToShowExclamationMark;
}

void WeaponSubstate::InitWeaponLists() {
    // 0 stands for counts not loaded yet. A missing key means that no counts were ever saved, and
    // the mark starts on.
    if (lastOwned == 0) {
        HasToShowExclamationMark = !Engine::PlayerPrefs::HasKey(LAST_OWNED_KEY);
        lastOwned = lastSavedOwned = Engine::PlayerPrefs::GetInt(LAST_OWNED_KEY, 0);
        lastToUpgrade = Engine::PlayerPrefs::GetInt(LAST_TO_UPGRADE_KEY, 0);
    }
    ItemVInventory::Backpack* backpack = Backpack();
    AllWeapons = WeaponLists::All(WeaponType.get());
    OwnedWeapons = backpack ? WeaponLists::Owned(*backpack, WeaponType.get()) : std::vector<WeaponItemDefinition*>{};
    // Must come after both other lists, being their difference.
    LockedWeapons = WeaponLists::Locked(AllWeapons, OwnedWeapons);
    const auto owned = static_cast<int32_t>(OwnedWeapons.size());
    const auto upgradable = backpack ? static_cast<int32_t>(std::count_if(OwnedWeapons.begin(), OwnedWeapons.end(),
                                                                          [&](WeaponItemDefinition* weapon) {
                                                                              return weapon->CanBeUpgraded(*backpack);
                                                                          }))
                                     : 0;
    // Only a rise sets the mark: from 3 owned and 1 upgradable to 3 and 2 it goes on. The method
    // does not take a mark down again because counts fall; StartState does that when the tab
    // opens.
    if (lastOwned < owned || lastToUpgrade < upgradable) {
        HasToShowExclamationMark = true;
    }
    // Counts are saved only while the mark is off. With the mark on, the preferences keep the
    // older counts, so after a restart the comparison finds the rise again.
    if (!HasToShowExclamationMark && (lastSavedOwned != owned || lastSavedUpgrade != upgradable)) {
        Engine::PlayerPrefs::SetInt(LAST_OWNED_KEY, owned);
        Engine::PlayerPrefs::SetInt(LAST_TO_UPGRADE_KEY, upgradable);
        Engine::PlayerPrefs::Save();
        lastSavedOwned = owned;
        lastSavedUpgrade = upgradable;
    }
    // The last counts follow in both directions, so 2 upgradable falling to 1 and returning to 2
    // counts as a new rise.
    lastOwned = owned;
    lastToUpgrade = upgradable;
}

void WeaponSubstate::StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) {
    MainMenuSubstate::StartState(std::move(startParameter));
    // Opening the tab counts as having seen the news. This comes before the lists are built,
    // because counts are not saved while the mark is on.
    HasToShowExclamationMark = false;
    if (auto* equipment = EquipmentReference ? EquipmentReference->As<ItemVInventory::Equipment>() : nullptr) {
        equipment->UnequipAll(false);
    }
    InitWeaponLists();
    // Loaded on the first opening and kept for later ones.
    if (!WeaponCardTemplate) {
        WeaponCardTemplate = Engine::Resources::Load<Engine::Prefab>(WeaponCardTemplatePath);
    }
    WeaponSubstateConnector* view = connector();
    view->Init();
    // The fill below creates its cards from index 0, so the cards of an earlier visit must be gone
    // first.
    view->ClearAllChildren();
    RestartCards(true);
    // The handle is kept because FinishState needs it to remove this listener; without that, each
    // visit would add another.
    closeListener = view->OnCloseUpgradeButton.AddListener([this] { CloseUpgrade(); });
    view->ShowUpgrade(false);
}

void WeaponSubstate::FinishState() {
    // Stopped first, so that no more cards are filled once the tab is left.
    StopRoutine(cardsRoutine);
    if (WeaponSubstateConnector* view = connector()) {
        view->OnCloseUpgradeButton.RemoveListener(closeListener);
    }
    MainMenuSubstate::FinishState();
}

void WeaponSubstate::RestartCards(bool instantiate) {
    // Two fills at once would write to the same card indices. With instantiate false the existing
    // cards are filled again in place, so there must already be one for each weapon.
    StopRoutine(cardsRoutine);
    cardsRoutine = StartRoutine(UpdateView(instantiate));
}

WeaponSubstate::NextLevelCost WeaponSubstate::CostOf(WeaponItemDefinition& weapon) {
    const ItemVInventory::UpgradeRequirements cost = weapon.GetUpgradeRequirementsFlat();
    NextLevelCost next;
    // The first entry is taken as the shards, and the soft currency is looked for among the rest.
    // Ids of {shard, soft currency} with counts of {20, 500} give 20 shards and 500 soft. An entry
    // missing from either list leaves the defaults of NextLevelCost.
    if (!cost.ItemsIds.empty() && !cost.ItemsCount.empty()) {
        next.shardId = cost.ItemsIds[0];
        next.shards = cost.ItemsCount[0];
    }
    for (size_t i = 1; i < cost.ItemsIds.size() && i < cost.ItemsCount.size(); ++i) {
        if (cost.ItemsIds[i] == ItemVInventory::UpgradeRequirements::SoftCurrencyId) {
            next.soft = cost.ItemsCount[i];
            break;
        }
    }
    return next;
}

Engine::Routine WeaponSubstate::UpdateView(bool instantiate) {
    // The lists as they are now: a change while the cards are filled waits for the next fill.
    const std::vector<WeaponItemDefinition*> owned = OwnedWeapons;
    const std::vector<WeaponItemDefinition*> locked = LockedWeapons;
    // Runs on through both loops, so the locked cards follow the owned ones without a gap.
    size_t card = 0;
    auto place = [&](WeaponSubstateConnector& view) {
        if (instantiate && WeaponCardTemplate) {
            view.CreateWeaponCard(*WeaponCardTemplate);
        }
    };
    for (WeaponItemDefinition* weapon : owned) {
        // Fetched anew for each card, because the view can disappear while the routine waits for a
        // frame; the fill then ends.
        WeaponSubstateConnector* view = connector();
        if (!view) {
            co_return;
        }
        place(*view);
        view->SetCard(card, *weapon, weapon->level);
        const NextLevelCost cost = CostOf(*weapon);
        ItemVInventory::Backpack* backpack = Backpack();
        view->SetCard(card, cost.shards, backpack ? backpack->GetItemCount(cost.shardId) : 0,
                      weapon->level >= weapon->MaxLevel(), backpack && weapon->CanBeUpgraded(*backpack),
                      [this, weapon, soft = cost.soft] { ShowUpgrade(weapon, soft); });
        // Cards 0 to 4 are made in one frame, then one a frame: of 7 owned weapons, card 5 comes
        // in the second frame and card 6 in the third. This spreads the cost of a long list.
        if (card++ >= CardsAtOnce - 1) {
            co_await Engine::NextFrame();
        }
    }
    // Even a short owned list gets a frame to itself before the locked cards start.
    co_await Engine::NextFrame();
    for (WeaponItemDefinition* weapon : locked) {
        WeaponSubstateConnector* view = connector();
        if (!view) {
            co_return;
        }
        place(*view);
        view->SetCard(card, *weapon);
        if (card++ >= CardsAtOnce - 1) {
            co_await Engine::NextFrame();
        }
    }
}

void WeaponSubstate::ShowUpgrade(WeaponItemDefinition* currentWeapon, int32_t reqSoft) {
    WeaponSubstateConnector* view = connector();
    if (!view || !currentWeapon) {
        return;
    }
    view->ShowUpgrade(true);
    const bool canPay = Currency && Currency->CanIBuyThis("", reqSoft);
    // The confirm action is bound even if the price cannot be paid; ConfirmUpgrade then leads to
    // more coins. Only the repeater passed here differs.
    view->SetUpgradePanel(*currentWeapon, [this, currentWeapon, reqSoft] { ConfirmUpgrade(currentWeapon, reqSoft); },
                          reqSoft, canPay ? EnableRepeater : DisableRepeater);
}

void WeaponSubstate::CloseUpgrade() {
    if (WeaponSubstateConnector* view = connector()) {
        view->ShowUpgrade(false);
    }
}

void WeaponSubstate::ConfirmUpgrade(WeaponItemDefinition* weapon, int32_t reqSoft) {
    auto* coins = Manager::Get<Gameplay::AbstractSoftCurrencyManager>();
    // Asked again, because the balance may have changed since the panel was opened.
    if (!Currency || !Currency->CanIBuyThis("", reqSoft)) {
        // The panel stays open: the way to more coins (the shop, or a message without one).
        if (coins) {
            coins->GetMoreCurrency();
        }
        return;
    }
    ItemVInventory::Backpack* backpack = Backpack();
    // Taken before the payment, because the event reports the old balance and the change
    // separately: 1200 coins and a price of 500 are sent as 1200 and -500. Read after OnUpgrade,
    // the balance would already lack the price.
    const Gameplay::CurrencyBalances before = Gameplay::CurrencyBalances::Current();
    // Paid in full (shards and coins) before the level goes up, in one save; refused, changing
    // nothing, when anything is missing.
    if (!backpack || !weapon->OnUpgrade(true, *backpack, coins)) {
        Gameplay::ShowEconomyToast("weapon.upgrade.unpaid", "THIS UPGRADE CANNOT BE PAID");
        return;
    }
    Bus::Instance().RaiseEvent<Events::WeaponUpgradeEvent>(
        std::make_shared<const Events::WeaponUpgradeEvent>(
            Events::WeaponUpgradeFields{.UpgradedWeapon = weapon},
            Events::CurrencyFigures{.Silver = before.soft, .SilverDelta = -reqSoft, .Gold = before.hard, .GoldDelta = 0}),
        this, Bus::EventLifeTime::OneTime);
    // The level, the order and the number of upgradable weapons may all have changed, so the lists
    // are rebuilt before the cards are filled from them.
    InitWeaponLists();
    // No new cards are created: a weapon that becomes owned moves from one list to the other, and
    // the total stays the same.
    RestartCards(false);
    CloseUpgrade();
}

} // namespace MainMenu
