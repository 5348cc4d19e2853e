/*
 * Hosts the modules and gives them what they share: a registry of templates by name, a queue of
 * spawned objects awaiting activation and a list of modules with unsaved changes. Awake fills the
 * registry and then initialises the modules. Chunk events are passed to the modules in list order.
 * Spawned objects are queued inactive and handled at timed intervals in Update, while dirty
 * modules are saved in LateUpdate.
 */
#include "gameplay/savetransform/AbstractSaveTransformManager.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"
#include "engine/time/Time.h"
#include "gameplay/savetransform/AbstractSaveTransform.h"

#include <algorithm>

namespace {

// The template name of the AbstractSaveTransform the template builds, read from a copy built
// inactive (so none of its components wakes) and removed at once.
std::optional<std::string> TemplateNameOf(const Engine::Prefab& templateObject) {
    Engine::GameObject* holder = Engine::GameObject::Create("Template inspection");
    holder->SetActive(false);
    templateObject.Build(holder);
    std::optional<std::string> name;
    if (auto* saveTransform = holder->GetComponentInChildren<AbstractSaveTransform>(true)) {
        // Copied out because the component and its string are destroyed with the holder below.
        name = saveTransform->templateName;
    }
    Engine::DestroyImmediate(holder);
    return name;
}

} // namespace

void AbstractSaveTransformManager::Awake() {
    // The registry is filled before the modules are initialised, so templates can already be
    // looked up during Init.
    PrepareDictionary();
    toActivate.clear();
    for (const auto& module : modules) {
        module->Init(this);
    }
}

void AbstractSaveTransformManager::PrepareDictionary() {
    if (!name2Template) {
        name2Template.emplace();
    }
    if (cores.empty() && additionals.empty()) {
        Engine::Log::Error("ERROR ERROR: CLICK FIND PREFABS BUTTON IN SAVE TRANSFORM MANAGER ");
    }
    for (const auto* list : {&cores, &additionals}) {
        for (const auto& templateObject : *list) {
            std::optional<std::string> key = TemplateNameOf(*templateObject);
            if (!key) {
                Engine::Log::Error("Template " + templateObject->GetName() +
                                   " has no AbstractSaveTransform; it is not registered");
                continue;
            }
            // The first template with a name wins, so a core template takes precedence over an
            // additional one of the same name.
            name2Template->try_emplace(*key, templateObject);
        }
    }
}

void AbstractSaveTransformManager::Update() {
    timer -= Engine::Time::deltaTime();
    if (timer <= 0) {
        // Restarts from the full interval, so time overshot in a long frame is not carried over.
        timer = WAIT_TIME;
        TryActivate();
    }
}

void AbstractSaveTransformManager::LateUpdate() {
    // The list is taken out first: a module marked dirty during the saving goes into the new list
    // and is saved next frame, without disturbing this loop.
    std::vector<AbstractSTModule*> dirty = std::move(dirtyModules);
    dirtyModules.clear();
    for (AbstractSTModule* module : dirty) {
        module->SaveAll();
    }
}

void AbstractSaveTransformManager::AddRuntimeTemplate(const std::shared_ptr<Engine::Prefab>& templateObject,
                                                      bool overrideTemplate) {
    if (!name2Template) {
        name2Template.emplace();
    }
    // The key is the template's own name here, whereas PrepareDictionary uses the templateName of
    // the component inside.
    const std::string& key = templateObject->GetName();
    auto [it, added] = name2Template->try_emplace(key, templateObject);
    if (!added) {
        Engine::Log::Error("Can't add " + key + " to SaveTransformManager");
        // A taken name is logged in either case, but the existing entry is replaced only on
        // request.
        if (overrideTemplate) {
            it->second = templateObject;
        }
    }
}

void AbstractSaveTransformManager::ChunkSpawned(const IIndexable& indexable) {
    for (const auto& module : modules) {
        module->ChunkSpawned(indexable);
    }
}

void AbstractSaveTransformManager::ChunkDespawned(const IIndexable& indexable) {
    for (const auto& module : modules) {
        module->ChunkDespawned(indexable);
    }
}

std::shared_ptr<Engine::Prefab> AbstractSaveTransformManager::GetTemplate(const std::string& name) const {
    if (!name2Template) {
        return nullptr;
    }
    auto it = name2Template->find(name);
    return it == name2Template->end() ? nullptr : it->second;
}

bool AbstractSaveTransformManager::ContainsTemplateFor(const std::string& name) const {
    return name2Template && name2Template->count(name) > 0;
}

void AbstractSaveTransformManager::EnqueueToActivate(Engine::GameObject* spawned) {
    // Deactivated as it is queued, so the copy does not start, and thus does not register with its
    // module, before it is activated.
    spawned->SetActive(false);
    toActivate.emplace_back(spawned);
}

void AbstractSaveTransformManager::AddDirty(AbstractSTModule* module) {
    // Ten changes in one module during a frame lead to a single save.
    if (std::find(dirtyModules.begin(), dirtyModules.end(), module) == dirtyModules.end()) {
        dirtyModules.push_back(module);
    }
}

void AbstractSaveTransformManager::SaveAll() {
    for (const auto& module : modules) {
        module->SaveAll();
    }
}

void AbstractSaveTransformManager::LoadAll() {
    for (const auto& module : modules) {
        // Replaces the frozen records in memory with the stored ones, so changes not yet saved are
        // lost.
        module->LoadSaved();
    }
}

void AbstractSaveTransformManager::DeleteAll() {
    for (const auto& module : modules) {
        module->DeleteAll();
    }
}

void AbstractSaveTransformManager::DespawnAll() {
    // Destroys the objects without freezing or saving them first.
    DeleteAll();
}
