/*
 * Follows statistics from typed report calls and bus events to the form bodies that are posted.
 * The fixture installs a scripted HTTP client and then loads connection info and the statistics
 * manager. The two record tests read the queue with DequeueToJSON and run no frames, so no timed
 * batch can take the records first. The timing test runs the clock instead and decodes the posted
 * bodies with FormOf and Field. The last test looks up a reporter by its type.
 */
#include "services/stats/StatsManager.h"

#include "core/connection/ConnectionInfoManager.h"
#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/EconomyEvents.h"
#include "core/events/payloads/MatchEvents.h"
#include "engine/net/UrlEscape.h"
#include "engine/time/Time.h"
#include "services/stats/FPSStatReporter.h"
#include "services/stats/IStatsPayloadNames.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/support/FakeHttpClient.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using Common::Managers::FPSStatReporter;
using Common::Managers::StatsManager;
using Bus = UEM::UniversalEventsMagistral;
using Pairs = std::vector<std::pair<std::string, std::string>>;

namespace {

// The decoded fields of a form body, in order.
Pairs FormOf(const std::string& body) {
    // The body is split before anything is unescaped, so an escaped '&' or '=' inside a value does
    // not cut it. For example, "a=1&b" gives {"a", "1"} and {"b", ""}.
    Pairs fields;
    size_t start = 0;
    while (start < body.size()) {
        size_t end = body.find('&', start);
        if (end == std::string::npos) {
            end = body.size();
        }
        const std::string pair = body.substr(start, end - start);
        const size_t equals = pair.find('=');
        // Without '=' the find result is npos, and substr(0, npos) takes the whole part as the
        // name.
        fields.emplace_back(Engine::UnEscapeURL(pair.substr(0, equals)),
                            equals == std::string::npos ? "" : Engine::UnEscapeURL(pair.substr(equals + 1)));
        // After the last field this is one past the body's size, which ends the loop.
        start = end + 1;
    }
    return fields;
}

std::string Field(const Pairs& fields, const std::string& name) {
    for (const auto& [key, value] : fields) {
        if (key == name) {
            return value;
        }
    }
    return "<none>";
}

// Names as the game's content writes them: dotted identifiers, but the first arena asked for has
// no dot.
class DottedNames : public Common::Managers::IStatsPayloadNames {
public:
    std::string ArenaId(const Gameplay::Game::GameConfig*) override {
        // The counter is raised after the comparison, so the first call gives "Meadow" and later
        // calls the dotted name. One test thus covers both a name to be shortened and one to be
        // left whole.
        return arenasAsked++ == 0 ? "Meadow" : "arena.name.Desert";
    }
    // The two overloads give different names, so a record shows which of them was asked: "sword"
    // for the reference, "axe" for the item definition.
    std::string WeaponId(const ReferenceValue*) override { return "weapon.name.sword"; }
    std::string WeaponId(const WeaponItemDefinition*) override { return "weapon.name.axe"; }
    int32_t WeaponLevel(const WeaponItemDefinition*) override { return 3; }
    int arenasAsked = 0;
};

class StatsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto client = std::make_unique<Testing::FakeHttpClient>();
        http = client.get();
        // The client has to be in place before the managers load, because the statistics manager
        // sends its registration request while loading.
        test.runtime().SetHttpClient(std::move(client));
        CoreTesting::LoadManagers([&](Engine::GameObject* root) {
            CoreTesting::AddManager<Common::Managers::ConnectionInfoManager>(root)->gameName = "crystals";
            stats = CoreTesting::AddManager<StatsManager>(root);
        });
    }

    std::vector<Engine::HttpRequest> Batches() const {
        std::vector<Engine::HttpRequest> batches;
        for (const Engine::HttpRequest& request : http->requests()) {
            // The manager also posts registration and login requests to the same client; matching
            // the end of the URL leaves them out.
            if (request.url.ends_with("stats/trackMultipleStats")) {
                batches.push_back(request);
            }
        }
        return batches;
    }

    Testing::TestRuntime test;
    Testing::FakeHttpClient* http = nullptr;
    StatsManager* stats = nullptr;
};

