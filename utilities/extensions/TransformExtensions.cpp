/*
 * Searches and edits the scene tree through the engine's transforms, identifying each object by
 * the name of its game object. Searches below a transform test that transform first and then
 * descend child by child, while a path lookup compares only direct children at each step. Results
 * are pointers into the live tree, not copies.
 */
#include "utilities/extensions/TransformExtensions.h"

#include "engine/object/GameObject.h"

namespace Common::Utils::TransformExtensions {
namespace {

const std::string& NameOf(const Engine::Transform& t) {
    return t.gameObject()->GetName();
}

// A match does not end the descent, so matching objects nested below another match are collected
// too, parents before their children.
template <class Match>
void Collect(Engine::Transform& t, const Match& match, std::vector<Engine::Transform*>& found) {
    if (match(NameOf(t))) {
        found.push_back(&t);
    }
    for (int i = 0; i < t.childCount(); ++i) {
        Collect(*t.GetChild(i), match, found);
    }
}

Engine::Transform* ChildNamed(Engine::Transform& t, std::string_view name) {
    for (int i = 0; i < t.childCount(); ++i) {
        if (NameOf(*t.GetChild(i)) == name) {
            return t.GetChild(i);
        }
    }
    return nullptr;
}

} // namespace

// The inner call picks the header's Vector3 overload, so this does not recurse; y and z are read
// from the world position and written back unchanged.
void SetPositionX(Engine::Transform& t, float newX) {
    t.SetPosition(SetPositionX(t.position(), newX));
}
void SetPositionY(Engine::Transform& t, float newY) {
    t.SetPosition(SetPositionY(t.position(), newY));
}
void SetPositionZ(Engine::Transform& t, float newZ) {
    t.SetPosition(SetPositionZ(t.position(), newZ));
}

std::string GetPath(const Engine::Transform& transform) {
    std::string path;
    // Climbing from the object to the root means each name goes in front: "Button/", then
    // "Panel/Button/", then "Canvas/Panel/Button/".
    for (const Engine::Transform* t = &transform; t; t = t->parent()) {
        path = NameOf(*t) + "/" + path;
    }
    // Drops the trailing "/" left by the first step; the loop runs at least once, so path is never
    // empty here.
    path.pop_back();
    return path;
}

Engine::Transform* GetChildByPath(Engine::Transform& transform, std::string_view path, bool clearFromClone) {
    Engine::Transform* at = &transform;
    size_t start = 0;
    for (;;) {
        size_t end = path.find_first_of("/\\", start);
        std::string_view piece =
            path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        Engine::Transform* next = ChildNamed(*at, piece);
        if (!next && clearFromClone) {
            // Staying at the current transform is the default, so an unmatched piece is skipped
            // and the walk cannot return null in this mode. For piece "Panel", a child
            // "Panel(Clone)" replaces that default; the first such child in order wins.
            next = at;
            for (int i = 0; i < at->childCount(); ++i) {
                const std::string& name = NameOf(*at->GetChild(i));
                if (name.find(piece) != std::string::npos && name.find("Clone") != std::string::npos) {
                    next = at->GetChild(i);
                    break;
                }
            }
        }
        at = next;
        if (!at) {
            return nullptr;
        }
        if (end == std::string_view::npos) {
            return at;
        }
        start = end + 1;
    }
}

Engine::Transform* FindChildRecursively(Engine::Transform& t, std::string_view name) {
    if (NameOf(t) == name) {
        return &t;
    }
    for (int i = 0; i < t.childCount(); ++i) {
        if (Engine::Transform* found = FindChildRecursively(*t.GetChild(i), name)) {
            return found;
        }
    }
    return nullptr;
}

std::vector<Engine::Transform*> FindChildrenRecursively(Engine::Transform& t, std::string_view name) {
    std::vector<Engine::Transform*> found;
    Collect(
        t, [&](const std::string& n) { return n == name; }, found);
    return found;
}

std::vector<Engine::Transform*> FindChildrenContainingRecursively(Engine::Transform& t,
                                                                  std::string_view name) {
    std::vector<Engine::Transform*> found;
    Collect(
        t, [&](const std::string& n) { return n.find(name) != std::string::npos; }, found);
    return found;
}

void SetLayerRecursively(Engine::Transform& t, int layer) {
    t.gameObject()->VisitTree([layer](Engine::GameObject& object) { object.layer = layer; });
}

Engine::Transform* FindParentRecursively(Engine::Transform& t, std::string_view name) {
    for (Engine::Transform* at = &t; at; at = at->parent()) {
        if (NameOf(*at) == name) {
            return at;
        }
    }
    return nullptr;
}

void DestroyAllChildren(Engine::Transform& t) {
    // Counting upwards relies on the removal being deferred: the child list keeps its length and
    // order during the loop. With immediate removal the indices would shift and every second child
    // would be missed.
    for (int i = 0; i < t.childCount(); ++i) {
        Engine::Destroy(t.GetChild(i)->gameObject());
    }
}

} // namespace Common::Utils::TransformExtensions
