/*
 * Checks how a float value turns into label text. The display writes its label on activation and
 * at each write while active, through a converter when one is assigned; the two converters are
 * also tested alone on temporary values.
 */
#include "core/events/components/FloatValueDisplay.h"

#include "core/events/components/Float2StringConverter.h"
#include "core/events/components/Float2TimeString.h"
#include "core/events/values/FloatValue.h"
#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>

namespace {

TEST(FloatValueDisplayTest, ShowsTheValueWhenActivatedAndAtEveryWriteWhileActive) {
    Testing::TestRuntime test;
    auto value = std::make_shared<FloatValue>(1.5f);
    auto* object = Engine::CreateUIObject("Label");
    // Inactive during set-up, since activation writes the first text and needs both the label and
    // the value.
    object->SetActive(false);
    auto* label = object->AddComponent<Engine::Text>();
    auto* display = object->AddComponent<FloatValueDisplay>();
    display->Text = label;
    display->Value = value;
    object->SetActive(true);
    EXPECT_EQ(label->text, "1.5");

    // Without this overwrite, the label would read "1.5" whether or not the repeated write reached
    // it.
    label->text = "stale";
    value->SetValue(1.5f); // the same value again
    EXPECT_EQ(label->text, "1.5");

    auto* converter = object->AddComponent<Float2StringConverter>();
    converter->Mask = "F2";
    display->Float2StringConverter = converter;
    value->SetValue(0.1f);
    EXPECT_EQ(label->text, "0.10");

    // The write of 7 is missed while inactive and picked up by the next activation.
    object->SetActive(false);
    value->SetValue(7);
    EXPECT_EQ(label->text, "0.10");
    object->SetActive(true);
    EXPECT_EQ(label->text, "7.00");
}

TEST(Float2StringConverterTest, WritesTheValueWithItsMask) {
    Testing::TestRuntime test;
    auto* converter = Engine::GameObject::Create("Converter")->AddComponent<Float2StringConverter>();
    struct Case {
        const char* mask;
        float value;
        const char* expected;
    };
    // Negative 0.4 rounds to zero and loses its sign, and 2.25 rounds up to 2.3, not to the even
    // digit.
    for (const Case& c : {Case{"", 0.1f, "0.1"}, Case{"", 1e-5f, "1E-05"}, Case{"F2", 3.14159f, "3.14"},
                          Case{"F0", -0.4f, "0"}, Case{"0.0", 2.25f, "2.3"}, Case{"N0", 12345.6f, "12,346"},
                          Case{"00", 7, "07"}, Case{"#,##0.##", 1234.5f, "1,234.5"}}) {
        converter->Mask = c.mask;
        EXPECT_EQ(converter->ToString(FloatValue(c.value)), c.expected) << "mask '" << c.mask << "'";
    }
}

TEST(Float2TimeStringTest, WritesSecondsAsAClockText) {
    Testing::TestRuntime test;
    auto* converter = Engine::GameObject::Create("Clock")->AddComponent<Float2TimeString>();
    struct Case {
        float seconds;
        const char* expected;
    };
    // Values behave as if rounded to milliseconds first: 59.9996 becomes 60.000 and shows a
    // minute, 59.9994 becomes 59.999 and shows 59. Whole days drop out, so 90000 s, or 25 hours,
    // reads as one hour. For -65 the minute is not shown.
    for (const Case& c :
         {Case{5, "05"}, Case{65.2f, "01:05"}, Case{3600, "01:00:00"}, Case{3599, "59:59"},
          Case{3605, "01:00:05"}, Case{59.9996f, "01:00"}, Case{59.9994f, "59"}, Case{0.0004f, "00"},
          Case{90000, "01:00:00"}, Case{86399, "23:59:59"}, Case{-5, "-05"}, Case{-65, "-05"},
          Case{std::numeric_limits<float>::quiet_NaN(), "NaN"},
          Case{std::numeric_limits<float>::infinity(), "Infinity"}}) {
        EXPECT_EQ(converter->ToString(FloatValue(c.seconds)), c.expected) << c.seconds << " s";
    }
}

} // namespace
