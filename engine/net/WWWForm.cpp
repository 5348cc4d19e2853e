/*
 * Stores fields raw and escapes them only in EncodedBody, so a '&' inside a value becomes "%26"
 * and cannot split it.
 */
#include "engine/net/WWWForm.h"

#include "engine/net/UrlEscape.h"

namespace Engine {

void WWWForm::AddField(std::string name, std::string value) {
    fields_.emplace_back(std::move(name), std::move(value));
}

void WWWForm::AddField(std::string name, int value) {
    AddField(std::move(name), std::to_string(value));
}

std::string WWWForm::EncodedBody() const {
    std::string body;
    for (const auto& [name, value] : fields_) {
        // Empty only before the first field: even a nameless one adds '='.
        if (!body.empty()) {
            body += '&';
        }
        body += EscapeURL(name);
        body += '=';
        body += EscapeURL(value);
    }
    return body;
}

} // namespace Engine
