/*
 * Sets a reward row's heading at once, then lets a routine reveal its rewards over time. The
 * heading takes one of two forms, chosen by whether a league picture was given. The routine fills
 * the slots in order, pictures first and view templates after them, and stops when the slots run
 * out.
 */
#include "services/rankings/RankingRewardInfoElement.h"

#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ImageWithTextDisplay.h"

namespace Rankings {

// Zero and negative counts also give empty text; the first number shown is "2".
std::string RankingRewardInfoElement::CountText(int count) {
    return count < 2 ? std::string() : std::to_string(count);
}

void RankingRewardInfoElement::Init(SpriteCounts sprites, TemplateCounts templates,
                                    std::shared_ptr<Engine::Sprite> rankSprite,
                                    std::shared_ptr<Engine::Sprite> leagueSprite, const std::string& range) {
    // Each branch also undoes what the other one shows, so no medal or range stays beside a league
    // picture, and no league picture beside a range.
    if (leagueSprite) {
        if (Engine::GameObject* league = leagueImage.Get()) {
            league->SetActive(true);
            if (auto* picture = league->GetComponent<Engine::Image>()) {
                picture->sprite = std::move(leagueSprite);
            }
        }
        if (Engine::Image* medal = rankImage.Get()) {
            medal->SetEnabled(false);
        }
        if (Engine::Text* label = ranksRange.Get()) {
            label->text.clear();
        }
    } else {
        if (Engine::GameObject* league = leagueImage.Get()) {
            league->SetActive(false);
        }
        if (Engine::Image* medal = rankImage.Get()) {
            medal->sprite = rankSprite;
            medal->SetEnabled(rankSprite != nullptr);
        }
        if (Engine::Text* label = ranksRange.Get()) {
            label->text = range;
        }
    }
    StartRoutine(ShowRewards(std::move(sprites), std::move(templates)));
}

// The lists are taken by value so that they live in the routine's own frame: the loops hold
// references into them across each wait. At the default interval of 0.2 the first reward appears
// after about 0.4 seconds and the second after about 0.6.
Engine::Routine RankingRewardInfoElement::ShowRewards(SpriteCounts sprites, TemplateCounts templates) {
    co_await Engine::WaitForSecondsRealtime(2 * rewardShowingInterval);
    size_t slot = 0;
    for (const auto& [sprite, count] : sprites) {
        if (slot >= rewards.size()) {
            co_return;
        }
        // A slot reference that resolves to nothing still uses up its index and its pause.
        if (auto* display = rewards[slot++].Get()) {
            display->SetUp(sprite, CountText(count));
            if (Engine::Image* picture = display->Image()) {
                picture->SetEnabled(true);
            }
            if (auto* animator = display->gameObject()->GetComponent<Engine::Animator>()) {
                animator->SetEnabled(true);
            }
            display->gameObject()->SetActive(true);
        }
        co_await Engine::WaitForSecondsRealtime(rewardShowingInterval);
    }
    // The slot index carries on from the pictures: after two of them, the first view goes to slot
    // 2.
    for (const auto& [view, count] : templates) {
        if (slot >= rewards.size()) {
            co_return;
        }
        if (auto* display = rewards[slot++].Get()) {
            display->SetUp(nullptr, CountText(count));
            // The view stands in for the slot's picture, so the image and the animator are
            // switched off here, where the loop above switches both on.
            if (Engine::Image* picture = display->Image()) {
                picture->SetEnabled(false);
            }
            display->gameObject()->SetActive(true);
            if (auto* animator = display->gameObject()->GetComponent<Engine::Animator>()) {
                animator->SetEnabled(false);
            }
            if (view) {
                Engine::Instantiate(*view, display->gameObject());
            }
        }
        co_await Engine::WaitForSecondsRealtime(rewardShowingInterval);
    }
}

} // namespace Rankings
