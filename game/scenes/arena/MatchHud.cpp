/*
 * Builds the in-match HUD as a tree of objects under the given canvas and hands each display
 * component the shared values, labels and animators it works with. The messages display comes
 * first, because the time and combo displays are given a pointer to it. Movement on screen comes
 * from animator controllers whose clips are small functions that set scale, alpha or colour from
 * the fraction of the clip played. Each controller is built on first use and shared from then on,
 * so its clips keep no data of one object and act on the object passed to them. Finally, the score
 * label and two start points are published through references for the gem pictures.
 */
#include "game/scenes/arena/MatchHud.h"

#include "core/events/components/Float2StringConverter.h"
#include "core/events/components/Float2TimeString.h"
#include "core/events/components/FloatValueDisplay.h"
#include "core/events/values/FloatValue.h"
#include "core/events/values/ReferenceAssigner.h"
#include "core/states/ViewLayout.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"
#include "engine/transform/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MatchAssets.h"
#include "gameplay/match/hud/AnimationScoreEffector.h"
#include "gameplay/match/hud/ComboScoreDisplay.h"
#include "gameplay/match/hud/DiffScoreDisplay.h"
#include "gameplay/match/hud/GameplayMessagesDisplay.h"
#include "gameplay/match/hud/HitMarker.h"
#include "gameplay/match/hud/PlayerLeagueDisplay.h"
#include "gameplay/match/hud/PlayerNicknameDisplay.h"
#include "gameplay/match/hud/TimeDisplay.h"
#include "services/translations/TranslateText.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Game {

