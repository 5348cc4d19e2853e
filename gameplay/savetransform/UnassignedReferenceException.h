#pragma once

#include <stdexcept>
#include <string>

// A reference that a template must set was left empty.
class UnassignedReferenceException : public std::runtime_error {
public:
    explicit UnassignedReferenceException(const std::string& message) : std::runtime_error(message) {}
};
