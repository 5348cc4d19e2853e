/*
 * Checks what the feedback manager posts and logs, with a fake HTTP client that records requests.
 * The fixture installs the client and then loads the connection and feedback managers; each test
 * sends one message and inspects the recorded requests or the log lines.
 */
#include "services/feedback/FeedbackManager.h"

#include "core/connection/ConnectionInfoManager.h"
#include "core/connection/FormFactory.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/support/FakeHttpClient.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

using namespace Common::Managers;

namespace {

class FeedbackManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto client = std::make_unique<Testing::FakeHttpClient>();
        // The runtime takes ownership of the client just below, so this plain pointer is kept for
        // reading the requests.
        http = client.get();
        // Installed before the managers load, so that they find the fake client from their start.
        test.runtime().SetHttpClient(std::move(client));
        CoreTesting::LoadManagers([&](Engine::GameObject* root) {
            connection = CoreTesting::AddManager<ConnectionInfoManager>(root);
            connection->gameName = "crystals";
            feedback = CoreTesting::AddManager<FeedbackManager>(root);
        });
    }

    Testing::TestRuntime test;
    Testing::FakeHttpClient* http = nullptr;
    ConnectionInfoManager* connection = nullptr;
    FeedbackManager* feedback = nullptr;
};

TEST_F(FeedbackManagerTest, AMessageIsPostedOnceWithTheCommonFormMailAndText) {
    feedback->SendFeedbackWithMail("", "The game & I");
    ASSERT_EQ(http->requests().size(), 1u);
    const Engine::HttpRequest& request = http->requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.url, connection->homeURL() + "feedback/sendFeedbackWithMail");
    Engine::WWWForm expected = FormFactory::CreateBasicWWWForm();
    expected.AddField("mail", " "); // an empty reply address is sent as one blank
    expected.AddField("mail_content", "The game & I");
    // The whole body is compared, so the common fields must come first, then the mail and then the
    // text.
    EXPECT_EQ(request.body, expected.EncodedBody());

    test.Frames(3); // the reply is not read and nothing is sent again
    EXPECT_EQ(http->requests().size(), 1u);
}

TEST_F(FeedbackManagerTest, TheLogSaysThatAMessageWentButNotWhoWroteWhat) {
    Testing::LogCapture log;
    feedback->SendFeedbackWithMail("player@example.com", "My card number is 4111");
    // Without a request the log checks below would prove little, since nothing would have been
    // written about the message.
    ASSERT_EQ(http->requests().size(), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "sending feedback with mail"));
    // The address and the digits are searched for separately, so a line that holds just one of
    // them fails as well.
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.text.find("player@example.com"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("4111"), std::string::npos) << line.text;
    }
}

TEST_F(FeedbackManagerTest, AnEmptyMessageSendsNothing) {
    feedback->SendFeedbackWithMail("player@example.com", "");
    // A send put off to a later frame would show up here.
    test.Frames(2);
    EXPECT_TRUE(http->requests().empty());
}

} // namespace
