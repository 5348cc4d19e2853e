/*
 * Folds header names by hand and keeps exceptions thrown by completions out of the client's pump.
 */
#include "engine/net/HttpClient.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <exception>

namespace Engine {

bool SameHeaderName(std::string_view a, std::string_view b) {
    // Only A to Z change, whatever the locale; names of different lengths never match.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

void HttpClient::Deliver(const Completion& completed, HttpResponse response) {
    try {
        completed(std::move(response));
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in an HTTP request completion: ") + e.what());
    } catch (...) {
        Log::Error("Exception in an HTTP request completion: unknown exception");
    }
}

HttpClient& Http() {
    // Precondition: the current runtime holds a client.
    return *Runtime::Current().http();
}

} // namespace Engine
