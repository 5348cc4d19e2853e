/*
 * Finds where a request ends with a state machine that resumes on a growing buffer. Feed loops
 * over phase_, taking lines from NextLine; Header keeps what decides the framing, and EndOfHead
 * picks a body of known length, chunks or no body. Offsets such as pos_, headEnd_ and bodyEnd_
 * count from the request's first byte, so each call must pass the same bytes again with the new
 * ones behind them. Reset comes before the next request.
 */
#include "tools/gameserver/RequestFramer.h"

#include <algorithm>
#include <cctype>

namespace Tools::GameServer {
namespace {

bool SameName(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters from `b` as `a`
    // has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool Blank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && Blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && Blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

RequestFramer::Result Refusal(int status, std::string reason) {
    return {RequestFramer::Outcome::Refused, 0, status, std::move(reason)};
}

// Whole decimal digits, as Content-Length must be: no sign, no list, at most 18 digits.
std::optional<uint64_t> Decimal(std::string_view text) {
    // Eighteen digits stay below 10^18, so the sum below cannot overflow 64 bits.
    if (text.empty() || text.size() > 18 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    uint64_t value = 0;
    for (char c : text) {
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    return value;
}

// A chunk's size line: hexadecimal digits (at most 15), then an extension after ";" or nothing.
std::optional<uint64_t> ChunkSize(std::string_view line) {
    uint64_t value = 0;
    size_t digits = 0;
    for (; digits < line.size() && std::isxdigit(static_cast<unsigned char>(line[digits])); ++digits) {
        // Reached on a sixteenth digit, leading zeros included. Fifteen digits are 60 bits, so
        // neither this value nor the running total in Feed can overflow. "1a;x" gives 1 * 16 + 10
        // = 26 and stops at the semicolon.
        if (digits == 15) {
            return std::nullopt;
        }
        char c = static_cast<char>(std::tolower(static_cast<unsigned char>(line[digits])));
        value = value * 16 + static_cast<uint64_t>(c <= '9' ? c - '0' : c - 'a' + 10);
    }
    if (digits == 0 || (digits < line.size() && line[digits] != ';')) {
        return std::nullopt;
    }
    return value;
}

} // namespace

RequestFramer::RequestFramer(FramingLimits limits) : limits_(limits) {}

void RequestFramer::Reset() {
    *this = RequestFramer(limits_);
}

// An empty result has two meanings, told apart by `refusal`: untouched, it still says Incomplete
// and more bytes are needed; otherwise it holds the reason to refuse. Callers can therefore return
// it as it is. pos_ moves only when a line is accepted.
std::optional<std::string_view> RequestFramer::NextLine(std::string_view received, size_t maxBytes,
                                                        Result& refusal) {
    const size_t end = received.find('\n', pos_);
    if (end == std::string_view::npos) {
        // A line without its end is refused as soon as its bytes exceed the limit, so an endless
        // line is not waited for. The limit counts the CRLF too.
        if (received.size() - pos_ > maxBytes) {
            refusal = Refusal(400, phase_ == Phase::RequestLine ? "request line too long" : "header line too long");
        }
        return std::nullopt;
    }
    std::string_view line = received.substr(pos_, end + 1 - pos_);
    if (line.size() > maxBytes) {
        refusal = Refusal(400, phase_ == Phase::RequestLine ? "request line too long" : "header line too long");
        return std::nullopt;
    }
    // The size test keeps the index valid for a line that is a lone "\n".
    if (line.size() < 2 || line[line.size() - 2] != '\r') {
        refusal = Refusal(400, "a line of the request does not end in CRLF");
        return std::nullopt;
    }
    pos_ = end + 1;
    return line;
}

bool RequestFramer::Header(std::string_view line, Result& refusal) {
    if (++headerLines_ > limits_.headerLines) {
        refusal = Refusal(431, "too many header lines");
        return false;
    }
    // Sizes include each line's CRLF. The blank line ending the head is not counted, as Feed
    // passes it to EndOfHead.
    headerBytes_ += line.size();
    if (headerBytes_ > limits_.headerBytes) {
        refusal = Refusal(431, "headers too large");
        return false;
    }
    line.remove_suffix(2);
    const size_t colon = line.find(':');
    const std::string_view name = colon == std::string_view::npos ? std::string_view() : line.substr(0, colon);
    // An empty name also covers a line without a colon. Refusing blanks in names rules out "Name :
    // value" as well as continuation lines, which begin with a blank.
    if (name.empty() || std::any_of(name.begin(), name.end(), [](char c) { return Blank(c); })) {
        refusal = Refusal(400, "malformed header");
        return false;
    }
    const std::string_view value = Trimmed(line.substr(colon + 1));
    if (SameName(name, "Content-Length")) {
        auto length = Decimal(value);
        if (!length) {
            refusal = Refusal(400, "malformed Content-Length");
            return false;
        }
        // The numbers are compared, not the texts, so "5" and "05" agree.
        if (contentLength_ && *contentLength_ != *length) {
            refusal = Refusal(400, "differing Content-Length headers");
            return false;
        }
        contentLength_ = length;
    } else if (SameName(name, "Transfer-Encoding")) {
        // A second Transfer-Encoding is refused even if it says "chunked" again, and so is a list
        // such as "gzip, chunked".
        if (transferEncoding_ || !SameName(value, "chunked")) {
            refusal = Refusal(400, "only a chunked Transfer-Encoding is taken");
            return false;
        }
        transferEncoding_ = chunked_ = true;
    } else if (SameName(name, "Range")) {
        if (value.find(',') != std::string_view::npos) {
            refusal = Refusal(416, "several ranges are not served");
            return false;
        }
    } else if (SameName(name, "Expect")) {
        expectsContinue_ = SameName(value, "100-continue");
    }
    return true;
}

bool RequestFramer::EndOfHead(Result& refusal) {
    headEnd_ = pos_;
    // Tested only once the head is complete, because the two headers may come in either order.
    if (contentLength_ && transferEncoding_) {
        refusal = Refusal(400, "both Content-Length and Transfer-Encoding");
        return false;
    }
    if (contentLength_) {
        if (*contentLength_ > limits_.bodyBytes) {
            refusal = Refusal(400, "request body too large");
            return false;
        }
        // The length was bounded just before, so a head of 200 bytes and a length of 10 give 210.
        bodyEnd_ = headEnd_ + *contentLength_;
        phase_ = Phase::Body;
    } else if (chunked_) {
        phase_ = Phase::ChunkSize;
    } else if (method_ == "POST") {
        refusal = Refusal(400, "a POST needs a Content-Length");
        return false;
    } else {
        // Without either header the request ends with its head, and the bytes that follow belong
        // to the next one.
        phase_ = Phase::Done;
    }
    return true;
}

RequestFramer::Result RequestFramer::Feed(std::string_view received) {
    Result refusal;
    for (;;) {
        switch (phase_) {
        case Phase::RequestLine: {
            auto line = NextLine(received, limits_.lineBytes, refusal);
            if (!line) {
                return refusal;
            }
            // Only the method is kept, for the POST rule in EndOfHead; the rest of the request
            // line is not examined here.
            method_ = std::string(line->substr(0, std::min(line->find(' '), line->size())));
            phase_ = Phase::Headers;
            break;
        }
        case Phase::Headers: {
            auto line = NextLine(received, limits_.lineBytes, refusal);
            if (!line) {
                return refusal;
            }
            if (*line == "\r\n") {
                if (!EndOfHead(refusal)) {
                    return refusal;
                }
            } else if (!Header(*line, refusal)) {
                return refusal;
            }
            break;
        }
        case Phase::Body:
            if (received.size() < bodyEnd_) {
                return {};
            }
            pos_ = bodyEnd_;
            phase_ = Phase::Done;
            break;
        case Phase::ChunkSize:
        case Phase::ChunkEnd:
        case Phase::LastChunkEnd: {
            // Counts the bytes consumed since the head, size lines and CRLFs included, so many
            // tiny chunks or long extensions are bounded even when their data is small.
            if (pos_ - headEnd_ > limits_.chunkedBodyBytes) {
                return Refusal(400, "request body too large");
            }
            auto line = NextLine(received, 1024, refusal);
            if (!line) {
                // NextLine words its refusals for header lines in these phases, so the reason is
                // replaced; an Incomplete result passes through.
                return refusal.outcome == Outcome::Refused ? Refusal(400, "malformed chunk") : refusal;
            }
            if (phase_ != Phase::ChunkSize) {
                // After a chunk's data, and after the final zero chunk, only a bare CRLF may
                // follow.
                if (*line != "\r\n") {
                    return Refusal(400, phase_ == Phase::ChunkEnd ? "malformed chunk" : "trailers are not taken");
                }
                phase_ = phase_ == Phase::ChunkEnd ? Phase::ChunkSize : Phase::Done;
                break;
            }
            auto size = ChunkSize(line->substr(0, line->size() - 2));
            if (!size) {
                return Refusal(400, "malformed chunk");
            }
            chunkedTotal_ += *size;
            // The announced size counts, so a chunk too large is refused before its data arrives.
            if (chunkedTotal_ > limits_.bodyBytes) {
                return Refusal(400, "request body too large");
            }
            chunkLeft_ = *size;
            // Size 3 with the data "abc", then size 0, runs through ChunkSize, ChunkData,
            // ChunkEnd, ChunkSize, LastChunkEnd and Done: 13 bytes in all.
            phase_ = *size == 0 ? Phase::LastChunkEnd : Phase::ChunkData;
            break;
        }
        case Phase::ChunkData: {
            const uint64_t available = received.size() - pos_;
            // A chunk may arrive over several calls: with 40 of 100 bytes there, chunkLeft_
            // becomes 60 and the next call goes on from pos_.
            const uint64_t taken = std::min(available, chunkLeft_);
            pos_ += taken;
            chunkLeft_ -= taken;
            if (chunkLeft_ > 0) {
                return pos_ - headEnd_ > limits_.chunkedBodyBytes ? Refusal(400, "request body too large") : Result{};
            }
            phase_ = Phase::ChunkEnd;
            break;
        }
        case Phase::Done:
            // `received` may hold more than this request, so the length is pos_ and not its size.
            return {Outcome::Complete, pos_, 0, {}};
        }
    }
}

} // namespace Tools::GameServer