TEST_F(StatsManagerTest, TypedReportsBecomeRecordsInReportOrderEachWithItsOwnFieldsBeforeItsKind) {
    stats->AdShown();
    stats->AdShownWithReason(StatsManager::AdReason::KOVEL_LOSE);
    stats->WaterfallStepTried("ironsource", 2, "interstitial");
    stats->ItemBoughtWithCurrency("sword", 1, "soft", 250, -100);
    stats->CurrencyReceived("hard", 12, 2, "chest");
    stats->NotificationOpened("retention.7d");
    stats->NotificationOpenedUnique("retention.7d");
    stats->ErrorsOccurred(4);
    // The whole text is compared, so the order of the fields and the tabs and line breaks inside a
    // record matter as well as the values.
    EXPECT_EQ(
        stats->DequeueToJSON(),
        "{ \"body\" : [{\n\t\"serversideId\" : \"shownAd\"\n},\n"
        "{\n\t\"adReason\" : \"kovel_lose\",\n\t\"serversideId\" : \"shownAdWithReason\"\n},\n"
        "{\n\t\"stepid\" : \"ironsource\",\n\t\"stepnumber\" : 2,\n\t\"steptype\" : \"interstitial\",\n"
        "\t\"serversideId\" : \"waterfallStepTried\"\n},\n"
        "{\n\t\"itemid\" : \"sword\",\n\t\"count\" : 1,\n\t\"currencyName\" : \"soft\",\n"
        "\t\"currencyAmount\" : 250,\n\t\"currencyDelta\" : -100,\n\t\"serversideId\" : "
        "\"itemBoughtWithCurrency\"\n},\n"
        "{\n\t\"currencyName\" : \"hard\",\n\t\"currencyAmount\" : 12,\n\t\"currencyDelta\" : 2,\n"
        "\t\"source\" : \"chest\",\n\t\"serversideId\" : \"currencyReceived\"\n},\n"
        "{\n\t\"notificationtype\" : \"retention.7d\",\n\t\"serversideId\" : \"notificationOpened\"\n},\n"
        "{\n\t\"notificationtype\" : \"retention.7d\",\n\t\"serversideId\" : "
        "\"notificationOpenedUnique\"\n},\n"
        "{\n\t\"count\" : 4,\n\t\"serversideId\" : \"errorsOccured\"\n}] }");
    // DequeueToJSON takes the records out of the queue, so a second call gives an empty list that
    // is still valid JSON.
    EXPECT_TRUE(stats->queued().empty());
    EXPECT_EQ(stats->DequeueToJSON(), "{ \"body\" : [] }");
}

TEST_F(StatsManagerTest, StatisticsPayloadsBecomeRecordsNamingTheArenaAndWeaponAfterTheirLastDot) {
    // The names have to be installed before the events are raised, since the expected records
    // already hold "Meadow", "Desert", "sword" and "axe".
    Common::Managers::IStatsPayloadNames::Install(std::make_shared<DottedNames>());
    Bus& bus = Bus::Instance();
    // The event type is read from the shared pointer's element type, so each payload is raised
    // under its own class without naming it twice.
    auto raise = [&bus](auto payload) {
        using Payload = typename decltype(payload)::element_type;
        bus.RaiseEvent<Payload>(std::move(payload), nullptr, Bus::EventLifeTime::OneTime);
    };
    // CupsDelta, SilverDelta and GoldDelta are left out here, and the record still has to carry
    // them as 0.
    raise(std::make_shared<Events::StartGameEvent>(Events::StartGameFields{.GameID = -42, .Cups = 150},
                                                   Events::CurrencyFigures{.Silver = 10, .Gold = 3}));
    raise(std::make_shared<Events::EndGameStatEvent>(
        Events::EndGameStatFields{
            .GameID = 7, .Cups = 170, .CupsDelta = -20, .Score = 123.5f, .AdsShown = 1, .Result = -1},
        Events::CurrencyFigures{.Silver = 60, .SilverDelta = 50, .Gold = 3}));
    raise(std::make_shared<Events::WeaponUpgradeEvent>(Events::WeaponUpgradeFields{},
                                                       Events::CurrencyFigures{.Silver = 400, .SilverDelta = -300, .Gold = 3}));
    raise(std::make_shared<Events::ChestReceivedStatEvent>(
        Events::ChestReceivedStatFields{.GameID = 7, .ChestID = "chest.wooden", .Reroll = true},
        Events::CurrencyFigures{.Silver = 1, .SilverDelta = 2, .Gold = 3, .GoldDelta = 4}));

    // The ordered JSON type keeps the fields as they were written. The plain type would sort them
    // by name, and the comparisons below could not check their order.
    const nlohmann::ordered_json body = nlohmann::ordered_json::parse(stats->DequeueToJSON())["body"];
    ASSERT_EQ(body.size(), 4u);
    EXPECT_EQ(body[0].dump(),
              R"({"arenaName":"Meadow","weaponName":"sword","gameId":-42,"cups":150,"cupsDelta":0,)"
              R"("silver":10,"silverDelta":0,"gold":3,"goldDelta":0,"serversideId":"startGame"})");
    // This is the second request for an arena, so "arena.name.Desert" comes back and is cut after
    // its last dot to "Desert".
    EXPECT_EQ(body[1].dump(),
              R"({"arenaName":"Desert","weaponName":"sword","gameId":7,"cups":170,"cupsDelta":-20,)"
              R"("botGame":false,"score":123.5,"adsShown":1,"result":-1,"silver":60,"silverDelta":50,)"
              R"("gold":3,"goldDelta":0,"serversideId":"endGame"})");
    EXPECT_EQ(body[2].dump(), R"({"weaponName":"axe","level":3,"silver":400,"silverDelta":-300,"gold":3,)"
                              R"("goldDelta":0,"serversideId":"weaponUpgraded"})");
    // The chest's identifier keeps its dot: "chest.wooden" is passed on whole, unlike the arena
    // and weapon names.
    EXPECT_EQ(body[3].dump(),
              R"({"gameId":7,"chestId":"chest.wooden","reroll":true,"silver":1,"silverDelta":2,)"
              R"("gold":3,"goldDelta":4,"serversideId":"chestReceived"})");
}

