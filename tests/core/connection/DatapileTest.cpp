/*
 * Runs the batch queue end to end against a fake HTTP client: batches sit in the preference store
 * under numbered keys, and a send posts them together in one form field. DatapileScene installs
 * the client and supplies an object to run the send routine on. A reply arrives only when frames
 * pass, so the tests compare the store and the recorded requests before and after that step.
 * Datapiles made in one scene share its store, which several tests use to pick up batches that
 * another datapile wrote.
 */
#include "core/connection/Util.h"
#include "core/connection/datapile/Datapile.h"
#include "core/connection/datapile/DatapileUtil.h"
#include "core/managers/RoutineProvider.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/support/FakeHttpClient.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

// The datapile queue: the rows it writes, the ids its batches take, and an upload that deletes the
// batches only once the server answered it with success.
namespace {

using Common::Connection::Datapile;
using Common::Connection::DatapileUtil;
using Testing::FakeHttpClient;

constexpr const char* base = "http://game.test/";
constexpr const char* track = "http://game.test/event/track";

// Holds the runtime, the fake client and the routine host of one test. The runtime takes ownership
// of the client, so the raw pointer is read before the move and is valid only while the runtime
// keeps that client.
struct DatapileScene {
    DatapileScene() {
        auto client = std::make_unique<FakeHttpClient>();
        http = client.get();
        test.runtime().SetHttpClient(std::move(client));
        host = Engine::GameObject::Create("Host")->AddComponent<RoutineProvider>();
    }
    // Runs a send to its end.
    void Send(Datapile& datapile) {
        host->StartRoutine(datapile.send());
        // Starting the routine only puts the request in flight; these frames deliver the reply and
        // let the routine update the store.
        test.Frames(2);
    }
    // The batch texts of the upload `index`.
    std::vector<std::string> Uploaded(size_t index) const {
        const std::string body = http->requests().at(index).body;
        std::vector<std::string> batches;
        for (const auto& batch : nlohmann::json::parse(FormField(body, "data"))) {
            batches.push_back(batch.get<std::string>());
        }
        return batches;
    }
    // Returns the decoded text after the name and its equals sign. The field must open the body
    // and all that follows counts as its value, so this suits bodies with a single field.
    static std::string FormField(const std::string& body, const std::string& name) {
        EXPECT_EQ(body.rfind(name + "=", 0), 0u) << body;
        return Decode(body.substr(name.size() + 1));
    }
    // Undoes form encoding: a plus becomes a space, and a percent sign with two hex digits becomes
    // one byte, so %5B1%5D gives [1]. A percent sign with fewer than two characters after it is
    // copied unchanged.
    static std::string Decode(const std::string& text) {
        std::string out;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '+') {
                out += ' ';
            } else if (text[i] == '%' && i + 2 < text.size()) {
                out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                out += text[i];
            }
        }
        return out;
    }
    // Lists the batch keys present, in id order. Only ids 1 to 10 are looked up, so a test that
    // stores more needs a wider range.
    static std::vector<std::string> StoredKeys() {
        std::vector<std::string> keys;
        for (int id = 1; id <= 10; ++id) {
            if (Engine::PlayerPrefs::HasKey(DatapileUtil::key(id))) {
                keys.push_back(DatapileUtil::key(id));
            }
        }
        return keys;
    }

    Testing::TestRuntime test;
    FakeHttpClient* http = nullptr;
    RoutineProvider* host = nullptr;
};

TEST(DatapileTest, RowsNameTheirOperationAndAColumnReferringToAnEarlierRowCarriesItsIndex) {
    DatapileScene scene;
    Datapile datapile(base);
    auto transaction = datapile.transaction();
    // The first row of a transaction has index 0. Passing family as the value of os_family_id
    // below writes that column as "ref":0 instead of a "v" entry.
    const auto family = transaction->ensure("mobile_test", "os_family", {{"name", "Desk OS"}});
    EXPECT_EQ(family.getIdRef(), 0);
    const auto os = transaction->lookup("mobile_test", "os", {{"name", "Desk 8"}, {"os_family_id", family}});
    EXPECT_EQ(os.getIdRef(), 1);
    transaction->insert("mobile_test", "login_event", {{"player_id", 1337}, {"os_id", os}});
    transaction->commit();

    // One timestamp stands for all three rows, so the match needs Util::now() to return here what
    // it returned when the rows were made.
    const std::string ts = std::to_string(Common::Connection::Util::now());
    EXPECT_EQ(Engine::PlayerPrefs::GetString(DatapileUtil::key(1)),
              R"([{"ts":)" + ts + R"(,"sch":"mobile_test","tbl":"os_family","op":"ensure","col":[{"n":"name","v":"Desk OS"}]},)" +
                  R"({"ts":)" + ts + R"(,"sch":"mobile_test","tbl":"os","op":"lookup","col":[{"n":"name","v":"Desk 8"},{"n":"os_family_id","ref":0}]},)" +
                  R"({"ts":)" + ts + R"(,"sch":"mobile_test","tbl":"login_event","op":"insert","col":[{"n":"player_id","v":1337},{"n":"os_id","ref":1}]}])");
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(DatapileUtil::key(2)));
    // Committing saved the store at once.
    EXPECT_FALSE(scene.test.runtime().preferences().HasUnsavedChanges());
}

