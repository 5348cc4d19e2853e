/*
 * Drives PromotionService::Answer with JSON-RPC texts and CampaignFolder::Load with folders
 * written to disk, then checks the replies, the counts and the fault messages. For the service
 * tests, Request builds the JSON, Call sends it as text and Campaigns picks the ids out of a batch
 * reply. The service keeps its place in the rotation, the player's last view and the counts
 * between calls, so the order of calls within a test decides what is expected. The folder tests
 * need no service: they load a folder and look at the exception or at the campaigns.
 */
#include "tests/support/TempFolder.h"
#include "tools/crosspromoserver/CampaignFolder.h"
#include "tools/crosspromoserver/CrosspromoServer.h"
#include "tools/crosspromoserver/PromotionService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

// The JSON-RPC methods on a folder of four campaigns: a static and an animated one of each tag
// set, one of them disabled.
namespace PromotionServiceTests {

using Tools::Crosspromo::CampaignFolder;
using Tools::Crosspromo::PromotionService;
using Json = nlohmann::ordered_json;

// The stream is a temporary, so it is flushed and closed when the statement ends and Load can read
// the whole file. Parent folders are made first because ofstream creates none; an existing file is
// overwritten.
void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// The differences between the campaigns matter: a sets no duration, so a view shows the default of
// 30; b alone has a GIF; c is switched off; d shares its tag with a. Three of them use a.png, as a
// picture may be shared while a bannerId may not.
CampaignFolder Folder(const Testing::TempFolder& temp) {
    WriteFile(temp.path() / "pictures" / "a.png", "png");
    WriteFile(temp.path() / "pictures" / "b.gif", "gif");
    WriteFile(temp.path() / "campaigns.json", R"({"campaigns": [
        {"campaignId": "a", "bannerId": 1001, "picture": "a.png", "page": "https://a.example.org", "tags": ["puzzle"]},
        {"campaignId": "b", "bannerId": 1002, "picture": "b.gif", "page": "https://b.example.org", "duration": 12,
         "tags": ["arcade"]},
        {"campaignId": "c", "bannerId": 1003, "picture": "a.png", "page": "https://c.example.org", "enabled": false},
        {"campaignId": "d", "bannerId": 1004, "picture": "a.png", "page": "http://d.example.org", "tags": ["puzzle"]}
    ]})");
    return CampaignFolder::Load(temp.path());
}

// Starts from a valid app, platform and playerId; update then adds the keys of params or replaces
// these. A playerId of 129 letters in params thus takes the place of p1.
Json Request(const std::string& method, Json params) {
    Json base = {{"app", "crystalarena"}, {"platform", "android"}, {"playerId", "p1"}};
    base.update(params);
    return {{"method", method}, {"id", "foo"}, {"params", base}};
}

// GoogleTest builds a new fixture for each test, so the rotation starts again at a and the counts
// start empty.
class PromotionServiceTest : public ::testing::Test {
protected:
    Json Call(const Json& request) { return service.Answer(request.dump()); }
    // Needs a reply that has a result: the reply is const, so operator[] cannot insert a missing
    // key and requires it to be there. An empty result list gives an empty vector.
    std::vector<std::string> Campaigns(const Json& reply) {
        std::vector<std::string> ids;
        for (const Json& campaign : reply["result"]) {
            ids.push_back(campaign["campaignId"]);
        }
        return ids;
    }

    // Must stay declared before service: members are built in this order, and Folder(temp) writes
    // into this folder while service is being built.
    Testing::TempFolder temp;
    PromotionService service{Folder(temp), "http://127.0.0.1:8069/"};
};

