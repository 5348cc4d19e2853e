/*
 * Builds a campaign's icon on a canvas from a template that is loaded once and shared. The
 * constructor first checks the template, the container picture and the canvas, and leaves
 * spawnedIconGO empty when one is missing, so that Dispose then has nothing to destroy. Otherwise
 * it connects the tap and the X button, scales the icon, fits it on the screen and hands it to
 * ShowPicture or PlayGif. Scaling has to come before fitting, because the fit measures the icon's
 * corners. An animated icon stays hidden until its player reports ready, and is destroyed if the
 * player reports an error.
 */
#include "ads/crosspromo/icons/CrosspromoIconCreator.h"

#include "ads/crosspromo/CrosspromoCache.h"
#include "ads/crosspromo/CrosspromoController.h"
#include "ads/crosspromo/MultiCrosspromoController.h"
#include "ads/crosspromo/icons/CrosspromoIconDragger.h"
#include "ads/crosspromo/icons/UIUtils.h"
#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "engine/log/LogText.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/AnimatedGifPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "utilities/extensions/TransformExtensions.h"

#include <algorithm>

namespace Common::Managers {
namespace {

// The template, loaded on first use and held for the run.
struct TemplateSlot {
    bool loaded = false;
    std::shared_ptr<Engine::Prefab> prefab;
};

// Either controller's sprite is enough, and either controller may be absent.
bool HasContainerPicture() {
    const CrosspromoController* single = CrosspromoController::get();
    const MultiCrosspromoController* multi = MultiCrosspromoController::get();
    return (single && single->containerSprite) || (multi && multi->containerSprite);
}

Engine::GameObject* Child(Engine::GameObject& icon, const char* name) {
    Engine::Transform* found = Common::Utils::TransformExtensions::FindChildRecursively(icon.transform(), name);
    return found ? &found->GetGameObject() : nullptr;
}

// Switches the children but leaves the icon itself active, since the GIF player is a component on
// it. Descendants further down keep their own setting.
void ShowDirectChildren(Engine::GameObject& icon, bool shown) {
    Engine::Transform& root = icon.transform();
    for (int i = 0; i < root.childCount(); ++i) {
        root.GetChild(i)->GetGameObject().SetActive(shown);
    }
}

// Takes the first Button under the icon, inactive ones included, so another button placed earlier
// in the template would receive the X button's visibility and click.
Engine::Button* XButton(Engine::GameObject& icon) {
    return icon.GetComponentInChildren<Engine::Button>(true);
}

} // namespace

std::shared_ptr<Engine::Prefab> CrosspromoIconCreator::Template() {
    TemplateSlot& slot = Engine::Runtime::Current().Local<TemplateSlot>();
    if (!slot.loaded) {
        // Set before the load, so that a missing template is looked for and warned about once, and
        // later calls just return null.
        slot.loaded = true;
        slot.prefab = Engine::Resources::Load<Engine::Prefab>(TEMPLATE_PATH_IN_RESOURCES);
        if (!slot.prefab) {
            Engine::Log::Warning("Couldn't find crosspromo icon prefab!");
        }
    }
    return slot.prefab;
}

CrosspromoIconCreator::CrosspromoIconCreator(Engine::Canvas* canvas, Engine::Vector2 percentPosOnScreen,
                                             const std::string& headerText,
                                             std::shared_ptr<Engine::Texture2D> texture,
                                             CrosspromoClickCallback onClick, bool xButtonEnabled,
                                             CrosspromoClickCallback onClickX, int animator,
                                             const std::string& gifUrl) {
    std::shared_ptr<Engine::Prefab> prefab = Template();
    if (!prefab) {
        return;
    }
    if (!HasContainerPicture()) {
        Engine::Log::Warning("Crosspromo: no container picture yet, the icon is not shown");
        return;
    }
    if (!canvas) {
        Engine::Log::Warning("Crosspromo: no canvas to show the icon on");
        return;
    }
    Engine::GameObject* icon = Engine::Instantiate(*prefab, canvas->gameObject());
    // Held as a Ref, because the icon can also be destroyed from elsewhere, as the GIF error
    // handler does.
    spawnedIconGO = icon;
    if (auto* dragger = icon->GetComponent<CrosspromoIconDragger>()) {
        dragger->onClick = std::move(onClick);
        dragger->SetAnimator(animator);
    }
    if (auto* header = icon->GetComponentInChildren<Engine::Text>(true)) {
        header->text = headerText;
    }
    if (Engine::Button* button = XButton(*icon)) {
        // The listener is added even when the button is hidden; the flag decides its visibility
        // alone.
        button->gameObject()->SetActive(xButtonEnabled);
        button->onClick.AddListener([onClickX = std::move(onClickX)] {
            if (onClickX) {
                onClickX();
            }
        });
    }
    Engine::RectTransform* rect = Engine::GetRectTransform(icon);
    const CrosspromoController* controller = CrosspromoController::get();
    // Without a single-icon controller the share falls back to 0.17. On a 1080 by 1920 screen with
    // a canvas scale factor of 2, that gives a side of 1920 * 0.17 / 2 = 163.2 canvas units, so a
    // template 200 wide is scaled by 0.816.
    const float share = controller ? controller->iconPercentSize : 0.17f;
    const float side = static_cast<float>(std::max(Engine::Application::screenWidth(), Engine::Application::screenHeight())) *
                       share / canvas->scaleFactor();
    const Engine::Vector2 own = rect->rect().size();
    // Depth keeps scale 1, so that hits on the icon can still be traced back into it.
    rect->SetLocalScale({own.x > 0 ? side / own.x : 1, own.y > 0 ? side / own.y : 1, 1});
    // When the canvas draws in screen pixels, world corners can be compared with the screen size
    // directly; otherwise the canvas's own world corners serve as the borders. At most 100 steps
    // of 0.01 are tried.
    if (canvas->drawsInScreenPixels()) {
        UIUtils::FitOnScreen(*rect, percentPosOnScreen, 100, 0.01f);
    } else {
        UIUtils::FitOnScreen(*rect, *canvas->rectTransform(), percentPosOnScreen, 100, 0.01f);
    }
    if (gifUrl.empty()) {
        ShowPicture(*icon, texture);
    } else {
        PlayGif(*icon, gifUrl, xButtonEnabled);
    }
}

void CrosspromoIconCreator::ShowPicture(Engine::GameObject& icon, const std::shared_ptr<Engine::Texture2D>& texture) {
    Engine::GameObject* picture = Child(icon, "Icon");
    if (!picture) {
        Engine::Log::Warning("Couldn't find 'Icon' go inside crosspromo prefab!");
        return;
    }
    // Without a texture the image keeps the sprite it has in the template.
    if (auto* image = picture->GetComponentInChildren<Engine::Image>(true); image && texture) {
        auto sprite = std::make_shared<Engine::Sprite>(texture->GetName(), texture);
        sprite->pivot = Engine::Vector2::zero();
        image->sprite = std::move(sprite);
    }
}

void CrosspromoIconCreator::PlayGif(Engine::GameObject& icon, const std::string& gifUrl, bool xButtonEnabled) {
    auto* player = icon.AddComponent<Engine::AnimatedGifPlayer>();
    player->fileName = gifUrl;
    // The player gets a cache file only when the address yields a usable file name and the cache
    // yields a path for it.
    if (std::optional<std::string> name = CrosspromoCache::SafeFileName(gifUrl)) {
        if (auto file = CrosspromoCache::FileFor("Crosspromo/Gifs/" + *name)) {
            player->cacheFile = *file;
        }
    }
    player->threadedDecoding = true;
    player->realtime = true;
    // Hides the template's still content while the animation is being prepared; the ready handler
    // shows the children again.
    ShowDirectChildren(icon, false);
    // The handlers hold Refs and look them up when they run, as the icon may have been destroyed
    // by then.
    Engine::Ref<Engine::GameObject> shown = &icon;
    Engine::Ref<Engine::AnimatedGifPlayer> playing = player;
    player->onReady.AddListener([shown, playing, xButtonEnabled] {
        Engine::GameObject* root = shown.Get();
        if (!root || !playing) {
            return;
        }
        if (Engine::GameObject* still = Child(*root, "Icon")) {
            still->SetActive(false);
        }
        Engine::GameObject* moving = Child(*root, "GifIcon");
        if (!moving) {
            Engine::Log::Warning("Couldn't find 'GifIcon' go inside crosspromo prefab!");
            return;
        }
        moving->SetActive(true);
        Engine::AnimatedGifPlayer* gif = playing.Get();
        gif->target = moving->GetComponent<Engine::RawImage>();
        if (Engine::RawImage* image = gif->target.Get()) {
            // Puts the current frame on the image before the children are shown, so that it does
            // not appear without a picture.
            image->texture = gif->frameTexture(gif->currentFrame());
        }
        ShowDirectChildren(*root, true);
        // Showing the direct children also turns on an X button among them, so the configured
        // setting has to be applied again afterwards.
        if (Engine::Button* button = XButton(*root)) {
            button->gameObject()->SetActive(xButtonEnabled);
        }
    });
    player->onError.AddListener([shown, gifUrl](std::string reason) {
        Engine::Log::Warning("ERROR DECODING CROSSPROMO GIF! " + Engine::OutsideText(gifUrl) + ": " +
                             Engine::OutsideText(reason));
        if (Engine::GameObject* root = shown.Get()) {
            Engine::Destroy(root);
        }
    });
    // Started after both listeners are attached, so that a result reported straight away still
    // reaches them.
    player->Play();
}

void CrosspromoIconCreator::Dispose() {
    // Null when nothing was built or the icon is already destroyed, so a repeated call does
    // nothing.
    if (Engine::GameObject* icon = spawnedIconGO.Get()) {
        Engine::Destroy(icon);
    }
    spawnedIconGO.Reset();
}

} // namespace Common::Managers
