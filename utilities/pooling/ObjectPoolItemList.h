#pragma once

#include "engine/log/Log.h"
#include "engine/object/Type.h"
#include "engine/resources/Asset.h"
#include "utilities/pooling/ObjectPoolItemBase.h"

#include <memory>
#include <vector>

// The registered templates, each id at most once.
class ObjectPoolItemList : public Engine::Asset {
public:
    using Asset::Asset;

    std::vector<std::shared_ptr<ObjectPoolItemBase>> items;

    // Refused, with an error, when this very asset or another one with its id is listed.
    bool AddItem(std::shared_ptr<ObjectPoolItemBase> newItem);
    // The first item of the id as a T; nullptr when there is none or (with a log line) when it
    // is not a T.
    template <class T> std::shared_ptr<T> GetItem(int id) const;
};

template <class T> std::shared_ptr<T> ObjectPoolItemList::GetItem(int id) const {
    for (const auto& item : items) {
        if (item->ItemId() != id) {
            continue;
        }
        auto typed = std::dynamic_pointer_cast<T>(item);
        if (!typed) {
            Engine::Log::Info("Found item but the type requested is not of the found item(" +
                              Engine::Type::OfObject(*item).Name() + ")!");
        }
        return typed;
    }
    return nullptr;
}
