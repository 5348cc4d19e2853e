/*
 * Makes a parsed campaign ready to show by downloading what it refers to. Complete runs the
 * sequence: FetchPicture, the validity check, then FetchContainers, which uses FetchInto for each
 * container picture. The routines hand back no value, so results travel through shared objects:
 * the definition, the warned flag, the Containers record and a sprite slot. The caller must fill
 * the two file paths in Containers beforehand, as they are only read here, and must keep the
 * controller alive until the routine ends.
 */
#include "ads/crosspromo/CrosspromoDownloadSteps.h"

#include "ads/crosspromo/CrosspromoCache.h"
#include "ads/crosspromo/CrosspromoDefinition.h"
#include "ads/crosspromo/ICrosspromoContainers.h"
#include "engine/log/Log.h"
#include "engine/log/LogText.h"
#include "engine/net/WebRequest.h"
#include "engine/resources/Asset.h"
#include "utilities/platform/ImageFileLoader.h"

#include <vector>

namespace Common::Managers {

// Failure and an empty reply both come back as the empty text, so a caller needs just one check.
// OutsideText is applied to the logged copy alone; the returned text is unchanged.
std::string CrosspromoDownloadSteps::ReplyOf(const Engine::WebRequest& request) {
    if (request.result() != Engine::WebRequest::Result::Success) {
        Engine::Log::Warning("Crosspromo: downloading definition WWW Error: " + Engine::OutsideText(request.error()));
        return {};
    }
    if (request.text().empty()) {
        Engine::Log::Warning("Crosspromo: server sent empty response!");
        return {};
    }
    Engine::Log::Info("Crosspromo response: " + Engine::OutsideText(request.text()));
    return request.text();
}

Engine::Routine CrosspromoDownloadSteps::FetchPicture(std::shared_ptr<CrosspromoDefinition> definition,
                                                      std::shared_ptr<bool> warned) {
    // Matches anywhere in the address and minds the case: "a.gif?v=2" is animated, "a.GIF" is
    // fetched as a still picture. Setting isGif is what lets IsValid accept a campaign without a
    // texture.
    if (definition->textureUrl.find(".gif") != std::string::npos) {
        definition->isGif = true;
        co_return;
    }
    Engine::WebRequestPtr request = Engine::WebRequest::Get(definition->textureUrl);
    co_await request->SendWebRequest();
    if (request->result() != Engine::WebRequest::Result::Success) {
        Engine::Log::Warning("Crosspromo: downloading texture WWW Error: " + Engine::OutsideText(request->error()));
        *warned = true;
        co_return;
    }
    const std::vector<uint8_t> bytes(request->data().begin(), request->data().end());
    definition->texture = Engine::Texture2D::Decode(definition->textureUrl, bytes);
    if (!definition->texture) {
        Engine::Log::Warning("Crosspromo: the picture " + Engine::OutsideText(definition->textureUrl) +
                             " cannot be decoded");
        *warned = true;
    }
}

// The strings are taken by value because the routine still needs them after it has been suspended.
Engine::Routine CrosspromoDownloadSteps::FetchInto(std::string url, std::string relativePath,
                                                   std::shared_ptr<std::shared_ptr<Engine::Sprite>> sprite) {
    const std::optional<std::filesystem::path> file = CrosspromoCache::FileFor(relativePath);
    if (!file) {
        Engine::Log::Warning("Crosspromo: no picture file can be named " + Engine::OutsideText(relativePath));
        co_return;
    }
    Engine::WebRequestPtr request = Engine::WebRequest::Get(url);
    co_await request->SendWebRequest();
    // An empty body is not written, since it would replace a usable file from an earlier download.
    if (request->result() == Engine::WebRequest::Result::Success && !request->data().empty()) {
        // A failed write only warns; loading is still tried and may find the earlier file.
        if (!CrosspromoCache::Write(*file, request->data())) {
            Engine::Log::Warning("Crosspromo: the picture could not be kept in " + file->string());
        }
        co_await Engine::WaitForSecondsRealtime(0.2);
    }
    *sprite = Common::Utils::ImageFileLoader::LoadNewSprite(file->string());
    if (!*sprite) {
        Engine::Log::Warning("Crosspromo: no picture could be read from " + file->string() + " (fetched from " +
                             Engine::OutsideText(url) + ")");
    }
}

Engine::Routine CrosspromoDownloadSteps::FetchContainers(std::shared_ptr<CrosspromoDefinition> definition,
                                                         const ICrosspromoContainers* controller,
                                                         std::shared_ptr<Containers> used) {
    // Polls through the raw controller pointer, and goes on waiting for as long as the address
    // stays empty.
    co_await Engine::WaitUntil([controller] { return !controller->ContainerUrl().empty(); });
    used->containerUrl = controller->ContainerUrl();
    // When the controller already has the sprite, the campaign's containerSprite is left as it
    // was.
    if (!controller->HasContainerSprite()) {
        auto sprite = std::make_shared<std::shared_ptr<Engine::Sprite>>();
        co_await FetchInto(used->containerUrl, used->containerFilePath, sprite);
        definition->containerSprite = *sprite;
    }
    // Read only after the container step, so it is the address known at that moment.
    used->backgroundUrl = controller->BackgroundUrl();
    if (used->backgroundUrl.empty()) {
        co_return;
    }
    auto sprite = std::make_shared<std::shared_ptr<Engine::Sprite>>();
    co_await FetchInto(used->backgroundUrl, used->backgroundFilePath, sprite);
    definition->backgroundSprite = *sprite;
}

Engine::Routine CrosspromoDownloadSteps::Complete(std::shared_ptr<CrosspromoDefinition> definition,
                                                  const ICrosspromoContainers* controller,
                                                  std::shared_ptr<Containers> used) {
    auto warned = std::make_shared<bool>(false);
    co_await FetchPicture(definition, warned);
    if (!definition->IsValid()) {
        // Keeps it to one warning: a failed fetch has already set the flag, while a decoded
        // picture with an empty clickUrl has not and is reported here.
        if (!*warned) {
            Engine::Log::Warning("Crosspromo: non-valid texture downloaded!");
        }
        co_return;
    }
    co_await FetchContainers(definition, controller, used);
    // Reached even if a container picture could not be loaded; FetchInto only warns, and the
    // sprite stays null.
    used->complete = true;
}

} // namespace Common::Managers
