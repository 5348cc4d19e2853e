/*
 * Ties a button to the hard-currency ad offer: Start looks up the manager and hooks the press, and
 * Update picks the sprite from the offer's state.
 */
#include "economy/currencies/HardForAd.h"

#include "core/managers/Manager.h"
#include "economy/currencies/HardCurrencyManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Gameplay {

void HardForAd::Start() {
    hcManager = Common::Managers::Manager::Get<HardCurrencyManager>();
    if (Engine::Button* pressed = button.Get()) {
        pressed->onClick.AddListener([this] { OnClick(); });
    }
}

void HardForAd::Update() {
    const HardCurrencyManager* hard = hcManager.Get();
    if (Engine::Image* picture = image.Get(); picture && hard) {
        picture->sprite = hard->CanGetMoreCurrencyForAd() ? activeSprite : disabledSprite;
    }
}

void HardForAd::OnClick() {
    // Asks again, because the offer can have closed since Update chose the sprite; true uses up a
    // unit of ad stock.
    if (HardCurrencyManager* hard = hcManager.Get(); hard && hard->CanGetMoreCurrencyForAd()) {
        hard->GetMoreCurrencyForAd(true);
    }
}

} // namespace Gameplay
