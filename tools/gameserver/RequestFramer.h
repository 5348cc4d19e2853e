#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tools::GameServer {

struct FramingLimits {
    size_t lineBytes = 8192;      // the request line and each header line
    size_t headerLines = 64;
    size_t headerBytes = 16 * 1024; // the header lines together
    size_t bodyBytes = 512 * 1024;
    size_t chunkedBodyBytes = 1024 * 1024; // a chunked body with its framing
};

// Where one request ends in the bytes a connection received, read before any of it is handed to
// the HTTP library, so that a request is answered only once it has arrived whole and the next one
// on the connection starts where this one ends. The head is checked as it arrives: lines end in
// CRLF, the request line and header lines are bounded in length, the header lines in count and
// size; the body's length comes from one Content-Length (repeated only with the same value) or a
// chunked Transfer-Encoding, never both; a POST has one of them; several ranges are not served.
class RequestFramer {
public:
    enum class Outcome { Incomplete, Complete, Refused };
    struct Result {
        Outcome outcome = Outcome::Incomplete;
        size_t length = 0;   // Complete: the request's bytes, head and body
        int status = 0;      // Refused: the status to answer
        std::string reason;  // Refused: a short text for the answer and the log
    };

    explicit RequestFramer(FramingLimits limits = {});

    // Looks at the bytes received so far, given again with more on each call (the first byte of
    // `received` is the request's), from where the last call stopped.
    Result Feed(std::string_view received);
    // The head has arrived and asks for "100 Continue" before its body.
    bool expectsContinue() const { return expectsContinue_; }
    bool headComplete() const { return phase_ > Phase::Headers; }
    // Starts over for the next request.
    void Reset();

private:
    enum class Phase { RequestLine, Headers, Body, ChunkSize, ChunkData, ChunkEnd, LastChunkEnd, Done };

    // The next line from pos_, CRLF included, or none when it has not arrived yet.
    std::optional<std::string_view> NextLine(std::string_view received, size_t maxBytes, Result& refusal);
    bool Header(std::string_view line, Result& refusal);
    bool EndOfHead(Result& refusal);

    FramingLimits limits_;
    Phase phase_ = Phase::RequestLine;
    size_t pos_ = 0;
    size_t headEnd_ = 0;
    std::string method_;
    size_t headerLines_ = 0;
    size_t headerBytes_ = 0;
    std::optional<uint64_t> contentLength_;
    bool chunked_ = false;
    bool transferEncoding_ = false;
    bool expectsContinue_ = false;
    uint64_t bodyEnd_ = 0;
    uint64_t chunkLeft_ = 0;
    uint64_t chunkedTotal_ = 0;
};

} // namespace Tools::GameServer
