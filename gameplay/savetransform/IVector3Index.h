#pragma once

#include <cstdint>

// The index of a chunk of a streamed world (supplied by the game's chunk index type).
class IVector3Index {
public:
    virtual ~IVector3Index() = default;
    virtual bool IsEqual(const IVector3Index& other) const = 0;
    virtual int32_t GetX() const = 0;
    virtual int32_t GetY() const = 0;
    virtual int32_t GetZ() const = 0;
};
