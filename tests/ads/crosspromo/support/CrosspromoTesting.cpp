/*
 * Provides the scripted promotion server and the runtime on which the cross-promotion tests run.
 * CrosspromoRuntime builds the engine runtime, gives it a fake HTTP client and attaches
 * FakePromotion as that client's handler, then sets up input and a canvas. From then on a
 * controller's request reaches Answer, which picks a reply from the address, the JSON-RPC method
 * and the current campaigns. Tests step frames with Until or Press and read the outcome from the
 * recorded requests, the opened addresses and the canvas.
 */
#include "tests/ads/crosspromo/support/CrosspromoTesting.h"

#include "ads/crosspromo/CrosspromoController.h"
#include "ads/crosspromo/MultiCrosspromoController.h"
#include "ads/crosspromo/icons/CrosspromoIconCreator.h"
#include "ads/crosspromo/icons/CrosspromoIconDragger.h"
#include "ads/crosspromo/views/CrosspromoIconView.h"
#include "engine/input/InputSystem.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"

#include <stb_image_write.h>

namespace CrosspromoTesting {

std::string Png(int width, int height) {
    // Every channel is 200, alpha included. The width is widened to size_t before multiplying, so
    // the product is not computed in int.
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4, 200);
    std::string bytes;
    // The writer hands its output to the callback, which appends it to `bytes` through the context
    // pointer. The last argument is the row length in bytes: 32 for a width of 8 with 4 channels.
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
        },
        &bytes, width, height, 4, pixels.data(), width * 4);
    return bytes;
}

// Two frames of 1 x 1: red, then green.
std::string TwoFrameGif() {
    static const unsigned char bytes[] = {
        'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x81, 0, 0,       // screen 1 x 1, 4 colours
        255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0,                      // red, green, blue, black
        0x21, 0xF9, 4, 0, 10, 0, 0, 0,                                  // 0.1 s
        0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 0x01, 0,          // index 0
        0x21, 0xF9, 4, 0, 10, 0, 0, 0,                                  // 0.1 s
        0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x4C, 0x01, 0,          // index 1
        0x3B};
    // The length is passed because the data holds zero bytes; built from the pointer alone, the
    // string would end at the first of them.
    return std::string(reinterpret_cast<const char*>(bytes), sizeof(bytes));
}

// The handler keeps `this`, so the object must stay at its address while the client can call it.
// CrosspromoRuntime holds it by pointer for its whole life.
FakePromotion::FakePromotion(Testing::FakeHttpClient& http) : http_(http) {
    http_.SetHandler([this](const Engine::HttpRequest& request) { return Answer(request); });
}

nlohmann::json FakePromotion::CampaignJson(const Campaign& campaign) const {
    // "enabled" is sent as the text "true", not as a JSON boolean, while the banner and the
    // duration are numbers.
    return {{"enabled", "true"},        {"imageUrl", PictureUrl(campaign.picture)}, {"hrefUrl", campaign.page},
            {"campaignId", campaign.id}, {"bannerId", campaign.banner},              {"duration", campaign.duration}};
}

Engine::HttpResponse FakePromotion::Answer(const Engine::HttpRequest& request) {
    // Pictures are answered before `failing` is looked at, so they still load while the JSON-RPC
    // calls fail.
    if (request.url.rfind("http://pictures.test/", 0) == 0) {
        const std::string name = request.url.substr(std::string("http://pictures.test/").size());
        // Tested before the endings, so a name such as "missing.gif" gives 404 and not GIF bytes.
        if (name.starts_with("missing")) {
            return Testing::FakeHttpClient::Reply("", 404);
        }
        if (name.ends_with(".gif")) {
            return Testing::FakeHttpClient::Reply(name == "anim.gif" ? TwoFrameGif() : "not a gif");
        }
        return name == "broken.png" ? Testing::FakeHttpClient::Reply("not a picture")
                                    : Testing::FakeHttpClient::Reply(Png(8, 8));
    }
    if (request.url != Url) {
        return Testing::FakeHttpClient::Reply("", 404);
    }
    if (failing) {
        return Testing::FakeHttpClient::Reply("", 500);
    }
    const nlohmann::json call = nlohmann::json::parse(request.body);
    const std::string method = call.value("method", "");
    nlohmann::json result;
    if (method == "view" && !campaigns.empty()) {
        // The counter only grows and the remainder picks the campaign: with three campaigns the
        // views give 0, 1, 2, 0. The test for an empty list above keeps the divisor from being
        // zero.
        result = CampaignJson(campaigns[nextView_++ % campaigns.size()]);
    } else if (method == "viewBatch") {
        result = nlohmann::json::array();
        const size_t wanted = call["params"].value("n", 0);
        // Each batch starts again at the first campaign. n = 3 with four campaigns gives the first
        // three; n = 3 with one campaign gives just that one.
        for (size_t i = 0; i < std::min(wanted, campaigns.size()); ++i) {
            result.push_back(CampaignJson(campaigns[i]));
        }
    } else {
        // A "view" with no campaigns also ends here and gets true instead of a campaign.
        result = true;
    }
    return Testing::FakeHttpClient::Reply(nlohmann::json{{"id", "foo"}, {"result", result}}.dump());
}