namespace {

using Common::Managers::TranslateText;
using Common::Managers::States::UI::ViewLayout;
using Engine::AnimationClip;
using Engine::AnimatorConditionMode;
using Engine::AnimatorController;
using Engine::AnimatorControllerParameterType;
using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;

const Color Gold(1, 0.86f, 0.3f, 1);
// Shared by the hurry-up message, the pulsing time and the "You trail" caption, so a change here
// shows in all three.
const Color Hurry(1, 0.3f, 0.25f, 1);

void Scale(GameObject& object, float scale) {
    object.transform().SetLocalScale({scale, scale, 1});
}

// Works through the object's CanvasGroup, which fades the object with all its children; without
// one the call does nothing. Objects animated by the message or counter clips therefore need that
// component.
void Fade(GameObject& object, float alpha) {
    if (auto* group = object.GetComponent<Engine::CanvasGroup>()) {
        group->SetAlpha(alpha);
    }
}

// The length is in seconds, but the samplers here are written for a fraction from 0 to 1.
// MessageShow, 0.25 seconds long, gets t = 0.5 after 0.125 seconds.
std::shared_ptr<AnimationClip> Clip(const char* name, float seconds, bool loop, AnimationClip::Sampler sample) {
    return std::make_shared<AnimationClip>(name, seconds, loop, std::move(sample));
}

// A message: idle until "Show", then popping in; on "Hide" fading out.
std::shared_ptr<AnimatorController> MessageAnimations() {
    // Built once, on the first call, and returned again by later calls, so all messages share one
    // graph while each has its own Animator.
    static const std::shared_ptr<AnimatorController> controller = [] {
        auto built = std::make_shared<AnimatorController>("HudMessage");
        built->AddParameter("Show", AnimatorControllerParameterType::Trigger);
        built->AddParameter("Hide", AnimatorControllerParameterType::Trigger);
        // Idle is added first and is the state a new message begins in. It holds the alpha at 0,
        // so a message that has just been created stays invisible until its trigger is set.
        built->AddState("Idle", Clip("MessageIdle", 1, false, [](GameObject& message, float) { Fade(message, 0); }));
        // Shrinks onto its final size while it appears: scale 1.6 and alpha 0 at the start, 1.3
        // and 0.5 half way, 1 and 1 at the end.
        auto& shown = built->AddState("Show", Clip("MessageShow", 0.25f, false, [](GameObject& message, float t) {
                                          Fade(message, t);
                                          Scale(message, 1.6f - 0.6f * t);
                                      }));
        // Starts from the scale and alpha at which Show ends, so a message that was fully shown
        // fades without a jump, growing to 1.2 on the way.
        auto& hidden = built->AddState("Hide", Clip("MessageHide", 0.4f, false, [](GameObject& message, float t) {
                                           Fade(message, 1 - t);
                                           Scale(message, 1 + 0.2f * t);
                                       }));
        // Starting from any state lets a message be shown again while it is still fading out, or
        // hidden before it has finished popping in.
        built->AddAnyStateTransition(shown).AddCondition(AnimatorConditionMode::If, 0, "Show");
        built->AddAnyStateTransition(hidden).AddCondition(AnimatorConditionMode::If, 0, "Hide");
        return built;
    }();
    return controller;
}

// The time: still, and from the hurry-up on pulsing in red.
std::shared_ptr<AnimatorController> TimeAnimations() {
    static const std::shared_ptr<AnimatorController> controller = [] {
        auto built = std::make_shared<AnimatorController>("HudTime");
        built->AddParameter("Pulse", AnimatorControllerParameterType::Bool);
        // Has to set both scale and colour, since it undoes what Pulse leaves behind. Both clips
        // use the Text component directly, so the animated object must have one.
        auto& still = built->AddState("Still", Clip("TimeStill", 1, false, [](GameObject& time, float) {
                                          Scale(time, 1);
                                          time.GetComponent<Engine::Text>()->color = Color::white();
                                      }));
        // The sine of half a turn goes 0, 1, 0, so the scale runs from 1 to 1.15 and back to 1.
        // The loop thus joins up without a jump.
        auto& pulse = built->AddState("Pulse", Clip("TimePulse", 1, true, [](GameObject& time, float t) {
                                          Scale(time, 1 + 0.15f * std::sin(t * 3.14159265f));
                                          time.GetComponent<Engine::Text>()->color = Hurry;
                                      }));
        still.AddTransition(pulse).AddCondition(AnimatorConditionMode::If, 0, "Pulse");
        pulse.AddTransition(still).AddCondition(AnimatorConditionMode::IfNot, 0, "Pulse");
        return built;
    }();
    return controller;
}

// The combo counter: fading in, bumping at each gain, fading out and then switched off.
std::shared_ptr<AnimatorController> CounterAnimations() {
    static const std::shared_ptr<AnimatorController> controller = [] {
        auto built = std::make_shared<AnimatorController>("HudCounter");
        for (const char* trigger : {"FadeIn", "Bump", "FadeOut"}) {
            built->AddParameter(trigger, AnimatorControllerParameterType::Trigger);
        }
        // Restores alpha and scale together, because FadeIn touches only the alpha and Bump only
        // the scale. If a bump interrupts a fade-in at alpha 0.5, the counter stays half clear
        // during the bump and becomes solid here.
        auto& shown = built->AddState("Shown", Clip("CounterShown", 1, false, [](GameObject& counter, float) {
                                          Fade(counter, 1);
                                          Scale(counter, 1);
                                      }));
        auto& in = built->AddState("FadeIn", Clip("CounterFadeIn", 0.2f, false,
                                                  [](GameObject& counter, float t) { Fade(counter, t); }));
        auto& bump = built->AddState("Bump", Clip("CounterBump", 0.2f, false, [](GameObject& counter, float t) {
                                         Scale(counter, 1 + 0.3f * std::sin(t * 3.14159265f));
                                     }));
        // Reports the end of the fade to the object's AnimationScoreEffector, so an object using
        // this controller must carry one. This state has no transition of its own; only the
        // triggers lead out of it.
        auto& out = built->AddState("FadeOut", Clip("CounterFadeOut", 0.3f, false, [](GameObject& counter, float t) {
                                        Fade(counter, 1 - t);
                                        if (t >= 1) {
                                            counter.GetComponent<Gameplay::AnimationScoreEffector>()->FadedOut();
                                        }
                                    }));
        built->AddAnyStateTransition(in).AddCondition(AnimatorConditionMode::If, 0, "FadeIn");
        built->AddAnyStateTransition(bump).AddCondition(AnimatorConditionMode::If, 0, "Bump");
        built->AddAnyStateTransition(out).AddCondition(AnimatorConditionMode::If, 0, "FadeOut");
        // Without a condition, the exit time alone leads back: the clip plays to its end and the
        // counter then rests in Shown.
        in.AddTransition(shown).hasExitTime = true;
        bump.AddTransition(shown).hasExitTime = true;
        return built;
    }();
    return controller;
}

// Returns the text component so that the caller can hand it to the display that fills it.
Engine::Text* Label(GameObject* object, const std::string& text, int size, const Color& color, TextAnchor anchor) {
    Engine::Text* label = ViewLayout::AddLabel(object, text, size, color, anchor);
    label->fontStyle = Engine::FontStyle::Bold;
    return label;
}

// A translated label of its own object.
GameObject* Caption(const char* name, GameObject* parent, const char* key, const char* fallback, int size,
                    const Color& color, Vector2 boxSize, Vector2 offset) {
    GameObject* object = ViewLayout::Centered(name, parent, boxSize, offset);
    // The fallback serves twice: as the label's first text and as the text TranslateText is given
    // along with the key.
    Label(object, fallback, size, color, TextAnchor::MiddleCenter);
    TranslateText::Add(object, key, fallback, TranslateText::TransformationMode::TO_UPPER);
    return object;
}

// A box of `size` at `offset` from the point `anchor` of its parent (fractions from bottom left).
GameObject* At(const char* name, GameObject* parent, Vector2 anchor, Vector2 size, Vector2 offset) {
    // Both anchor corners are the same point, so the size delta is the box's full size and does
    // not change with the parent's. The offset places the box's middle: the time box, 96 high at
    // -62 from the top edge, reaches from 14 to 110 below it.
    GameObject* object = ViewLayout::Anchored(name, parent, anchor, anchor);
    Engine::RectTransform* rect = Engine::GetRectTransform(object);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return object;
}

Engine::Image* Panel(GameObject* object, const Color& color) {
    Engine::Image* image = ViewLayout::AddImage(object, color);
    // A panel is only a picture; as a raycast target it would catch touches meant for the controls
    // on the same canvas.
    image->raycastTarget = false;
    return image;
}

// T chooses the component the reference is to hold, here the object's RectTransform. The assigner
// keeps the address of the type description, not a copy.
template <class T> void Publish(GameObject* object, const std::shared_ptr<ReferenceValue>& reference) {
    auto* assigner = object->AddComponent<ReferenceAssigner>();
    assigner->Reference = reference;
    assigner->Type = &Engine::Type::Of<T>();
}

// A crossed marker with a gap at its centre, white, to be tinted.
std::shared_ptr<Engine::Sprite> MarkerSprite() {
    constexpr int Size = 64;
    std::vector<uint8_t> pixels;
    pixels.reserve(Size * Size * 4);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // Maps pixel centres to the range -1 to 1 on both axes: x = 0 gives about -0.98, x =
            // 32 about 0.02 and x = 63 about 0.98. The half pixel keeps the picture symmetrical.
            const float u = (float(x) + 0.5f) / Size * 2 - 1, v = (float(y) + 0.5f) / Size * 2 - 1;
            // The distance to the nearer of the two diagonals, which makes the cross; the division
            // by the square root of 2 turns the difference into a true distance.
            const float off = std::min(std::abs(u - v), std::abs(u + v)) / 1.41421356f;
            const float reach = std::max(std::abs(u), std::abs(v));
            // The reach cuts the arms at both ends. Pixel (50, 50) has off 0 and reach 0.58, so it
            // is drawn; (32, 32) has reach 0.02 and falls in the gap; (50, 32) has off 0.40 and
            // lies beside the arms.
            const bool on = off < 0.07f && reach > 0.35f && reach < 0.95f;
            // Clear pixels are white too, so only the alpha carries the shape and smoothing
            // between neighbours cannot darken the edges.
            pixels.insert(pixels.end(), {255, 255, 255, static_cast<uint8_t>(on ? 255 : 0)});
        }
    }
    return std::make_shared<Engine::Sprite>(
        "HitMarker", std::make_shared<Engine::Texture2D>("HitMarker", Size, Size, std::move(pixels)));
}

