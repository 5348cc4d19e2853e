/*
 * Builds the service registry in two passes: the managers of all child trees are registered first,
 * then initialised in the same order. As registration is complete before the first Init, a manager
 * can look up one that comes later, but gets it uninitialised. Lookups try the exact type, then
 * the remembered answers, then the registration list, so tree order also decides which manager
 * stands for a shared base type.
 */
#include "core/managers/ManagersContainer.h"

#include "core/connection/PlayerSession.h"
#include "core/managers/ConfigurationException.h"
#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <exception>
#include <locale>
#include <sstream>
#include <string>

namespace Common::Managers {
namespace {

std::string InitializingLine(const Manager& manager) {
    std::ostringstream text;
    // The classic locale keeps the time readable as 12.5 whatever the global locale is.
    text.imbue(std::locale::classic());
    text << "Initializing " << Engine::Type::OfObject(manager).Name() << " "
         << Engine::Time::realtimeSinceStartup();
    return text.str();
}

// A dependency may name a base type: an initialised manager of a derived type satisfies it.
bool IsSatisfied(const Engine::Type& dependency, const std::vector<Manager*>& initialised) {
    return std::any_of(initialised.begin(), initialised.end(),
                       [&dependency](const Manager* manager) { return dependency.IsInstance(manager); });
}

} // namespace

void ManagersContainer::Init() {
    if (!Engine::Application::isPlaying()) {
        throw ConfigurationException("Don't try to Manager.get or ManagersContainer.get in Editor Mode!");
    }
    managersDictionary.clear();
    registrationOrder.clear();
    Engine::GameObject& self = *gameObject();
    for (int i = 0; i < self.childCount(); ++i) {
        Collect(*self.GetChild(i));
    }
    InitialiseManagers();
    Common::Utils::PlayerSession::IncrementSessionNo();
}

void ManagersContainer::Collect(Engine::GameObject& object) {
    object.VisitTree(
        [this](Engine::GameObject& visited) {
            for (Manager* manager : visited.GetComponents<Manager>()) {
                const Engine::Type& type = Engine::Type::OfObject(*manager);
                // Uniqueness is by exact type. Two different subclasses of one base may coexist,
                // and a lookup by that base gets the one registered first.
                if (managersDictionary.contains(&type)) {
                    throw ConfigurationException("Duplicated manager type in managers tree! --> " +
                                                 type.FullName());
                }
                Register(*manager);
            }
        },
        true);
}

void ManagersContainer::Register(Manager& manager) {
    managersDictionary.emplace(&Engine::Type::OfObject(manager), &manager);
    registrationOrder.emplace_back(&manager);
}

void ManagersContainer::InitialiseManagers() {
    std::vector<Manager*> initialised;
    // GetManagers answers a copy, so a manager appended during some Init neither disturbs this
    // loop nor is initialised by it.
    for (Manager* manager : GetManagers()) {
        for (const Engine::Type* dependency : manager->GetDependencies()) {
            // If B depends on A and the tree order is A, B, the list holds A when B is checked.
            // With B first the list is still empty and start-up stops here.
            if (!IsSatisfied(*dependency, initialised)) {
                throw ConfigurationException("Manager type " + Engine::Type::OfObject(*manager).FullName() +
                                             " needs manager " + dependency->FullName() +
                                             " to be initialized first!\nChange gameObjects tree order to "
                                             "fulfill the dependencies.");
            }
        }
        if (Engine::Application::isEditor() && debugInEditor) {
            Engine::Log::Info(InitializingLine(*manager));
            try {
                manager->Init();
            } catch (const std::exception& e) {
                Engine::Log::Error("Error while initializing " + Engine::Type::OfObject(*manager).Name() +
                                   ":\n" + e.what());
            }
        } else {
            if (debugAfterBuild) {
                Engine::Log::Warning(InitializingLine(*manager));
            }
            // An exception here leaves the remaining managers uninitialised and the session number
            // unraised.
            manager->Init();
        }
        // Also reached after a failure caught above, so dependents of the failed manager still
        // pass their check.
        initialised.push_back(manager);
    }
}

Manager* ManagersContainer::GetManager(const Engine::Type& managerType) {
    if (auto exact = managersDictionary.find(&managerType); exact != managersDictionary.end()) {
        return exact->second.Get();
    }
    if (auto cached = abstractManagersCache.find(&managerType); cached != abstractManagersCache.end()) {
        return cached->second.Get();
    }
    for (const Engine::Ref<Manager>& registered : registrationOrder) {
        if (Manager* manager = registered.Get(); manager && managerType.IsInstance(manager)) {
            abstractManagersCache.emplace(&managerType, manager);
            return manager;
        }
    }
    // A miss is not remembered, so a match registered later can still be found.
    return nullptr;
}

// Managers freed since registration are left out.
std::vector<Manager*> ManagersContainer::GetManagers() const {
    std::vector<Manager*> managers;
    for (const Engine::Ref<Manager>& registered : registrationOrder) {
        if (Manager* manager = registered.Get()) {
            managers.push_back(manager);
        }
    }
    return managers;
}

std::vector<Manager*> ManagersContainer::AppendDefaultManagers() {
    return {};
}

} // namespace Common::Managers