TEST_F(PromotionServiceTest, ViewHandsOutTheEnabledCampaignsInTurn) {
    const Json allGif = {{"allowGif", true}, {"withDuration", true}};
    Json first = Call(Request("view", allGif));
    EXPECT_EQ(first["id"], "foo");
    // ordered_json compares members in sequence, so a changed key order fails too. Here enabled is
    // a text, while bannerId and duration are numbers.
    EXPECT_EQ(first["result"], (Json{{"enabled", "true"},
                                     {"imageUrl", "http://127.0.0.1:8069/pictures/a.png"},
                                     {"hrefUrl", "https://a.example.org"},
                                     {"campaignId", "a"},
                                     {"bannerId", 1001},
                                     {"duration", 30}}));
    EXPECT_EQ(Call(Request("view", allGif))["result"]["campaignId"], "b");
    EXPECT_EQ(Call(Request("view", allGif))["result"]["campaignId"], "d");
    // c is disabled and takes no turn, so the rotation wraps from d to a.
    EXPECT_EQ(Call(Request("view", allGif))["result"]["campaignId"], "a");
    // Without animated pictures the GIF is passed over; without durations none is sent.
    Json still = Call(Request("view", Json::object()));
    // The last view gave a, so b would be next; its GIF is not allowed, and d follows.
    EXPECT_EQ(still["result"]["campaignId"], "d");
    EXPECT_FALSE(still["result"].contains("duration"));
}

TEST_F(PromotionServiceTest, ViewBatchTakesUpToNCampaignsOfTheTagsAskedFor) {
    // Asks for three, but only a and d carry the tag: the batch comes back short rather than
    // repeat a campaign. It ends on d, so the next batch starts at a.
    const Json puzzle = {{"n", 3}, {"neededTags", {"puzzle"}}, {"allowGif", true}, {"withDuration", true}};
    EXPECT_EQ(Campaigns(Call(Request("viewBatch", puzzle))), (std::vector<std::string>{"a", "d"}));
    const Json any = {{"n", 2}, {"neededTags", Json::array()}, {"allowGif", true}};
    EXPECT_EQ(Campaigns(Call(Request("viewBatch", any))), (std::vector<std::string>{"a", "b"}));
    // The next batch goes on where the last ended.
    EXPECT_EQ(Campaigns(Call(Request("viewBatch", any))), (std::vector<std::string>{"d", "a"}));
    EXPECT_EQ(Campaigns(Call(Request("viewBatch", {{"n", 5}, {"neededTags", {"none"}}}))), std::vector<std::string>{});
}

TEST_F(PromotionServiceTest, ShowsAndClicksAreCountedByBanner) {
    EXPECT_EQ(Call(Request("show", {{"bannerId", 1002}}))["result"], true);
    Call(Request("show", {{"bannerId", 1002}}));
    Call(Request("click", {{"bannerId", 1004}}));
    // A click without a banner counts for the campaign the player last viewed.
    Call(Request("view", Json::object()));
    // The view just before is the first of this test and yields a, so this click goes to banner
    // 1001.
    Call(Request("click", Json::object()));
    auto counts = service.Counts();
    // Only the two show calls count; the view has added no show for 1001.
    EXPECT_EQ(counts.shows, (std::map<int64_t, int64_t>{{1002, 2}}));
    EXPECT_EQ(counts.clicks, (std::map<int64_t, int64_t>{{1001, 1}, {1004, 1}}));
}

// One service takes the cases in turn. The click without banner or view is refused only as long as
// p1 has viewed nothing, so no case before it may be a view that succeeds.
TEST_F(PromotionServiceTest, ARefusedRequestGetsAnErrorAndChangesNothing) {
    struct Case {
        const char* name;
        std::string body;
        int code;
    };
    auto body = [](const Json& json) { return json.dump(); };
    // The codes are those of JSON-RPC: -32700 for text that cannot be parsed, -32600 for an
    // invalid request, -32601 for an unknown method, -32602 for bad params. Forty nested lists are
    // valid JSON, yet are expected to be refused as unparsable.
    const std::vector<Case> cases = {
        {"not JSON", "{\"method\": ", -32700},
        {"nested too deep", std::string(40, '[') + std::string(40, ']'), -32700},
        {"not an object", "[1, 2]", -32600},
        {"no method", body({{"id", "foo"}, {"params", Json::object()}}), -32600},
        {"an id of the wrong kind", body({{"method", "show"}, {"id", Json::array()}, {"params", Json::object()}}), -32600},
        {"no params", body({{"method", "view"}, {"id", "foo"}}), -32602},
        {"an unknown method", body(Request("delete", Json::object())), -32601},
        {"no player", body({{"method", "view"}, {"params", {{"app", "x"}, {"platform", "android"}}}}), -32602},
        {"a player id too long", body(Request("view", {{"playerId", std::string(129, 'p')}})), -32602},
        {"a batch of none", body(Request("viewBatch", {{"n", 0}})), -32602},
        {"a batch too large", body(Request("viewBatch", {{"n", 21}})), -32602},
        {"too many tags", body(Request("viewBatch", {{"n", 1}, {"neededTags", Json(std::vector<std::string>(17, "t"))}})),
         -32602},
        {"a banner as text", body(Request("show", {{"bannerId", "1001"}})), -32602},
        {"an unknown banner", body(Request("click", {{"bannerId", 9}})), -32602},
        {"a click without banner or view", body(Request("click", Json::object())), -32602},
        {"a flag of the wrong kind", body(Request("view", {{"allowGif", "yes"}})), -32602},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json reply = service.Answer(c.body);
        // ASSERT leaves the test at once, since the code is read from the error object.
        ASSERT_TRUE(reply.contains("error")) << reply.dump();
        EXPECT_EQ(reply["error"]["code"], c.code);
        EXPECT_FALSE(reply.contains("result"));
    }
    EXPECT_TRUE(service.Counts().shows.empty());
    EXPECT_TRUE(service.Counts().clicks.empty());
}

