/*
 * Feeds raw HTTP requests to a RequestFramer and checks its verdict: complete with a length,
 * incomplete, or refused with a status. The framer is given the buffer from the request's first
 * byte at each call, so callers pass a growing text and not just the new bytes. A table of
 * requests goes through it whole and byte by byte, and a further test follows one request through
 * its stages up to the reset.
 */
#include "tools/gameserver/RequestFramer.h"

#include <gtest/gtest.h>

#include <string>

// Where a request ends, seen by the server before the HTTP library reads any of it: the same
// answer whether the bytes come at once or one at a time.
namespace {

using Tools::GameServer::FramingLimits;
using Tools::GameServer::RequestFramer;
using Outcome = RequestFramer::Outcome;

RequestFramer::Result Whole(const std::string& bytes, FramingLimits limits = {}) {
    RequestFramer framer(limits);
    return framer.Feed(bytes);
}

// Passes ever longer beginnings of the text and stops at the first answer other than Incomplete,
// as a server reading slowly would. Empty input never reaches the framer and gives a default
// result.
RequestFramer::Result ByteByByte(const std::string& bytes, FramingLimits limits = {}) {
    RequestFramer framer(limits);
    RequestFramer::Result result;
    for (size_t n = 1; n <= bytes.size() && result.outcome == Outcome::Incomplete; ++n) {
        result = framer.Feed(std::string_view(bytes).substr(0, n));
    }
    return result;
}

TEST(RequestFramerTest, EachRequestEndsWhereItsHeadAndBodySayAndMalformedOnesAreRefused) {
    // Complete must report the length of the first request alone; a framer that took everything it
    // was given would be caught by these extra bytes.
    const std::string next = "GET /next HTTP/1.1\r\n\r\n"; // a pipelined request after each one
    struct Case {
        const char* name;
        std::string request;
        Outcome outcome;
        int status = 0; // Refused
    };
    // A GET without a length ends at its blank line, while a POST without one is refused. Chunk
    // sizes are hexadecimal: A stands for ten bytes, and 3E9 is 1001, one more than the body limit
    // set below.
    const Case cases[] = {
        {"no body", "GET /Time/GetTime HTTP/1.1\r\nHost: x\r\n\r\n", Outcome::Complete},
        {"a body of its length", "POST /a HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello", Outcome::Complete},
        {"a GET's body is its own", "GET /a HTTP/1.1\r\ncontent-length: 3\r\n\r\nabc", Outcome::Complete},
        {"chunks", "POST /a HTTP/1.1\r\nTransfer-Encoding: Chunked\r\n\r\n5;x=1\r\nhello\r\nA\r\n0123456789\r\n0\r\n\r\n",
         Outcome::Complete},
        {"the same length twice", "POST /a HTTP/1.1\r\nContent-Length: 2\r\nContent-Length: 2\r\n\r\nhi", Outcome::Complete},
        {"differing lengths", "POST /a HTTP/1.1\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\nhi", Outcome::Refused, 400},
        {"a length list", "POST /a HTTP/1.1\r\nContent-Length: 2, 2\r\n\r\nhi", Outcome::Refused, 400},
        {"a signed length", "POST /a HTTP/1.1\r\nContent-Length: +2\r\n\r\nhi", Outcome::Refused, 400},
        {"a length and chunks", "POST /a HTTP/1.1\r\nContent-Length: 2\r\nTransfer-Encoding: chunked\r\n\r\n",
         Outcome::Refused, 400},
        {"chunks twice", "POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n\r\n",
         Outcome::Refused, 400},
        {"a POST of no length", "POST /a HTTP/1.1\r\n\r\n", Outcome::Refused, 400},
        {"a body over the limit", "POST /a HTTP/1.1\r\nContent-Length: 1001\r\n\r\n", Outcome::Refused, 400},
        {"chunks over the limit", "POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3E9\r\n", Outcome::Refused, 400},
        {"a chunk size that is no number", "POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0x5\r\nhello\r\n",
         Outcome::Refused, 400},
        {"a chunk without its line end", "POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nhiX\r\n0\r\n\r\n",
         Outcome::Refused, 400},
        {"trailers", "POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\nX-T: 1\r\n\r\n", Outcome::Refused, 400},
        {"a bare line feed", "GET /a HTTP/1.1\nHost: x\n\n", Outcome::Refused, 400},
        {"a folded header", "GET /a HTTP/1.1\r\nX: a\r\n b\r\n\r\n", Outcome::Refused, 400},
        {"a blank before the colon", "GET /a HTTP/1.1\r\nContent-Length : 5\r\n\r\n", Outcome::Refused, 400},
        {"a line without a colon", "GET /a HTTP/1.1\r\nnonsense\r\n\r\n", Outcome::Refused, 400},
        {"a long request line", "GET /" + std::string(300, 'a') + " HTTP/1.1\r\n\r\n", Outcome::Refused, 400},
        {"a long header line", "GET / HTTP/1.1\r\nX: " + std::string(300, 'a') + "\r\n\r\n", Outcome::Refused, 400},
        {"too many header lines", "GET / HTTP/1.1\r\n" + [] {
             std::string lines;
             // Nine short lines: one more than the limit of 8, yet far below the limit in bytes,
             // so the count alone causes the refusal.
             for (int i = 0; i < 9; ++i) {
                 lines += "X-" + std::to_string(i) + ": 1\r\n";
             }
             return lines;
         }() + "\r\n",
         Outcome::Refused, 431},
        {"too many header bytes", "GET / HTTP/1.1\r\nA: " + std::string(200, 'a') + "\r\nB: " + std::string(200, 'b') +
                                      "\r\nC: " + std::string(200, 'c') + "\r\n\r\n",
         Outcome::Refused, 431},
        {"several ranges", "GET / HTTP/1.1\r\nRange: bytes=0-1,3-4\r\n\r\n", Outcome::Refused, 416},
        {"one range", "GET / HTTP/1.1\r\nRange: bytes=0-1\r\n\r\n", Outcome::Complete},
    };
    // Small limits keep the requests short. A line of 300 characters passes 256, and three header
    // lines of about 200 stay below that one by one but together pass 512.
    FramingLimits limits;
    limits.lineBytes = 256;
    limits.headerLines = 8;
    limits.headerBytes = 512;
    limits.bodyBytes = 1000;
    limits.chunkedBodyBytes = 2000;
    for (const Case& c : cases) {
        for (const auto& result : {Whole(c.request + next, limits), ByteByByte(c.request + next, limits)}) {
            EXPECT_EQ(result.outcome, c.outcome) << c.name << ": " << result.reason;
            // The length is compared for complete requests and the status for refused ones, since
            // a table entry sets a status just for refusals.
            if (c.outcome == Outcome::Complete) {
                EXPECT_EQ(result.length, c.request.size()) << c.name;
            } else {
                EXPECT_EQ(result.status, c.status) << c.name << ": " << result.reason;
            }
        }
    }
}

TEST(RequestFramerTest, ARequestCutShortWaitsForTheRestAndAsksForItsBodyWhenTheHeadSaysSo) {
    const std::string head = "POST /a HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 4\r\n\r\n";
    RequestFramer framer;
    // Twenty bytes end inside the header lines, so neither the end of the head nor the Expect
    // header can be known yet.
    EXPECT_EQ(framer.Feed(head.substr(0, 20)).outcome, Outcome::Incomplete);
    EXPECT_FALSE(framer.headComplete());
    // The head is whole now but its four body bytes are missing. The request stays incomplete,
    // while headComplete and expectsContinue can already be asked, in time to tell the client to
    // send the body.
    EXPECT_EQ(framer.Feed(head).outcome, Outcome::Incomplete);
    EXPECT_TRUE(framer.headComplete());
    EXPECT_TRUE(framer.expectsContinue());
    EXPECT_EQ(framer.Feed(head + "ab").outcome, Outcome::Incomplete);
    auto done = framer.Feed(head + "abcd");
    EXPECT_EQ(done.outcome, Outcome::Complete);
    // The length covers head and body together, counted from the first byte of the buffer.
    EXPECT_EQ(done.length, head.size() + 4);
    // Reset forgets what the last head said; otherwise the next request would seem to expect a
    // continue as well.
    framer.Reset();
    EXPECT_FALSE(framer.expectsContinue());
}

} // namespace
