/*
 * Drives the connection classes against a fake promotion server and picture host. The first test
 * compares the request bodies with exact JSON text; the others start downloads, advance frames
 * until a callback reports, and look at the delivered campaigns, the logged warnings and the kept
 * files. A download asks for the campaign, waits for a container address and fetches pictures
 * before it delivers. The fixture collects deliveries and end results in two vectors, which a test
 * clears itself when it starts another download.
 */
#include "ads/crosspromo/CrosspromoConnectionClick.h"
#include "ads/crosspromo/CrosspromoConnectionDownload.h"
#include "ads/crosspromo/CrosspromoDefinition.h"
#include "ads/crosspromo/ICrosspromoContainers.h"
#include "ads/crosspromo/MultiCrosspromoConnectionDownload.h"
#include "ads/crosspromo/MultiCrosspromoConnectionShow.h"
#include "ads/crosspromo/MultiCrosspromoDefinition.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"
#include "tests/ads/crosspromo/support/CrosspromoTesting.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

// The requests to the cross-promotion server as they go out, and the download of campaigns with
// their pictures and container pictures, which are kept in the data folder.
namespace CrosspromoConnectionTests {

using namespace Common::Managers;
using CrosspromoTesting::FakePromotion;

// The connections need a component to run on; this one has no behaviour of its own.
struct Host : Engine::Component {};

// The controller as the downloads see it.
struct Containers : ICrosspromoContainers {
    std::string container, background;
    // Stays false in these tests, so the downloads are told that no container sprite is loaded
    // yet.
    bool hasSprite = false;
    const std::string& ContainerUrl() const override { return container; }
    const std::string& BackgroundUrl() const override { return background; }
    bool HasContainerSprite() const override { return hasSprite; }
};

class CrosspromoConnectionTest : public ::testing::Test {
protected:
    CrosspromoTesting::CrosspromoRuntime run;
    Engine::Component* host = Engine::GameObject::Create("Host")->AddComponent<Host>();
    Containers containers;
    std::vector<std::shared_ptr<CrosspromoDefinition>> delivered;
    std::vector<bool> finished;

    // Starts a single-campaign download that reports into the fixture's vectors. The finished
    // callback is set before Download is called so that no result can be missed. Containers is
    // passed from the fixture, and a test changes its addresses while the download is running.
    // Some callers drop the returned pointer, and the download still runs to its end.
    std::shared_ptr<CrosspromoConnectionDownload> Download() {
        auto download = std::make_shared<CrosspromoConnectionDownload>(
            "crystalarena", FakePromotion::Url, "player-1", "\\Crosspromo\\Container.png", "\\Crosspromo\\Background.png");
        download->finished = [this](bool ok) { finished.push_back(ok); };
        download->Download(*host, containers, [this](std::shared_ptr<CrosspromoDefinition> d) { delivered.push_back(d); });
        return download;
    }
    std::filesystem::path Kept(const char* name) const { return run.data.path() / "Crosspromo" / name; }
};

TEST_F(CrosspromoConnectionTest, RequestsAreJsonRpcWithTheGameAndThePlayerKeptInTheirStrings) {
    auto click = std::make_shared<CrosspromoConnectionClick>("crystal \"arena\"\\", FakePromotion::Url, "p\n1");
    click->Click(*host);
    EXPECT_TRUE(click->running());
    // A game name holding "parameters" is sent as it is.
    auto show = std::make_shared<MultiCrosspromoConnectionShow>("parameters", FakePromotion::Url, "p2");
    // This is 2^53 + 1, the first whole number a double cannot hold; passed through a double it
    // would go out as 9007199254740992.
    show->bannerId = 9007199254740993;
    show->Show(*host);
    auto batch = std::make_shared<MultiCrosspromoConnection>("arena", FakePromotion::Url, "p3");
    batch->JsonToRequest(batch->CreateCrosspromoViewRequest("viewBatch", {"puzzle", "arcade"}, 3))->SendWebRequest();
    // One frame is enough for the fake server to answer, after which click and show are no longer
    // running.
    run.Frames(1);
    EXPECT_FALSE(click->running());
    EXPECT_FALSE(show->running());
    // The requests are kept in the order they were sent: click, show, batch. The bodies are
    // compared as raw text, so the order of members and the escaping of quotes, backslash and line
    // break count as well.
    const auto& requests = run.http->requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].body, R"({"method":"click","id":"foo","params":{"app":"crystal \"arena\"\\","platform":"android",)"
                                R"("playerId":"p\n1","allowGif":true,"withDuration":true}})");
    EXPECT_EQ(requests[1].body, R"({"method":"show","id":"foo","params":{"app":"parameters","platform":"android",)"
                                R"("playerId":"p2","bannerId":9007199254740993}})");
    EXPECT_EQ(requests[2].body, R"({"method":"viewBatch","id":"foo","params":{"app":"arena","platform":"android",)"
                                R"("playerId":"p3","n":3,"preloading":true,"neededTags":["puzzle","arcade"],)"
                                R"("withDuration":true,"allowGif":true}})");
    for (const auto& request : requests) {
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.url, FakePromotion::Url);
    }
}

