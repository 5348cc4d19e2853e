/*
 * Settles which renderer to watch at start, then destroys the whole object once that renderer is
 * not visible.
 */
#include "utilities/behaviours/DestroyIfNotRendered.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"

void DestroyIfNotRendered::Start() {
    if (!rend.Get()) {
        rend = GetComponentInChildren<Engine::Renderer>();
    }
    if (!rend.Get()) {
        Engine::Log::Warning("DestroyIfNotRendered couldn't find renderer!");
        // Removes just this component; the object itself stays.
        Engine::Destroy(this);
    }
}

void DestroyIfNotRendered::Update() {
    Engine::Renderer* renderer = rend.Get();
    if (renderer && !renderer->isVisible()) {
        Engine::Destroy(gameObject());
    }
}
