/*
 * Gives the physics tests a runtime to step, ready-made boxes and balls, and a component that
 * records contact reports. A test creates a PhysicsScene, places bodies, adds a ContactLog to the
 * objects it listens to, calls Steps and then reads the log. Frame and fixed step have the same
 * length, so the number of frames is the number of steps.
 */
#pragma once

#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/transform/Transform.h"
#include "tests/support/TestRuntime.h"

#include <string>
#include <vector>

namespace Testing {

// A runtime stepped one fixed step (0.02 s) per frame.
struct PhysicsScene {
    static constexpr double Step = 0.02;
    TestRuntime test;
    void Steps(int count) { test.Frames(count, Step); }

    // Adds no Rigidbody, so the box does not fall. Size is the full edge length: height 1 at y 0
    // reaches from -0.5 to 0.5.
    static Engine::BoxCollider* Box(const std::string& name, const Engine::Vector3& position,
                                    const Engine::Vector3& size) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->transform().SetPosition(position);
        auto* box = object->AddComponent<Engine::BoxCollider>();
        box->size = size;
        return box;
    }
    // Returns the body and not the collider, which a caller can reach through GetComponent.
    static Engine::Rigidbody* Ball(const std::string& name, const Engine::Vector3& position,
                                   float radius = 0.5f) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->transform().SetPosition(position);
        object->AddComponent<Engine::SphereCollider>()->radius = radius;
        return object->AddComponent<Engine::Rigidbody>();
    }
};

// Writes every contact report it hears as "<hook> <other object's name>".
class ContactLog : public Engine::Component {
public:
    std::vector<std::string> lines;
    // Filled by the Collision hooks alone, so an index matches the one in lines as long as no
    // trigger report came before it.
    std::vector<Engine::Collision> collisions;
    std::string Last() const { return lines.empty() ? "" : lines.back(); }

protected:
    void OnCollisionEnter(const Engine::Collision& c) override { Note("CollisionEnter", c); }
    void OnCollisionStay(const Engine::Collision& c) override { Note("CollisionStay", c); }
    void OnCollisionExit(const Engine::Collision& c) override { Note("CollisionExit", c); }
    void OnTriggerEnter(Engine::Collider* other) override { lines.push_back("TriggerEnter " + Name(other)); }
    void OnTriggerStay(Engine::Collider* other) override { lines.push_back("TriggerStay " + Name(other)); }
    void OnTriggerExit(Engine::Collider* other) override { lines.push_back("TriggerExit " + Name(other)); }

private:
    static std::string Name(Engine::Collider* c) { return c ? c->gameObject()->GetName() : "?"; }
    void Note(const char* hook, const Engine::Collision& c) {
        lines.push_back(std::string(hook) + " " + (c.gameObject ? c.gameObject->GetName() : "?"));
        collisions.push_back(c);
    }
};

// The lines without repeats in a row: "Enter, Stay, Stay, Exit" reads "Enter, Stay, Exit".
inline std::vector<std::string> Collapsed(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const auto& line : lines) {
        // Compares with the last kept line only, so a second Enter after an Exit still shows.
        if (out.empty() || out.back() != line) {
            out.push_back(line);
        }
    }
    return out;
}

} // namespace Testing
