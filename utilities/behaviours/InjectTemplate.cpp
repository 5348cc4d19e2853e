/*
 * Remembers which template the current copy came from; a refresh compares it with the wanted one
 * and rebuilds on a difference.
 */
#include "utilities/behaviours/InjectTemplate.h"

void InjectTemplate::Start() {
    refreshInjected();
}

void InjectTemplate::OnDestroy() {
    injectedDestroy();
}

Engine::GameObject* InjectTemplate::injectedInstance() {
    refreshInjected();
    return m_injectedInstance.Get();
}

void InjectTemplate::refreshInjected() {
    if (m_injectedTemplate != injectTemplate) {
        injectedDestroy();
        injectedCreate();
    }
}

void InjectTemplate::injectedDestroy() {
    if (m_injectedInstance.Get()) {
        destroySmart(m_injectedInstance);
    }
    // Forgetting the template lets a later refresh build a new copy, even from the same template.
    m_injectedTemplate = nullptr;
}

void InjectTemplate::injectedCreate() {
    if (!injectTemplate) {
        return;
    }
    m_injectedTemplate = injectTemplate;
    m_injectedInstance = Engine::Instantiate(*injectTemplate, gameObject());
}
