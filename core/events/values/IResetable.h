#pragma once

// A value that can remember its current state and go back to it later.
class IResetable {
public:
    virtual ~IResetable() = default;
    virtual void Save() = 0;
    virtual void Reset() = 0;
};