TEST_F(CrosspromoConnectionTest, ADownloadWaitsForTheContainerAddressAndKeepsItsPicture) {
    run.promotion->campaigns = {{"a", 1001, "a.png"}};
    auto download = Download();
    // No container address is set yet, so thirty frames pass with the download still running and
    // nothing delivered.
    run.Frames(30);
    EXPECT_TRUE(download->running());
    EXPECT_TRUE(delivered.empty());
    // Setting the address is all it takes to let the waiting download go on; it is not started
    // again.
    containers.container = FakePromotion::PictureUrl("bubble.png");
    ASSERT_TRUE(run.Until([&] { return !delivered.empty(); }));
    EXPECT_FALSE(download->running());
    EXPECT_EQ(finished, std::vector<bool>{true});
    const auto& definition = *delivered[0];
    EXPECT_EQ(definition.texture->width(), 8);
    ASSERT_TRUE(definition.containerSprite);
    EXPECT_EQ(definition.containerSprite->pivot, Engine::Vector2::zero());
    // No background address was given, so the campaign is delivered without a background; only the
    // container picture is waited for.
    EXPECT_FALSE(definition.backgroundSprite);
    EXPECT_EQ(download->containerUrl, containers.container);
    // The kept file holds the same bytes as the picture, so it is compared with a freshly made 8
    // by 8 PNG.
    EXPECT_EQ(Testing::ReadFile(Kept("Container.png")), CrosspromoTesting::Png(8, 8));

    // A container picture that cannot be fetched again leaves the kept one; a background
    // address brings its picture too.
    delivered.clear();
    containers.container = FakePromotion::PictureUrl("missing");
    containers.background = FakePromotion::PictureUrl("sky.png");
    // This is a new download object, so it carries no sprite over from the first one; the
    // container picture has to come from the file kept above.
    Download();
    ASSERT_TRUE(run.Until([&] { return !delivered.empty(); }));
    EXPECT_TRUE(delivered[0]->containerSprite);
    EXPECT_TRUE(delivered[0]->backgroundSprite);
    EXPECT_TRUE(std::filesystem::exists(Kept("Background.png")));
}

TEST_F(CrosspromoConnectionTest, ACampaignThatCannotBeShownIsWarnedOnceAndNotDelivered) {
    containers.container = FakePromotion::PictureUrl("bubble.png");
    struct Case {
        const char* name;
        bool failing;
        std::vector<CrosspromoTesting::Campaign> campaigns;
        std::string warning;
    };
    // Each case stops the download at a different stage: the request, the reply, the fetching of
    // the picture, its decoding, and the final check of the campaign. A reply without campaigns
    // ends the download as failed but without a warning.
    const std::vector<Case> cases = {
        {"the server fails", true, {{"a", 1, "a.png"}}, "Crosspromo: downloading definition WWW Error: HTTP/1.1 500"},
        {"no campaign", false, {}, ""},
        {"its picture is missing", false, {{"a", 1, "missing.png"}},
         "Crosspromo: downloading texture WWW Error: HTTP/1.1 404"},
        {"its picture is no picture", false, {{"a", 1, "broken.png"}},
         "Crosspromo: the picture http://pictures.test/broken.png cannot be decoded"},
        {"it has no page", false, {{"a", 1, "a.png", ""}}, "Crosspromo: non-valid texture downloaded!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture lives for one pass of the loop, so the count of warnings below belongs to a
        // single case.
        Testing::LogCapture log;
        run.promotion->failing = c.failing;
        run.promotion->campaigns = c.campaigns;
        // The wait below ends once finished holds an entry, so a result left from the previous
        // case would end it at once. The list of deliveries needs no clearing, as it must stay
        // empty throughout.
        finished.clear();
        Download();
        ASSERT_TRUE(run.Until([&] { return !finished.empty(); }));
        EXPECT_EQ(finished, std::vector<bool>{false});
        EXPECT_TRUE(delivered.empty());
        const auto warnings = log.Texts(Engine::LogLevel::Warning);
        if (c.warning.empty()) {
            EXPECT_TRUE(warnings.empty());
        } else {
            ASSERT_EQ(warnings.size(), 1u);
            // rfind with position 0 finds the text only at the very start, so this is a prefix
            // check and whatever follows the expected words is left open.
            EXPECT_EQ(warnings[0].rfind(c.warning, 0), 0u) << warnings[0];
        }
    }
}

TEST_F(CrosspromoConnectionTest, ABatchDeliversEachCampaignUntilTheFirstThatFails) {
    containers.container = FakePromotion::PictureUrl("bubble.png");
    // Two campaigns while three are asked for: the third fails to parse.
    run.promotion->campaigns = {{"a", 1, "a.png"}, {"b", 2, "anim.gif"}};
    Testing::LogCapture log;
    std::vector<std::shared_ptr<MultiCrosspromoDefinition>> batch;
    auto download = std::make_shared<MultiCrosspromoConnectionDownload>(
        "crystalarena", FakePromotion::Url, "player-1", "\\Crosspromo\\Container.png", "\\Crosspromo\\Background.png");
    download->finished = [this](bool ok) { finished.push_back(ok); };
    // The batch is collected in a local variable captured by reference, so the test must not
    // return before the download has ended; the wait on the next line sees to that.
    download->Download(*host, containers, {"puzzle"}, 3, [&](auto definition) { batch.push_back(definition); });
    ASSERT_TRUE(run.Until([&] { return !finished.empty(); }));
    ASSERT_EQ(batch.size(), 2u);
    EXPECT_EQ(batch[0]->campaignId, "a");
    // An animated campaign is delivered with its flag set and no texture, unlike a still one,
    // which arrives with its picture.
    EXPECT_TRUE(batch[1]->isGif);
    EXPECT_FALSE(batch[1]->texture);
    // The animated picture is the icon's to fetch.
    EXPECT_EQ(run.promotion->RequestsTo(FakePromotion::PictureUrl("anim.gif")), 0u);
    // Campaigns are counted from 0, so "campaign 2" is the third one asked for.
    EXPECT_EQ(log.Texts(Engine::LogLevel::Warning),
              std::vector<std::string>{"Crosspromo parse exception: the result holds no campaign 2"});
    // The batch counts as finished well although its third campaign failed, and the two before it
    // stay delivered.
    EXPECT_EQ(finished, std::vector<bool>{true});
}

} // namespace CrosspromoConnectionTests
