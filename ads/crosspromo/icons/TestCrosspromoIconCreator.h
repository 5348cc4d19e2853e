#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"

#include <memory>

namespace Engine {
class RectTransform;
class Texture2D;
} // namespace Engine

namespace Common::Managers {

class CrosspromoIconCreator;

// A test component: when it starts it builds an icon with its texture at its pivot's place on
// the pivot's canvas, headed "Test!", without X button or animation; a tap opens a fixed test page.
class TestCrosspromoIconCreator : public Engine::Component {
public:
    static constexpr const char* TestPage = "https://www.example.org/";

    std::shared_ptr<Engine::Texture2D> texture;
    Engine::Ref<Engine::RectTransform> pivot;
    std::unique_ptr<CrosspromoIconCreator> icon;

    ~TestCrosspromoIconCreator() override;

protected:
    void Start() override;
};

} // namespace Common::Managers