TEST_F(StatsManagerTest, EveryTenSecondsOfRealTimeOneBatchGoesWithEverythingSinceTheLastEndingWithThePing) {
    test.Run(9.9);
    EXPECT_TRUE(Batches().empty()) << "the first batch leaves after 10 s";
    test.Run(0.2);
    ASSERT_EQ(Batches().size(), 1u);
    // Reported at 10.1 s, just after the first batch, so it has to wait for the second.
    stats->AdShown();
    // This reaches 19.1 s, still short of the second batch; the next 1.2 s lead to 20.3 s and past
    // it.
    test.Run(9.0);
    ASSERT_EQ(Batches().size(), 1u);
    test.Run(1.2);
    ASSERT_EQ(Batches().size(), 2u);
    // A paused game still reports: the clock is real time.
    Engine::Time::SetTimeScale(0);
    // With the time scale at 0 the game clock stands still, yet real time reaches 30.5 s and the
    // third batch is due.
    test.Run(10.2);
    ASSERT_EQ(Batches().size(), 3u);

    std::vector<std::vector<std::string>> kinds;
    for (const Engine::HttpRequest& batch : Batches()) {
        const Pairs form = FormOf(batch.body);
        std::vector<std::string> names;
        for (const auto& [name, value] : form) {
            names.push_back(name);
        }
        // These are the fields of the common form in their order, with the batch itself added last
        // as "stats".
        EXPECT_EQ(names, (std::vector<std::string>{"playerId", "platform", "gamename", "package_id",
                                                   "device_model", "graphic_model", "stats"}));
        EXPECT_EQ(Field(form, "gamename"), "crystals");
        EXPECT_EQ(Field(form, "device_model"), "PC");
        std::vector<std::string> records;
        // The "stats" field is JSON text inside the form, so it is parsed a second time, after the
        // form is decoded. Its "body" list holds the records in sending order.
        const nlohmann::json batchBody = nlohmann::json::parse(Field(form, "stats"));
        for (const auto& record : batchBody["body"]) {
            records.push_back(record["serversideId"]);
        }
        kinds.push_back(records);
    }
    // The frame-rate reporter's window ends with each batch.
    EXPECT_EQ(kinds, (std::vector<std::vector<std::string>>{
                         {"fpsAvg", "ping"}, {"shownAd", "fpsAvg", "ping"}, {"fpsAvg", "ping"}}));
}

TEST_F(StatsManagerTest, TheFrameRateReporterIsRegisteredAtInitialisation) {
    FPSStatReporter* reporter = nullptr;
    ASSERT_TRUE(stats->TryToGetReporter(reporter));
    ASSERT_NE(reporter, nullptr);
    EXPECT_EQ(stats->GetReporter<FPSStatReporter>(), reporter);

    // This manager is added outside the managers container, so it is not initialised and has no
    // reporter registered.
    StatsManager* uninitialised = Engine::GameObject::Create("Stats")->AddComponent<StatsManager>();
    EXPECT_FALSE(uninitialised->TryToGetReporter(reporter));
    // The pointer still held the reporter found above, so this shows that a failed lookup clears
    // it.
    EXPECT_EQ(reporter, nullptr);
}

} // namespace