TEST(DatapileTest, ANewDatapileStartsPastTheUnbrokenRunOfStoredBatches) {
    struct Case {
        std::vector<int> stored;
        int nextId;
    };
    // The next id is the first free one from 1 up: with 1 and 3 stored the gap gives 2, and with 2
    // and 3 stored the run is empty and gives 1.
    for (const Case& c : std::vector<Case>{{{}, 1}, {{1, 2, 3}, 4}, {{1, 3}, 2}, {{2, 3}, 1}}) {
        DatapileScene scene;
        for (int id : c.stored) {
            Engine::PlayerPrefs::SetString(DatapileUtil::key(id), "[]");
        }
        EXPECT_EQ(Datapile(base).nextId(), c.nextId) << testing::PrintToString(c.stored);
    }
}

TEST(DatapileTest, ASuccessfulUploadPostsEveryBatchInOrderAndDeletesThemAndTheIdsStartAgain) {
    DatapileScene scene;
    // Each batch goes through its own Datapile, so the ids 1, 2 and 3 can only follow from what is
    // already stored.
    for (const char* batch : {"[1]", "[2]", "[3]"}) {
        Datapile(base).add(batch);
    }
    scene.http->SetReply(track, FakeHttpClient::Reply("OK"));
    Datapile datapile(base);
    EXPECT_EQ(datapile.nextId(), 4);
    scene.Send(datapile);
    ASSERT_EQ(scene.http->requests().size(), 1u);
    EXPECT_EQ(scene.http->requests()[0].url, track);
    EXPECT_EQ(scene.Uploaded(0), (std::vector<std::string>{"[1]", "[2]", "[3]"}));
    EXPECT_TRUE(DatapileScene::StoredKeys().empty());
    EXPECT_EQ(datapile.nextId(), 1);
    datapile.add("[4]");
    EXPECT_EQ(DatapileScene::StoredKeys(), std::vector<std::string>{"stats.datapile.1"});
}

TEST(DatapileTest, AFailedUploadKeepsEveryBatchForTheNextSend) {
    for (const auto& failure : {FakeHttpClient::TransportFailure(), FakeHttpClient::Reply("busy", 503),
                                FakeHttpClient::Reply("the daily allowance is used up", 429)}) {
        DatapileScene scene;
        Datapile datapile(base);
        datapile.add("[1]");
        datapile.add("[2]");
        scene.http->QueueReply(track, failure);
        Testing::LogCapture log;
        scene.Send(datapile);
        EXPECT_EQ(DatapileScene::StoredKeys(), (std::vector<std::string>{"stats.datapile.1", "stats.datapile.2"}));
        EXPECT_FALSE(log.Contains(Engine::LogLevel::Info, "Event Data Sent"));
        EXPECT_EQ(log.Texts(Engine::LogLevel::Warning).size(), 1u);
        // The next send carries them again, with what was added since.
        datapile.add("[3]");
        scene.http->QueueReply(track, FakeHttpClient::Reply("OK"));
        scene.Send(datapile);
        ASSERT_EQ(scene.http->requests().size(), 2u);
        EXPECT_EQ(scene.Uploaded(1), (std::vector<std::string>{"[1]", "[2]", "[3]"}));
        EXPECT_TRUE(DatapileScene::StoredKeys().empty());
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Event Data Sent"));
    }
}

TEST(DatapileTest, BatchesAddedWhileAnUploadIsInFlightStayAndASecondSendWaitsForIt) {
    DatapileScene scene;
    Datapile datapile(base);
    datapile.add("[1]");
    scene.http->SetReply(track, FakeHttpClient::Reply("OK"));
    // No frame runs here, so the upload carries [1] alone and stays pending while more batches
    // arrive.
    scene.host->StartRoutine(datapile.send());
    EXPECT_EQ(scene.http->pendingCount(), 1u);
    datapile.add("[2]");
    // A second datapile of the same store, made and sent meanwhile, does not post the batches again.
    Datapile second(base);
    second.add("[3]");
    scene.host->StartRoutine(second.send());
    EXPECT_EQ(scene.http->requests().size(), 1u);
    scene.test.Frames(2);
    EXPECT_EQ(scene.Uploaded(0), std::vector<std::string>{"[1]"});
    // What came after the upload moved down to the first ids, in order, and goes next.
    EXPECT_EQ(Engine::PlayerPrefs::GetString(DatapileUtil::key(1)), "[2]");
    EXPECT_EQ(Engine::PlayerPrefs::GetString(DatapileUtil::key(2)), "[3]");
    // Batch 1 was deleted and batches 2 and 3 became 1 and 2, so the next id is 3, even in this
    // datapile, which did not add [3] itself.
    EXPECT_EQ(datapile.nextId(), 3);
    scene.Send(datapile);
    EXPECT_EQ(scene.Uploaded(1), (std::vector<std::string>{"[2]", "[3]"}));
    EXPECT_TRUE(DatapileScene::StoredKeys().empty());
}

} // namespace
