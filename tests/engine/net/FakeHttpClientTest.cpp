/*
 * Sends web requests through a scripted HTTP client and checks what the sender, the waiting
 * routine and the fake itself see. A test sets the reply for an address, sends a request and runs
 * a frame, which delivers the pending reply. The fake also keeps each sent request for later
 * checks of its method, address, headers and body. Requests that are aborted or have a refused
 * scheme end without a frame.
 */
#include "tests/support/FakeHttpClient.h"

#include "engine/net/WWWForm.h"
#include "engine/net/WebRequest.h"
#include "engine/object/GameObject.h"
#include "engine/routines/Routine.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;
using Testing::FakeHttpClient;

namespace {

// A request enters finished only after its wait has ended, so the size of the list tells how far
// the routines have come.
class Caller : public Component {
public:
    std::vector<WebRequestPtr> finished;

    // The request is taken by value so that the coroutine's frame holds its own pointer to it
    // across the wait.
    Routine Fetch(WebRequestPtr request) {
        co_await request->SendWebRequest();
        finished.push_back(request);
    }
    // Two requests in a row, the second to the address the first one answered.
    Routine FetchTwoSteps(std::string url) {
        WebRequestPtr ask = WebRequest::Get(url);
        co_await ask->SendWebRequest();
        finished.push_back(ask);
        WebRequestPtr model = WebRequest::Get(ask->text());
        co_await model->SendWebRequest();
        finished.push_back(model);
    }
};

class FakeHttpClientTest : public ::testing::Test {
protected:
    // The reference is taken before the move because the local pointer is empty afterwards. The
    // object itself does not move, so the reference stays good while the runtime keeps this
    // client.
    FakeHttpClient& Install() {
        auto client = std::make_unique<FakeHttpClient>();
        FakeHttpClient& installed = *client;
        test.runtime().SetHttpClient(std::move(client));
        return installed;
    }