// The message templates: the hurry-up and one per combo size, big text over the arena's middle.
void AddMessages(Gameplay::GameplayMessagesDisplay& display) {
    // The context is the name a message is listed under and also names its prefab and object; key
    // and fallback go to the translated caption.
    struct Message {
        const char* context;
        const char* key;
        const char* fallback;
        Color color;
    };
    // The three combo entries belong to the three comboSizes set in BuildMatchHud, so the two
    // lists should change together.
    const std::vector<Message> messages = {
        {"hurry", "gameplay.hurry", "Hurry up!", Hurry},
        {"combo.0", "gameplay.combo.0", "Nice combo!", Color(0.55f, 0.9f, 1, 1)},
        {"combo.1", "gameplay.combo.1", "Great combo!", Gold},
        {"combo.2", "gameplay.combo.2", "Amazing combo!", Color(1, 0.5f, 0.9f, 1)},
    };
    for (const Message& message : messages) {
        // The builder runs later, when a message is created, so it captures its entry by value; a
        // reference would point into the local list, which is gone once this function returns.
        display.contextToMessages.push_back(
            {message.context, std::make_shared<Engine::Prefab>(message.context, [message](GameObject* parent) {
                 GameObject* object = Caption(message.context, parent, message.key, message.fallback, 84,
                                              message.color, {1100, 140}, {0, 0});
                 // Needed by the clips, which fade through this group. With blocksRaycasts off,
                 // the big text lets touches through to what lies under it.
                 object->AddComponent<Engine::CanvasGroup>()->blocksRaycasts = false;
                 auto* animator = object->AddComponent<Engine::Animator>();
                 // Keeps the message moving at normal speed when the game's time scale is lowered
                 // or set to 0.
                 animator->updateMode = Engine::Animator::UpdateMode::UnscaledTime;
                 animator->SetController(MessageAnimations());
                 return object;
             })});
    }
}

} // namespace

