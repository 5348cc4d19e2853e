#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"
#include "engine/ui/Text.h"

namespace Common::GameUI {

// A reaction of a score label to a new score. Its owner switches the label on and off through it.
class ScoreTextEffector : public Engine::Component {
public:
    Engine::Ref<Engine::Text> ScoreText;

    virtual void TextChanged(float score) = 0;
    // Switch the label's object off / on.
    virtual void TextDeactivate() {
        if (Engine::Text* text = ScoreText.Get()) {
            text->GetGameObject().SetActive(false);
        }
    }
    virtual void TextActivate() {
        if (Engine::Text* text = ScoreText.Get()) {
            text->GetGameObject().SetActive(true);
        }
    }
};

} // namespace Common::GameUI
