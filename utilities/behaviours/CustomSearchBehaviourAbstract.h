#pragma once

#include "engine/callback/Callback.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

#include <string>

namespace Common::Behaviours {

// The action a custom object search runs on each object it visits, with the search text.
using CustomSearchFunction = Engine::Callback<void(Engine::GameObject*, const std::string&)>;
// An action without arguments.
using CustomSearchAction = Engine::Callback<void()>;

// The do-nothing action the searches' last action defaults to: one shared action, made on first use.
const CustomSearchAction& EmptyCustomSearchAction();

// Extension point of a custom object search, as a scene component.
class CustomSearchBehaviourAbstract : public Engine::Component {
public:
    virtual CustomSearchFunction GetFunction() = 0;
    virtual CustomSearchAction GetLastAction() { return EmptyCustomSearchAction(); }
};

// The same extension point as a plain class.
class CustomSearchBehaviourAbstractPure {
public:
    virtual ~CustomSearchBehaviourAbstractPure() = default;
    virtual CustomSearchFunction GetFunction() = 0;
    virtual CustomSearchAction GetLastAction() { return EmptyCustomSearchAction(); }
};

} // namespace Common::Behaviours
