/*
 * Builds and runs a strip of bookmarks from a list of entries. Rebuild clears the old objects and
 * makes a button and a highlight for each entry, and a button's click calls Choose with its index.
 * That index is shared by bookmarkConfig, inactiveBookmarks and activeBookmarks, so the three must
 * stay in step; change the entries through Rebuild.
 */
#include "ui/widgets/BookmarksPanelController.h"

#include "engine/object/GameObject.h"
#include "engine/resources/Asset.h"
#include "engine/transform/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/translations/TranslateText.h"

namespace Common::GameUI {

void BookmarksPanelController::Rebuild(std::vector<BookmarkConfig> config) {
    for (auto* made : {&inactiveBookmarks, &activeBookmarks, &separators}) {
        for (const auto& object : *made) {
            Engine::Destroy(object.Get());
        }
        made->clear();
    }
    bookmarkConfig = std::move(config);
    // The old strip is already gone and the new entries are stored by now, so a short list or a
    // missing template leaves an empty strip, on which Choose does nothing.
    if (bookmarkConfig.size() < 2 || !inactiveBookmarkTemplate || !activeBookmarkTemplate) {
        return;
    }
    for (size_t i = 0; i < bookmarkConfig.size(); ++i) {
        Engine::GameObject* bookmark = Add(*inactiveBookmarkTemplate, inactiveBookmarksParent.Get());
        if (auto* button = bookmark->GetComponentInChildren<Engine::Button>(true)) {
            // Drops listeners the button already has, so that a click leads only to Choose.
            button->onClick.RemoveAllListeners();
            // Captures the panel itself, not a Ref, so the panel must live as long as its buttons.
            button->onClick.AddListener([this, i] { Choose(static_cast<int>(i)); });
        }
        SetText(*bookmark, bookmarkConfig[i]);
        inactiveBookmarks.emplace_back(bookmark);
        // None after the last entry: three bookmarks get two separators, made in the order
        // bookmark, separator, bookmark, separator, bookmark.
        if (i + 1 < bookmarkConfig.size() && separatorTemplate) {
            separators.emplace_back(Add(*separatorTemplate, inactiveBookmarksParent.Get()));
        }
        Engine::GameObject* highlight = Add(*activeBookmarkTemplate, activeBookmarksParent.Get());
        SetText(*highlight, bookmarkConfig[i]);
        // Nothing is chosen after a build; the owner calls Choose to show a first highlight.
        ShowContents(*highlight, false);
        activeBookmarks.emplace_back(highlight);
    }
}

Engine::GameObject* BookmarksPanelController::Add(const Engine::Prefab& bookmarkTemplate,
                                                  Engine::Transform* parent) {
    Engine::GameObject* made = Engine::Instantiate(bookmarkTemplate, parent ? parent->gameObject() : nullptr);
    made->transform().SetLocalScale(Engine::Vector3::one());
    return made;
}

// A translated label is preferred, even an inactive one. A plain Text gets the default text,
// untranslated.
void BookmarksPanelController::SetText(Engine::GameObject& bookmark, const BookmarkConfig& config) {
    if (auto* label = bookmark.GetComponentInChildren<Common::Managers::TranslateText>(true)) {
        label->translationKey = config.translationKey;
        label->defaultText = config.defaultText;
        label->ForceRefresh();
    } else if (auto* text = bookmark.GetComponentInChildren<Engine::Text>(true)) {
        text->text = config.defaultText;
    }
}

void BookmarksPanelController::ShowContents(Engine::GameObject& highlight, bool show) {
    highlight.VisitTree([&](Engine::GameObject& object) {
        // The visit includes the highlight itself, which is skipped so that it stays active and
        // only what lies under it is switched.
        if (&object != &highlight) {
            object.SetActive(show);
        }
    });
}

void BookmarksPanelController::Choose(int i) {
    for (const auto& highlight : activeBookmarks) {
        if (Engine::GameObject* object = highlight.Get()) {
            ShowContents(*object, false);
        }
    }
    // Checked after the highlights are cleared, so an index out of range, such as -1, leaves none
    // showing and calls nothing.
    if (i < 0 || static_cast<size_t>(i) >= activeBookmarks.size()) {
        return;
    }
    if (Engine::GameObject* chosen = activeBookmarks[static_cast<size_t>(i)].Get()) {
        ShowContents(*chosen, true);
    }
    // Called last, so the entry's code runs with the new highlight already showing. Choosing the
    // same entry again calls it again.
    if (bookmarkConfig[static_cast<size_t>(i)].onChoose) {
        bookmarkConfig[static_cast<size_t>(i)].onChoose();
    }
}

} // namespace Common::GameUI
