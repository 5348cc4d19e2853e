#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"
#include "tests/support/FakeHttpClient.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestRuntime.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class RectTransform;
} // namespace Engine

namespace CrosspromoTesting {

// The PNG bytes of a plain picture.
std::string Png(int width, int height);

// One campaign of the scripted server; its picture is served at PictureUrl(picture).
struct Campaign {
    std::string id;
    int64_t banner = 0;
    std::string picture = "game.png";
    std::string page = "https://games.example.org/game";
    double duration = 30;
};

// A cross-promotion server scripted on the fake HTTP client: "view" hands out the campaigns in
// turn, "viewBatch" the first n, "show" and "click" answer true; pictures are served at
// http://pictures.test/<name>: PNGs, "anim.gif" a small animated GIF, other GIFs and "broken.png"
// bytes that are no picture, names starting with "missing" not at all. With `failing` every
// JSON-RPC request fails with status 500.
class FakePromotion {
public:
    static constexpr const char* Url = "http://promo.test/jsonrpc";
    static std::string PictureUrl(const std::string& name) { return "http://pictures.test/" + name; }

    explicit FakePromotion(Testing::FakeHttpClient& http);

    std::vector<Campaign> campaigns;
    bool failing = false;

    // The JSON-RPC requests received of a method ("" for all), in order.
    std::vector<nlohmann::json> Requests(const std::string& method = "") const;
    // Requests of any kind to an address.
    size_t RequestsTo(const std::string& url) const;

private:
    Engine::HttpResponse Answer(const Engine::HttpRequest& request);
    nlohmann::json CampaignJson(const Campaign& campaign) const;

    Testing::FakeHttpClient& http_;
    size_t nextView_ = 0;
};

// A runtime for the cross-promotion tests on a 1280 x 1024 screen: a scripted HTTP client with the
// fake server (the game server at http://game.test/), the device id "player-1", a data folder of its own, the addresses opened recorded, the icon template
// registered, an event system and an overlay canvas of scale 1.
class CrosspromoRuntime {
public:
    CrosspromoRuntime();
    ~CrosspromoRuntime();

    // Steps frames of `seconds` (real time), `count` times.
    void Frames(int count, double seconds = 1.0 / 60.0) { test->Frames(count, seconds); }
    // Frames of 1/60 s until `done`, at most `limit` of them; answers whether it came.
    bool Until(const std::function<bool()>& done, int limit = 600);
    // A tap (press, then release after `holdSeconds`) at a screen point.
    void Press(Engine::Vector2 at, double holdSeconds);
    // An empty rectangle on the canvas centred at the fractions of the screen.
    Engine::RectTransform* Pivot(Engine::Vector2 percent);
    // The icons on the canvas.
    std::vector<Engine::GameObject*> Icons() const;
    // Sets the controllers up as the cross-promotion service does, with the container picture
    // address already known.
    void SetUpControllers();

    Testing::TempFolder data;
    std::unique_ptr<Testing::TestRuntime> test;
    Testing::FakeHttpClient* http = nullptr;
    std::unique_ptr<FakePromotion> promotion;
    std::vector<std::string> opened;
    Engine::Canvas* canvas = nullptr;
};

} // namespace CrosspromoTesting
