#pragma once

#include "core/managers/Manager.h"
#include "engine/object/EngineObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {
class GameObject;
class Prefab;
} // namespace Engine

namespace ItemVInventory {

class ItemDefinition;
class ItemType;

// The catalogue of every item template: it gives each template its id, groups templates by item
// type and answers lookups by id, template, type and registry index. A weapon's registry index is
// what player cards carry to the opponent, so both players' catalogues list the same items in the
// same order.
class ItemsManager : public Common::Managers::Manager {
public:
    struct Item {
        // The live template: an object whose root carries the item's definition, which the menus
        // read and write.
        Engine::Ref<Engine::GameObject> itemTemplate;
        std::string id;
        // Builds fresh copies of the template, for equipping an instance.
        std::shared_ptr<Engine::Prefab> prefab;
    };

    // Scene data; the order is the registry index.
    std::vector<Item> items;

    // The template of the id; nullptr, with an error naming the id, when the id is not registered.
    Engine::GameObject* GetTemplate(const std::string& id) const;
    // The templates of the type in registry order; empty when it has none.
    std::vector<Engine::GameObject*> GetTemplatesByType(const ItemType* itemType) const;
    // The registered ids whose template's definition (on the template or a child) has the type.
    std::vector<std::string> GetIdsByType(const ItemType* itemType) const;
    const std::vector<Item>& GetAllItems() const { return items; }
    // The first entry with that template / that id; nullptr when none.
    const Item* GetItem(const Engine::GameObject* itemTemplate) const;
    const Item* GetItem(const std::string& id) const;
    // The registry index of the first entry with the id; -1 when none.
    int32_t GetItemIndex(const std::string& id) const;
    // The entry at the index; nullptr, with an error, for an index outside the registry.
    const Item* GetItemByIndex(int32_t index) const;
    // A template of the type drawn from its first n - 1 templates (the only one when n is 1);
    // nullptr, with an error, for a type without templates.
    Engine::GameObject* GetRandomOfType(const ItemType* itemType) const;
    // The registry index of GetRandomOfType's template; -1 when there is none.
    int32_t GetRandomItemIndex(const ItemType* itemType) const;
    // The soft-currency cost of the definition's next level: the settings' value, else 64 to the
    // power (level + 1), saturating at the largest int32.
    int32_t GetUpgradeCurrencyRequirements(const ItemDefinition& definition) const;

    // The definition at the root of a template (nullptr for none).
    static ItemDefinition* DefinitionOf(const Engine::GameObject* itemTemplate);

protected:
    // Maps ids to templates (a repeated id keeps its first template, with an error; both stay in
    // their type's group) and writes every entry's id into its template's definition.
    void Init() override;

private:
    std::unordered_map<std::string, Engine::GameObject*> id2Template;
    std::unordered_map<const ItemType*, std::vector<Engine::GameObject*>> type2Templates;
};

} // namespace ItemVInventory
