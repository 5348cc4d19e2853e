#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"

#include <memory>

// Keeps one copy of `injectTemplate` as a child of its object: made before the first frame step,
// replaced when the template changes (at the next refresh) and removed with the component.
class InjectTemplate : public Engine::Component {
public:
    std::shared_ptr<Engine::Prefab> injectTemplate;

    // The current copy, refreshed first.
    Engine::GameObject* injectedInstance();
    // Replaces the copy when the template is not the one it was made from.
    void refreshInjected();
    void injectedDestroy();
    void injectedCreate();

    // Removes the referenced object (at the end of the frame) when it is alive, and clears the reference.
    template <class T> static void destroySmart(Engine::Ref<T>& reference) {
        Engine::Destroy(reference.Get());
        reference.Reset();
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Engine::Prefab> m_injectedTemplate;
    Engine::Ref<Engine::GameObject> m_injectedInstance;
};