// Reads the client's record of requests, so calls answered with 500 are included. Each body is
// parsed again on every call.
std::vector<nlohmann::json> FakePromotion::Requests(const std::string& method) const {
    std::vector<nlohmann::json> calls;
    for (const Engine::HttpRequest& request : http_.requests()) {
        if (request.url == Url) {
            nlohmann::json call = nlohmann::json::parse(request.body);
            if (method.empty() || call.value("method", "") == method) {
                calls.push_back(std::move(call));
            }
        }
    }
    return calls;
}

size_t FakePromotion::RequestsTo(const std::string& url) const {
    size_t count = 0;
    for (const Engine::HttpRequest& request : http_.requests()) {
        // The comparison adds 1 or 0. The whole address must match, query included.
        count += request.url == url;
    }
    return count;
}

CrosspromoRuntime::CrosspromoRuntime() {
    Engine::RuntimeConfig config;
    // Preferences are not kept on disk, so counters stored by one test do not reach the next.
    config.persistentPreferences = false;
    config.device.persistentDataPath = data.path();
    config.device.deviceUniqueIdentifier = "player-1";
    config.serverUrl = "http://game.test/";
    config.device.urlOpener = [this](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    test = std::make_unique<Testing::TestRuntime>(config);
    auto client = std::make_unique<Testing::FakeHttpClient>();
    // The plain pointer is taken before ownership moves to the runtime; tests use it later to
    // script replies.
    http = client.get();
    test->runtime().SetHttpClient(std::move(client));
    promotion = std::make_unique<FakePromotion>(*http);
    Engine::Resources::RegisterPrefab(Common::Managers::CrosspromoIconCreator::TEMPLATE_PATH_IN_RESOURCES,
                                      Common::Managers::BuildCrosspromoIconView);
    // The event system, the input module and the raycaster on the canvas let a simulated touch
    // reach an icon.
    auto* events = Engine::GameObject::Create("EventSystem");
    events->AddComponent<Engine::EventSystem>();
    events->AddComponent<Engine::StandaloneInputModule>();
    Engine::GameObject* root = Engine::CreateUIObject("Canvas");
    canvas = root->AddComponent<Engine::Canvas>();
    root->AddComponent<Engine::GraphicRaycaster>();
}

CrosspromoRuntime::~CrosspromoRuntime() = default;

// The condition is tested before each frame, so one that already holds costs no frame, and once
// more after the last. With a limit of 10, at most 10 frames are stepped.
bool CrosspromoRuntime::Until(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (done()) {
            return true;
        }
        // A GIF decodes on a thread of its own.
        test->runtime().pacer().WaitForInFlightIo();
        test->Frame();
    }
    return done();
}

void CrosspromoRuntime::Press(Engine::Vector2 at, double holdSeconds) {
    Engine::InputSystem& input = Engine::InputSystem::Get();
    const int finger = input.BeginTouch(at);
    test->Frame();
    // Counting starts at 1/60 because the frame above already held the finger down. Even a hold of
    // 0 s lasts one frame, and 0.05 s lasts about three.
    for (double held = 1.0 / 60.0; held < holdSeconds; held += 1.0 / 60.0) {
        test->Frame();
    }
    input.EndTouch(finger, at);
    test->Frame();
}

Engine::RectTransform* CrosspromoRuntime::Pivot(Engine::Vector2 percent) {
    Engine::GameObject* pivot = Engine::CreateUIObject("Pivot", canvas->gameObject());
    Engine::RectTransform* rect = Engine::GetRectTransform(pivot);
    // Both anchors on one point make the size delta the real size, 10 x 10, and (0.5, 0.5) falls
    // at (640, 512) on the screen.
    rect->SetAnchorMin(percent);
    rect->SetAnchorMax(percent);
    rect->SetSizeDelta({10, 10});
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

// Looks at direct children of the canvas only, in sibling order. The pivots are children too, so
// the dragger component is what marks an icon. The pointers are not owned and are good only while
// the icons live.
std::vector<Engine::GameObject*> CrosspromoRuntime::Icons() const {
    std::vector<Engine::GameObject*> icons;
    Engine::Transform& root = canvas->transform();
    for (int i = 0; i < root.childCount(); ++i) {
        Engine::GameObject& child = root.GetChild(i)->GetGameObject();
        if (child.GetComponent<Common::Managers::CrosspromoIconDragger>()) {
            icons.push_back(&child);
        }
    }
    return icons;
}

// Answer compares the address with Url exactly, so both controllers must be given that constant;
// other addresses outside the picture host get 404.
void CrosspromoRuntime::SetUpControllers() {
    for (auto* single : {Common::Managers::CrosspromoController::get()}) {
        single->gamename = "crystalarena";
        single->playerId = "player-1";
        single->crosspromoUrl = FakePromotion::Url;
        single->containerUrl = FakePromotion::PictureUrl("bubble.png");
    }
    auto* multi = Common::Managers::MultiCrosspromoController::get();
    multi->gamename = "crystalarena";
    multi->playerId = "player-1";
    multi->crosspromoUrl = FakePromotion::Url;
    multi->containerUrl = FakePromotion::PictureUrl("bubble.png");
}

} // namespace CrosspromoTesting