    Testing::TestRuntime test;
    // Members are initialized from top to bottom: Install needs the runtime above it, and the fake
    // is in place before the caller can send anything.
    FakeHttpClient& http = Install();
    Caller* caller = GameObject::Create("caller")->AddComponent<Caller>();
};

TEST_F(FakeHttpClientTest, ReplyReachesTheRoutineInTheNextFrame) {
    http.SetReply("https://server.test/a", FakeHttpClient::Reply("hello"));
    caller->StartRoutine(caller->Fetch(WebRequest::Get("https://server.test/a")));
    EXPECT_TRUE(caller->finished.empty());
    EXPECT_EQ(http.pendingCount(), 1u);

    test.Frame();
    ASSERT_EQ(caller->finished.size(), 1u);
    const WebRequest& request = *caller->finished[0];
    EXPECT_TRUE(request.isDone());
    EXPECT_EQ(request.result(), WebRequest::Result::Success);
    EXPECT_EQ(request.responseCode(), 200);
    EXPECT_EQ(request.text(), "hello");
    EXPECT_EQ(request.data().size(), 5u);
    EXPECT_EQ(request.error(), "");
    ASSERT_EQ(http.requests().size(), 1u);
    EXPECT_EQ(http.requests()[0].method, "GET");
}

TEST_F(FakeHttpClientTest, RequestSentFromACompletionIsAnsweredAFrameLater) {
    http.SetReply("https://server.test/ask", FakeHttpClient::Reply("https://cdn.test/model.json"));
    http.SetReply("https://cdn.test/model.json", FakeHttpClient::Reply("{}"));
    caller->StartRoutine(caller->FetchTwoSteps("https://server.test/ask"));
    // The first frame answers the ask and resumes the routine, which sends the second request.
    // That one waits for the next frame, so the list grows by one a frame: 1, then 2.
    test.Frame();
    EXPECT_EQ(caller->finished.size(), 1u);
    test.Frame();
    ASSERT_EQ(caller->finished.size(), 2u);
    EXPECT_EQ(caller->finished[1]->text(), "{}");
}

TEST_F(FakeHttpClientTest, RecordsFormPostsAndJsonHeadersInOrder) {
    WWWForm form;
    form.AddField("playerId", "p1");
    form.AddField("query", "a&b=c d");
    form.AddField("name", "Zoë");
    WebRequestPtr post = WebRequest::Post("https://server.test/form", form);
    WebRequestPtr json = WebRequest::PostJson("https://server.test/json", R"({"a":1})",
                                              {{"X-Api-Key", "k1"}, {"Accept", "text/plain"}});
    json->SetRequestHeader("x-api-key", "k2"); // replaces, whatever the case
    post->SendWebRequest();
    json->SendWebRequest();

    ASSERT_EQ(http.requests().size(), 2u);
    const HttpRequest& sentForm = http.requests()[0];
    EXPECT_EQ(sentForm.method, "POST");
    EXPECT_EQ(sentForm.url, "https://server.test/form");
    // Escaping works on UTF-8 bytes: a space becomes %20 and not a plus, and the two bytes of ë
    // become %C3%AB. The separators between fields stay as they are.
    EXPECT_EQ(sentForm.body, "playerId=p1&query=a%26b%3Dc%20d&name=Zo%C3%AB");
    EXPECT_EQ(sentForm.headers,
              (std::vector<HttpHeader>{{"Content-Type", "application/x-www-form-urlencoded"}}));
    const HttpRequest& sentJson = http.requests()[1];
    EXPECT_EQ(sentJson.body, R"({"a":1})");
    // Content-Type comes first although the caller did not pass it. The replaced key keeps its
    // place and its first spelling, X-Api-Key, and only its value turns from k1 to k2.
    EXPECT_EQ(sentJson.headers,
              (std::vector<HttpHeader>{
                  {"Content-Type", "application/json"}, {"X-Api-Key", "k2"}, {"Accept", "text/plain"}}));
}

// An error status gives a protocol error with the status line as its text, and 599, which has no
// standard phrase, gets the general Server Error. A transport failure has no status, so its code
// is 0.
TEST_F(FakeHttpClientTest, ErrorStatusesAndTransportFailures) {
    struct Case {
        HttpResponse reply;
        WebRequest::Result result;
        long code;
        std::string error;
    };
    const Case cases[] = {
        {FakeHttpClient::Reply("missing", 404), WebRequest::Result::ProtocolError, 404,
         "HTTP/1.1 404 Not Found"},
        {FakeHttpClient::Reply("oops", 500), WebRequest::Result::ProtocolError, 500,
         "HTTP/1.1 500 Internal Server Error"},
        {FakeHttpClient::Reply("odd", 599), WebRequest::Result::ProtocolError, 599,
         "HTTP/1.1 599 Server Error"},
        {FakeHttpClient::Reply("", 204), WebRequest::Result::Success, 204, ""},
        {FakeHttpClient::TransportFailure(), WebRequest::Result::ConnectionError, 0,
         "Cannot connect to destination host"},
    };
    for (const Case& c : cases) {
        http.SetReply("https://server.test/x", c.reply);
        WebRequestPtr request = WebRequest::Get("https://server.test/x");
        request->SendWebRequest();
        test.Frame();
        ASSERT_TRUE(request->isDone());
        EXPECT_EQ(request->result(), c.result) << c.error;
        EXPECT_EQ(request->responseCode(), c.code);
        EXPECT_EQ(request->error(), c.error);
        EXPECT_EQ(request->text(), c.reply.body); // an error status keeps its body
    }
}

// The queued 500 is used up by the first request, and the standing 200 answers the second and
// third. Setting it after queuing does not clear the queue.
TEST_F(FakeHttpClientTest, QueuedRepliesGoFirstThenTheStandingOne) {
    http.QueueReply("https://server.test/t", FakeHttpClient::Reply("", 500));
    http.SetReply("https://server.test/t", FakeHttpClient::Reply("ok"));
    std::vector<long> codes;
    for (int i = 0; i < 3; ++i) {
        WebRequestPtr request = WebRequest::Get("https://server.test/t");
        request->SendWebRequest();
        test.Frame();
        codes.push_back(request->responseCode());
    }
    EXPECT_EQ(codes, (std::vector<long>{500, 200, 200}));
}

// The scheme is checked inside SendWebRequest, so no frame is needed before the result is there.
// An address without a scheme and an empty one are refused like ftp and file.
TEST_F(FakeHttpClientTest, OtherSchemesFailAtOnceWithoutBeingSent) {
    for (const char* url : {"ftp://server.test/file", "file:///etc/passwd", "server.test/a", ""}) {
        WebRequestPtr request = WebRequest::Get(url);
        request->SendWebRequest();
        EXPECT_TRUE(request->isDone()) << url;
        EXPECT_EQ(request->result(), WebRequest::Result::ConnectionError);
        EXPECT_EQ(request->error(), "Unsupported protocol: only http and https addresses are accepted");
    }
    EXPECT_TRUE(http.requests().empty());
    // The scheme is compared without regard to case, so this request gets through and is the only
    // one recorded.
    WebRequestPtr upper = WebRequest::Get("HTTPS://server.test/a");
    upper->SendWebRequest();
    EXPECT_EQ(http.requests().size(), 1u);
}

TEST_F(FakeHttpClientTest, AbortAndDroppingCancelTheRequest) {
    WebRequestPtr aborted = WebRequest::Get("https://server.test/a");
    AsyncOperationPtr operation = aborted->SendWebRequest();
    aborted->Abort();
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(aborted->result(), WebRequest::Result::ConnectionError);
    EXPECT_EQ(aborted->error(), "Request aborted");
    EXPECT_EQ(http.pendingCount(), 0u);

    // The routine's host goes away: its request is dropped with it and never answered.
    caller->StartRoutine(caller->Fetch(WebRequest::Get("https://server.test/b")));
    EXPECT_EQ(http.pendingCount(), 1u);
    Destroy(caller->gameObject());
    // The destruction is given a frame to take effect before the pending count is read.
    test.Frame();
    EXPECT_EQ(http.pendingCount(), 0u);
    test.Frame();
}

TEST_F(FakeHttpClientTest, HeaderRulesAreEnforced) {
    WebRequestPtr request = WebRequest::Get("https://server.test/a");
    // A line break in a value would begin another header on the wire, so the value is refused
    // whole. A name may be neither empty nor contain a space.
    EXPECT_THROW(request->SetRequestHeader("X-Evil", "a\r\nHost: other"), std::invalid_argument);
    EXPECT_THROW(request->SetRequestHeader("Bad Name", "v"), std::invalid_argument);
    EXPECT_THROW(request->SetRequestHeader("", "v"), std::invalid_argument);
    request->SendWebRequest();
    EXPECT_THROW(request->SetRequestHeader("X-Late", "v"), std::logic_error);
}

} // namespace
