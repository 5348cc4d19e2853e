#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

#include <string>

namespace Engine {

class Graphic;
class Text;

// A one-line text box. Pressing it (while interactable) selects and focuses it; while focused,
// the text typed on the keyboard is appended ("\b" in the input removes the last character),
// Return ends the edit and Escape ends it restoring the text it had when focused. Losing the
// selection ends the edit too; every end calls onEndEdit with the text. Every change of the text
// (typed or set) calls onValueChanged. textComponent shows the text (with a caret while focused),
// placeholder is shown while the text is empty.
class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType { Standard, IntegerNumber };

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    // IntegerNumber accepts digits and a leading minus sign.
    ContentType contentType = ContentType::Standard;
    // Most characters (code points) kept; 0 for no limit.
    int characterLimit = 0;
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Stores the text (cut to the content type and the limit) and calls onValueChanged when it changed.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::string Validated(const std::string& text) const;
    void Type(const std::string& typed);
    void Refresh() const;

    std::string text_;
    std::string textAtFocus_;
    bool focused_ = false;
};

} // namespace Engine
