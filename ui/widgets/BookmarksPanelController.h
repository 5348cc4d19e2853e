#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Prefab;
class Transform;
} // namespace Engine

namespace Common::GameUI {

// A strip of bookmarks in two rows: a row of buttons (inactive bookmarks, with separators
// between them) and, above it, a row of highlights of which only the chosen one shows its
// contents. Built from a list of at least two entries.
class BookmarksPanelController : public Engine::Component {
public:
    struct BookmarkConfig {
        std::string translationKey;
        std::string defaultText;
        // May be empty.
        std::function<void()> onChoose;
    };

    Engine::Ref<Engine::Transform> inactiveBookmarksParent;
    Engine::Ref<Engine::Transform> activeBookmarksParent;
    std::shared_ptr<Engine::Prefab> inactiveBookmarkTemplate;
    std::shared_ptr<Engine::Prefab> activeBookmarkTemplate;
    // May be empty.
    std::shared_ptr<Engine::Prefab> separatorTemplate;
    // Not called by the panel.
    std::function<void(int)> onChoose;
    std::vector<BookmarkConfig> bookmarkConfig;

    // Replaces what the last build made with one bookmark and one highlight per entry (nothing
    // for fewer than two), every highlight's contents off.
    void Rebuild(std::vector<BookmarkConfig> config);
    // Shows the contents of highlight i only, then calls entry i's onChoose.
    void Choose(int i);

    const std::vector<Engine::Ref<Engine::GameObject>>& inactiveBookmarksInstances() const {
        return inactiveBookmarks;
    }
    const std::vector<Engine::Ref<Engine::GameObject>>& activeBookmarksInstances() const {
        return activeBookmarks;
    }

private:
    Engine::GameObject* Add(const Engine::Prefab& bookmarkTemplate, Engine::Transform* parent);
    static void SetText(Engine::GameObject& bookmark, const BookmarkConfig& config);
    static void ShowContents(Engine::GameObject& highlight, bool show);

    std::vector<Engine::Ref<Engine::GameObject>> inactiveBookmarks;
    std::vector<Engine::Ref<Engine::GameObject>> activeBookmarks;
    std::vector<Engine::Ref<Engine::GameObject>> separators;
};

} // namespace Common::GameUI
