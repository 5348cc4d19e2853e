#pragma once

#include <stdexcept>

namespace Common::Utils {

// A JSON value that cannot be mapped onto the requested type.
class DeserializationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A record whose JSON object lacks a field marked Required.
class DeserializationConstraintException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Common::Utils
