#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Percent-encodes every byte of the (UTF-8) text except the unreserved characters of URIs
// (letters, digits, '-', '.', '_', '~'); a space becomes "%20". Safe for query values, path
// segments and form fields.
std::string EscapeURL(std::string_view text);

// Decodes "%XX" sequences and '+' (as a space); a '%' not followed by two hex digits stays as it is.
std::string UnEscapeURL(std::string_view text);

} // namespace Engine
