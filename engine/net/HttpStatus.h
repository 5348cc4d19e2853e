#pragma once

#include <string>

namespace Engine {

// The standard reason phrase of a status code ("Not Found" for 404); codes without one get the
// name of their class ("Client Error", "Server Error", ...).
std::string HttpReasonPhrase(long statusCode);

} // namespace Engine
