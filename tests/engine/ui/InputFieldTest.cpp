/*
 * Drives a text field through simulated taps and keys and checks its text, focus, placeholder and
 * callbacks. The fixture builds the field with a label and a hint, and its listeners append each
 * reported value to two logs that the tests compare. Input only takes effect when a frame runs, so
 * the typing helper runs one after queuing its characters.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/Text.h"
#include "tests/engine/ui/UITest.h"
#include "tests/support/UIBoxes.h"

using namespace Engine;
using Testing::Box;
using Testing::ImageBox;

namespace {

class InputFieldTest : public UITesting::UITest {
protected:
    InputFieldTest() {
        auto* object = ImageBox("field", canvas->gameObject(), 100, 100, 300, 40);
        auto* label = Box("text", object, 0, 0, 300, 40);
        auto* hint = Box("placeholder", object, 0, 0, 300, 40);
        field = object->AddComponent<InputField>();
        field->textComponent = label->AddComponent<Text>();
        placeholder = hint->AddComponent<Text>();
        placeholder->text = "Your e-mail";
        field->placeholder = placeholder;
        field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.AddListener([this](const std::string& t) { ends.push_back(t); });
        test.Frame();
    }

    // The field outlives these logs (it goes with the runtime) and ends its edit when torn down.
    ~InputFieldTest() override {
        // Members of this class are destroyed before the base fixture that holds the runtime. A
        // listener called during that teardown would write into a destroyed vector.
        field->onValueChanged.RemoveAllListeners();
        field->onEndEdit.RemoveAllListeners();
    }

    void Type(const std::string& text) {
        input().TypeText(text);
        test.Frame();
    }

    InputField* field;
    Text* placeholder;
    std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, ClickingFocusesAndTypedTextIsAppendedUntilReturn) {
    // Text typed without focus has to be dropped, not kept for later: the change log below starts
    // with "a".
    Type("ignored while not focused");
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(placeholder->IsEnabled());

    Tap({150, 120});
    ASSERT_TRUE(field->isFocused());
    Type("ab");
    Type("c\bd");
    EXPECT_EQ(field->text(), "abd");
    // The change event fires once per character, not once per frame, and the backspace counts too:
    // "abc" goes back to "ab" before "d" is added.
    EXPECT_EQ(changes, (std::vector<std::string>{"a", "ab", "abc", "ab", "abd"}));
    EXPECT_FALSE(placeholder->IsEnabled());
    Type("\n");
    EXPECT_FALSE(field->isFocused());
    // Return ends the edit and is not stored, so the reported text has no line break.
    EXPECT_EQ(ends, (std::vector<std::string>{"abd"}));
    EXPECT_EQ(field->textComponent.Get()->text, "abd");
}

TEST_F(InputFieldTest, PressingElsewhereEndsTheEditAndEscapeRestoresTheText) {
    field->SetText("start");
    Tap({150, 120});
    Type("ed");
    // The field covers x 100 to 400 and y 100 to 140, so this press lands outside it and commits
    // "start" + "ed".
    Tap({900, 900});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"started"}));

    Tap({150, 120});
    Type("!!");
    // Escape goes back to the text held when this edit began, "started", not to the first "start".
    // The end event is still raised, with the restored text.
    input().SetKey(KeyCode::Escape, true);
    test.Frame();
    EXPECT_EQ(field->text(), "started");
    EXPECT_EQ(ends.back(), "started");
}

TEST_F(InputFieldTest, ContentTypeAndCharacterLimitShapeTheText) {
    struct Case {
        InputField::ContentType type;
        int limit;
        const char* set;
        const char* kept;
    };
    // A limit of 0 means no limit. Limits count characters, not bytes: the three letters kept from
    // the Polish word take six bytes in UTF-8. Integers keep a minus sign only in front, so
    // "-12a3-4" becomes "-1234".
    const Case cases[] = {
        {InputField::ContentType::Standard, 0, "Żółw 12", "Żółw 12"},
        {InputField::ContentType::Standard, 3, "Żółw 12", "Żół"},
        {InputField::ContentType::IntegerNumber, 0, "-12a3-4", "-1234"},
        {InputField::ContentType::IntegerNumber, 2, "987", "98"},
        {InputField::ContentType::Standard, 0, "two\nlines", "twolines"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.set);
        field->contentType = k.type;
        field->characterLimit = k.limit;
        field->SetText(k.set);
        EXPECT_EQ(field->text(), k.kept);
    }
    // Typing obeys the same rules.
    field->SetText("");
    field->contentType = InputField::ContentType::IntegerNumber;
    field->characterLimit = 3;
    Tap({150, 120});
    // The x and the inner minus are refused and use up none of the limit, so 1, 2 and 3 fit and
    // the 4 is one too many.
    Type("1x2-34");
    EXPECT_EQ(field->text(), "123");
}

} // namespace
