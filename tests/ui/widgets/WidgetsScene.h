#pragma once

#include "core/managers/Manager.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/support/TestRuntime.h"
#include "ui/widgets/IInterfaceSounds.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace WidgetsTesting {

// The interface sounds as a service that only records what it is asked to play.
class RecordedSounds : public Common::Managers::Manager, public Common::GameUI::IInterfaceSounds {
public:
    std::vector<std::string> played;

    void PlayAudioOnce(const std::string& name) override { played.push_back(name); }
    void PlayInterfaceClip(const std::string& clipName) override {
        played.push_back("interface " + clipName);
    }

protected:
    void Init() override {}
};

// A runtime with the recording sound service, an event system and one canvas of scale 1.
class WidgetsTest : public ::testing::Test {
protected:
    WidgetsTest() {
        CoreTesting::LoadManagers(
            [&](Engine::GameObject* root) { sounds = CoreTesting::AddManager<RecordedSounds>(root); });
        auto* events = Engine::GameObject::Create("EventSystem");
        events->AddComponent<Engine::EventSystem>();
        events->AddComponent<Engine::StandaloneInputModule>();
        canvas = Engine::CreateUIObject("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        canvas->AddComponent<Engine::GraphicRaycaster>();
    }

    Testing::TestRuntime test;
    RecordedSounds* sounds = nullptr;
    Engine::GameObject* canvas = nullptr;
};

} // namespace WidgetsTesting
