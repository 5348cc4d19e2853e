/*
 * Edits a line of text held in text_, while the label gets a copy that may carry a caret. Text
 * that is set or typed passes through Validated, and Refresh then brings the label and the
 * placeholder into line. An edit runs from ActivateInputField to DeactivateInputField, and the
 * guards on focused_ make repeated calls harmless. Each frame, Update feeds the keyboard's input
 * to Type while the field is focused.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <vector>

namespace Engine {
namespace {

// The UTF-8 sequences of a text, one per code point (a stray byte counts as one).
std::vector<std::string> CodePoints(const std::string& text) {
    std::vector<std::string> points;
    for (size_t i = 0; i < text.size();) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        // The high bits of the first byte give the length: 0xE2 shifted right by 4 is 0xE, so its
        // sequence has 3 bytes.
        size_t length = lead < 0x80           ? 1
                        : (lead >> 5) == 0x6  ? 2
                        : (lead >> 4) == 0xE  ? 3
                        : (lead >> 3) == 0x1E ? 4
                                              : 1;
        // A sequence cut off by the end of the text is taken as far as it goes.
        length = std::min(length, text.size() - i);
        points.push_back(text.substr(i, length));
        i += length;
    }
    return points;
}

void RemoveLastCodePoint(std::string& text) {
    // Bytes of the form 10xxxxxx continue a sequence, so they go first and the lead byte after
    // them.
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) {
        text.pop_back();
    }
    if (!text.empty()) {
        text.pop_back();
    }
}

} // namespace

std::string InputField::Validated(const std::string& text) const {
    std::string result;
    int count = 0;
    for (const std::string& point : CodePoints(text)) {
        // Counts only the characters kept, so dropped ones don't use up the limit.
        if (characterLimit > 0 && count >= characterLimit) {
            break;
        }
        unsigned char c = static_cast<unsigned char>(point[0]);
        if (c < 0x20 || c == 0x7F) {
            continue;
        }
        if (contentType == ContentType::IntegerNumber) {
            bool digit = c >= '0' && c <= '9';
            // A minus counts as leading if nothing has been kept before it: "a-1-2" gives "-12".
            bool leadingMinus = c == '-' && result.empty();
            if (!digit && !leadingMinus) {
                continue;
            }
        }
        result += point;
        ++count;
    }
    return result;
}

void InputField::SetText(const std::string& text) {
    std::string old = text_;
    SetTextWithoutNotify(text);
    if (text_ != old) {
        onValueChanged.Invoke(text_);
    }
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    text_ = Validated(text);
    Refresh();
}

void InputField::ActivateInputField() {
    // A press can arrive as both a click and a selection; the second call stops here and leaves
    // textAtFocus_ alone.
    if (focused_ || !IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    focused_ = true;
    textAtFocus_ = text_;
    Refresh();
}

void InputField::DeactivateInputField() {
    if (!focused_) {
        return;
    }
    // Cleared before onEndEdit runs, so a handler that deactivates the field again doesn't raise
    // the event twice.
    focused_ = false;
    Refresh();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnSelect() {
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Refresh();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Type(const std::string& typed) {
    for (const std::string& point : CodePoints(typed)) {
        // Tested for each character, because an onValueChanged handler may end the edit midway.
        if (!focused_) {
            return;
        }
        std::string old = text_;
        if (point == "\b") {
            RemoveLastCodePoint(text_);
        } else if (point == "\n" || point == "\r") {
            DeactivateInputField();
            // Whatever was typed after Return in the same input is dropped.
            return;
        } else {
            // The whole text is validated again, so the limit and the minus rule see what is
            // already there: "-" typed after "12" is dropped.
            text_ = Validated(text_ + point);
        }
        if (text_ != old) {
            Refresh();
            onValueChanged.Invoke(text_);
        }
    }
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_) {
        return;
    }
    if (Input::GetKeyDown(KeyCode::Escape)) {
        // Restored before the edit ends, so onEndEdit receives the old text.
        SetText(textAtFocus_);
        DeactivateInputField();
        return;
    }
    Type(Input::inputString());
    // Needed even when nothing was typed, since the caret changes with time.
    Refresh();
}

void InputField::Refresh() const {
    if (Text* label = textComponent.Get()) {
        // The caret blinks twice a second.
        bool caret = focused_ && std::fmod(Time::realtimeSinceStartup(), 1.0f) < 0.5f;
        label->text = caret ? text_ + "|" : text_;
    }
    if (Graphic* hint = placeholder.Get()) {
        hint->SetEnabled(text_.empty());
    }
}

} // namespace Engine
