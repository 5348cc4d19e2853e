#pragma once

#include "engine/device/Application.h"
#include "engine/render/ParticleSystem.h"
#include "engine/transform/Transform.h"

#include <string>

namespace Common::Utils {

class VersionDependend {
public:
    // The application's package identifier.
    static const std::string& applicationBundleIdentifier() { return Engine::Application::identifier(); }
    // The direct child (or "a/b" path) childName of t, or null.
    static Engine::Transform* FindTransform(const Engine::Transform& t, const std::string& childName) {
        return t.Find(childName);
    }
    // Seconds of one cycle of the particle system.
    static float GetParticleSystemDuration(const Engine::ParticleSystem& particles) { return particles.main.duration; }
};

} // namespace Common::Utils
