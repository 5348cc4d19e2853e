#pragma once

class AbstractSaveTransform;

// The module of a kind of saved object as its objects see it (AbstractSTModule implements it).
class ISaveTransformModule {
public:
    virtual ~ISaveTransformModule() = default;
    virtual void Register(AbstractSaveTransform* controller) = 0;
    virtual void Unregister(AbstractSaveTransform* controller) = 0;
    // Freezes the object's record without the object ever being alive in the module.
    virtual void RegisterToFreezed(AbstractSaveTransform* saveTransform) = 0;
};