// Reads none of the shared values itself: it passes them to the displays, so until those run the
// labels hold only starting text such as "0" or nothing. The returned root fills the canvas and
// holds everything built here.
GameObject* BuildMatchHud(GameObject* canvas, const MatchAssets& assets) {
    GameObject* hud = ViewLayout::Stretched("Hud", canvas);

    GameObject* messagesObject = At("Messages", hud, {0.5f, 0.5f}, {1100, 140}, {0, 190});
    auto* messages = messagesObject->AddComponent<Gameplay::GameplayMessagesDisplay>();
    AddMessages(*messages);

    // The time left, at the top.
    GameObject* timeBox = At("TimeBox", hud, {0.5f, 1}, {220, 96}, {0, -62});
    Panel(timeBox, Color(0, 0, 0, 0.45f));
    GameObject* time = ViewLayout::Stretched("Time", timeBox);
    // The label must be on the object before the animator plays, because the Still and Pulse clips
    // colour it.
    Engine::Text* timeText = Label(time, "", 60, Color::white(), TextAnchor::MiddleCenter);
    auto* timeDisplay = time->AddComponent<FloatValueDisplay>();
    timeDisplay->Text = timeText;
    timeDisplay->Value = assets.gameTimer;
    timeDisplay->Float2StringConverter = time->AddComponent<Float2TimeString>();
    auto* timeAnimator = time->AddComponent<Engine::Animator>();
    timeAnimator->SetController(TimeAnimations());
    // Watches the same timer the label shows, and has the animator for the pulse and the messages
    // display for the hurry-up.
    auto* hurry = time->AddComponent<Gameplay::TimeDisplay>();
    hurry->Time = assets.gameTimer;
    hurry->timeAnimator = timeAnimator;
    hurry->gameplayMessagesDisplay = messages;

    // The player: nickname and league above the score, the combo's counter below it.
    GameObject* player = At("Player", hud, {0, 1}, {420, 190}, {240, -115});
    Panel(player, Color(0.1f, 0.3f, 0.8f, 0.45f));
    GameObject* league = At("League", player, {0, 1}, {64, 64}, {44, -40});
    Engine::Image* leagueImage = Panel(league, Color::white());
    leagueImage->preserveAspect = true;
    league->AddComponent<Gameplay::PlayerLeagueDisplay>()->leagueImage = leagueImage;
    GameObject* nickname = At("Nickname", player, {0, 1}, {320, 56}, {244, -40});
    auto* nicknameDisplay = nickname->AddComponent<Gameplay::PlayerNicknameDisplay>();
    Engine::Text* nicknameText = Label(nickname, "", 34, Color::white(), TextAnchor::MiddleLeft);
    // A long nickname shrinks from size 34 down to 18 to fit its box of 320 by 56.
    nicknameText->resizeTextForBestFit = true;
    nicknameText->resizeTextMinSize = 18;
    nicknameText->resizeTextMaxSize = 34;
    nicknameDisplay->NicknameText = nicknameText;
    GameObject* score = At("Score", player, {0.5f, 0}, {400, 100}, {0, 60});
    Engine::Text* scoreText = Label(score, "0", 76, Color::white(), TextAnchor::MiddleCenter);
    Publish<Engine::RectTransform>(score, assets.pickupTarget);

    // A child of the HUD, not of the player panel. The panel ends 210 below the top edge and this
    // box starts at 215, so the two do not overlap.
    GameObject* counter = At("ComboCounter", hud, {0, 1}, {300, 70}, {240, -250});
    Engine::Text* counterText = Label(counter, "", 52, Gold, TextAnchor::MiddleCenter);
    counter->AddComponent<Engine::CanvasGroup>()->blocksRaycasts = false;
    auto* counterAnimator = counter->AddComponent<Engine::Animator>();
    counterAnimator->SetController(CounterAnimations());
    auto* counterEffector = counter->AddComponent<Gameplay::AnimationScoreEffector>();
    counterEffector->ScoreText = counterText;
    counterEffector->AnimatedObject = counter;
    counterEffector->Animator = counterAnimator;
    // Switched off only after its components and references are in place; it stays hidden until a
    // combo needs it.
    counter->SetActive(false);

    // Sits on the player panel and not on the counter it drives, so it stays active while the
    // counter is switched off.
    auto* combo = player->AddComponent<Gameplay::ComboScoreDisplay>();
    combo->Score = assets.playerScore;
    combo->ScoreText = scoreText;
    combo->TemporaryCounterText = counterText;
    combo->GemUIScored = assets.gemUIScored;
    combo->TemporaryTextEffectors = {counterEffector};
    combo->gameplayMessagesDisplay = messages;
    // In rising order, one size for each combo message in AddMessages.
    combo->comboSizes = {100, 250, 500};

    // The opponent's score.
    GameObject* opponent = At("Opponent", hud, {1, 1}, {420, 190}, {-240, -115});
    Panel(opponent, Color(0.8f, 0.2f, 0.15f, 0.45f));
    Caption("OpponentName", opponent, "gameplay.opponent", "Opponent", 34, Color::white(), {320, 56}, {0, 55});
    GameObject* opponentScore = At("OpponentScore", opponent, {0.5f, 0}, {400, 100}, {0, 60});
    auto* opponentDisplay = opponentScore->AddComponent<FloatValueDisplay>();
    opponentDisplay->Text = Label(opponentScore, "0", 76, Color::white(), TextAnchor::MiddleCenter);
    opponentDisplay->Value = assets.opponentScore;
    // Whole numbers, as the player's own score shows.
    auto* wholeNumber = opponentScore->AddComponent<Float2StringConverter>();
    // The count comes first in this constructor, so the mask is the single character 0.
    wholeNumber->Mask = std::string(1, '0');
    opponentDisplay->Float2StringConverter = wholeNumber;

    // Who leads, under the time; neither on equal scores.
    GameObject* lead = At("Lead", hud, {0.5f, 1}, {360, 60}, {0, -150});
    auto* diff = lead->AddComponent<Gameplay::DiffScoreDisplay>();
    diff->Score = assets.playerScore;
    diff->EnemyScore = assets.opponentScore;
    GameObject* winning = Caption("Winning", lead, "gameplay.lead.winning", "You lead", 40,
                                  Color(0.45f, 1, 0.45f, 1), {360, 60}, {0, 0});
    GameObject* losing = Caption("Losing", lead, "gameplay.lead.losing", "You trail", 40, Hurry, {360, 60}, {0, 0});
    // Both captions start off, which is the state for equal scores, so neither shows before the
    // scores have been compared.
    winning->SetActive(false);
    losing->SetActive(false);
    diff->winningObjects = {winning};
    diff->loosingObjects = {losing};

    // The hit marker over the middle of the screen, clear until a crystal is hit.
    GameObject* marker = At("HitMarker", hud, {0.5f, 0.5f}, {72, 72}, {0, 40});
    // Alpha 0 hides the marker while its object stays active, so the HitMarker component can bring
    // it up through the image it is given.
    Engine::Image* markerImage = Panel(marker, Color(1, 1, 1, 0));
    markerImage->sprite = MarkerSprite();
    marker->AddComponent<Gameplay::HitMarker>()->markerImg = markerImage;

    // The line the gem pictures start from.
    Publish<Engine::RectTransform>(At("PickupStartLeft", hud, {0.5f, 0.5f}, {10, 10}, {-160, -120}),
                                   assets.pickupStartPointLeft);
    // Level with the left point and as far from the centre, so the line is 320 long. Both are bare
    // objects without an image and show nothing themselves.
    Publish<Engine::RectTransform>(At("PickupStartRight", hud, {0.5f, 0.5f}, {10, 10}, {160, -120}),
                                   assets.pickupStartPointRight);
    return hud;
}

} // namespace Game