TEST(CampaignFolderTest, AFaultyFolderIsRefusedNamingItsPlace) {
    struct Case {
        const char* name;
        std::string campaigns;
        std::string fault;
    };
    // Positions count from 0: when two campaigns share bannerId 1, the second one, campaigns[1],
    // is named.
    const std::vector<Case> cases = {
        {"not JSON", "{", "is not a JSON object"},
        {"no campaigns", "{}", "campaigns must be an array"},
        {"a picture it does not hold", R"({"campaigns": [{"campaignId": "x", "bannerId": 1, "picture": "x.png",
            "page": "https://x.example.org"}]})",
         "campaigns[0].picture \"x.png\" is not a picture of the pictures folder"},
        {"a hidden picture", R"({"campaigns": [{"campaignId": "x", "bannerId": 1, "picture": ".a.png",
            "page": "https://x.example.org"}]})",
         "campaigns[0].picture"},
        {"a page that is no web address", R"({"campaigns": [{"campaignId": "x", "bannerId": 1, "picture": "a.png",
            "page": "javascript:void"}]})",
         "campaigns[0].page must be an http or https address"},
        {"a banner used twice", R"({"campaigns": [
            {"campaignId": "x", "bannerId": 1, "picture": "a.png", "page": "https://x.example.org"},
            {"campaignId": "y", "bannerId": 1, "picture": "a.png", "page": "https://y.example.org"}]})",
         "campaigns[1].bannerId 1 is used twice"},
        {"a duration of nothing", R"({"campaigns": [{"campaignId": "x", "bannerId": 1, "picture": "a.png",
            "page": "https://x.example.org", "duration": 0}]})",
         "campaigns[0].duration must be a whole number from 1 to 86400"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::TempFolder temp;
        WriteFile(temp.path() / "pictures" / "a.png", "png");
        // The hidden picture really exists, so its case is refused for its name and not because
        // the file is absent.
        WriteFile(temp.path() / "pictures" / ".a.png", "png");
        WriteFile(temp.path() / "campaigns.json", c.campaigns);
        try {
            // Load has to throw here. If it returns, the next line records a failure; an exception
            // that is no runtime_error escapes the catch and fails the test as well.
            CampaignFolder::Load(temp.path());
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& fault) {
            EXPECT_NE(std::string(fault.what()).find(c.fault), std::string::npos) << fault.what();
        }
    }
}

// Reads the server's default folder instead of a temporary one, so the test depends on the sample
// data: taking out its last animated campaign or bubble.png makes it fail.
TEST(CampaignFolderTest, TheSampleFolderHoldsAnAnimatedCampaign) {
    CampaignFolder folder = CampaignFolder::Load(Tools::Crosspromo::ServerOptions::DefaultCampaignsFolder());
    ASSERT_FALSE(folder.campaigns.empty());
    EXPECT_TRUE(std::any_of(folder.campaigns.begin(), folder.campaigns.end(),
                            [](const auto& campaign) { return campaign.animated(); }));
    EXPECT_TRUE(folder.pictures.count("bubble.png"));
}

} // namespace PromotionServiceTests
