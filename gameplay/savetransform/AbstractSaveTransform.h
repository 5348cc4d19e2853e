#pragma once

#include "core/model/Settings.h"
#include "engine/object/Component.h"
#include "gameplay/savetransform/ISaveTransformModule.h"
#include "gameplay/savetransform/IVector3Index.h"

#include <memory>
#include <string>

// Marks a saveable object of a streamed world: the template it was made from, the module of its
// kind and the chunk it stands in. Before its first frame update it registers with its module.
class AbstractSaveTransform : public Engine::Component {
public:
    // The template's name in the manager's registry.
    std::string templateName;
    const std::string& TemplateName() const { return templateName; }
    void SetTemplateName(std::string name) { templateName = std::move(name); }
    // The module of this kind of object, set in the template.
    std::shared_ptr<ISaveTransformModule> module;
    // The record of this object, made with the component and reused for every save (a frozen
    // record outlives the object).
    std::shared_ptr<Common::Model::Settings> settings = std::make_shared<Common::Model::Settings>();

    // The chunk the object stands in.
    virtual std::shared_ptr<const IVector3Index> chunkIndex() const = 0;

    // Freezes the object's record into its module without it ever being alive there.
    // UnassignedReferenceException without a module.
    void RegisterToFreezed();
    // The base has no real despawn: it logs that and destroys the object.
    virtual void Despawn();

protected:
    // Registers with the module; UnassignedReferenceException without one.
    void Start() override;
};
