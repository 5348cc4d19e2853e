#pragma once

#include "gameplay/savetransform/IVector3Index.h"

#include <memory>

// Something with a chunk index: the game's chunk type.
class IIndexable {
public:
    virtual ~IIndexable() = default;
    virtual std::shared_ptr<const IVector3Index> GetIndex() const = 0;
};
