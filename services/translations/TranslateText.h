#pragma once

#include "engine/callback/Callback.h"
#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Text;
} // namespace Engine

namespace Common::Managers {

class TranslationsManager;

// Drives the text label on its object with the translation of its key: shown when the component
// is created, shown again once a download of translations has finished and whenever an owner asks
// (ForceRefresh). A key without translation shows defaultText. The text then passes through the
// visitors, in order, and the case transformation.
class TranslateText : public Engine::Component {
public:
    using OnVisitText = Engine::Callback<std::string(std::string)>;
    enum class TransformationMode {
        UNTOUCHED = 0,
        TO_UPPER = 1,
        TO_LOWER = 2,
        TO_TITLE_CASE = 3,
        FIRST_LETTER_UPPER = 4
    };

    std::string defaultText;
    std::string translationKey;
    TransformationMode transformation = TransformationMode::UNTOUCHED;

    // A label for the text on the object, showing the key's translation at once.
    static TranslateText* Add(Engine::GameObject* object, std::string key, std::string defaultText,
                              TransformationMode transformation = TransformationMode::UNTOUCHED);

    // Owners that change translationKey or defaultText call ForceRefresh afterwards.
    void ForceRefresh() { textDirty = true; }
    void AddVisitor(const OnVisitText& visitor);
    void RemoveVisitor(const OnVisitText& visitor);
    void ClearVisitors();

    // The text under the transformation: FIRST_LETTER_UPPER makes the first character and the
    // character after each ". ", "? " or "! " upper case and every other one lower case.
    static std::string Transform(const std::string& text, TransformationMode mode);

protected:
    void Awake() override;
    void Update() override;
    // Writes the label.
    virtual void SetText(const std::string& text);

private:
    void ShowTranslation();
    TranslationsManager* Translations();

    Engine::Ref<TranslationsManager> translationsManager;
    Engine::Ref<Engine::Text> foundTextComponent;
    std::vector<OnVisitText> onVisitTexts;
    bool textDirty = false;
    bool waitsToBeConnected = false;
};

} // namespace Common::Managers
