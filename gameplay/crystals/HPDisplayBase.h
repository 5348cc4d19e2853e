#pragma once

#include "engine/object/Component.h"

// A display of a crystal's health, told the remaining share after every hit.
class HPDisplayBase : public Engine::Component {
public:
    // Shows full health when the component is created.
    bool StartAsFull = true;

    // percent: the share of health left, 1 being full.
    virtual void SetHPPercent(float percent) = 0;

protected:
    void Awake() override;
};
