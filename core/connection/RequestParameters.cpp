/*
 * Escapes names and values separately, so only the separators added here stay literal: ("a",
 * "x&y") and ("b", "") give "a=x%26y&b=".
 */
#include "core/connection/RequestParameters.h"

#include "engine/net/UrlEscape.h"

std::string EncodeQuery(const RequestParameters& parameters) {
    std::string query;
    for (const auto& [key, value] : parameters) {
        if (!query.empty()) {
            query += '&';
        }
        query += Engine::EscapeURL(key);
        query += '=';
        query += Engine::EscapeURL(value);
    }
    return query;
}
