/*
 * Checks how described fields and properties are copied between objects, from the plain copy by
 * name up to copying a whole object's components, and how a dictionary becomes a record. Lamp is
 * the usual source, and MakeLamp gives it values that differ from the defaults so that a copied
 * member can be told from an untouched one. DimLamp separates an exact type match from a match
 * through a base class, while Sketch reuses Lamp's field names with other types. Each test that
 * creates objects starts a TestRuntime first.
 */
#include "utilities/misc/CopyComponents.h"

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "tests/support/TestRuntime.h"
#include "utilities/json/FieldDescription.h"
#include "utilities/json/JSONHelper.h"
#include "utilities/json/PropertyDescription.h"
#include "utilities/misc/Misc.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

// Copying described fields and properties between records and components, and records made from
// dictionaries.
namespace CopyComponentsTests {

using Common::Utils::CopyComponents;
using Common::Utils::Misc;

class Lamp : public Engine::Component {
public:
    float brightness = 1;
    std::string colour = "white";
    int flickers = 0;
    static inline int made = 0;

    const std::string& label() const { return label_; }
    void setLabel(const std::string& label) { label_ = label; }
    // Getter and setter pass the text by value here and by reference for the label, so Property
    // has to accept both forms.
    std::string title() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }
    int watts() const { return 60; }

    static auto FieldDescription() {
        using namespace Common::Utils;
        return std::tuple{Field("brightness", &Lamp::brightness), Field("colour", &Lamp::colour),
                          Field("flickers", &Lamp::flickers), Field("made", &Lamp::made)};
    }
    static auto PropertyDescription() {
        using namespace Common::Utils;
        // The title accessors are described under the key name, not title. That key is the one
        // Misc::CopyComponent leaves out, so renaming it would change what the tests below check.
        // The watts property has no setter and can only be read.
        return std::tuple{Property("label", &Lamp::label, &Lamp::setLabel), Property("name", &Lamp::title, &Lamp::setTitle),
                          Property("watts", &Lamp::watts)};
    }

private:
    std::string label_;
    std::string title_;
};

// Adds nothing and inherits Lamp's descriptions, so only its dynamic type sets it apart from a
// Lamp.
class DimLamp : public Lamp {};

class Switch : public Engine::Component {
public:
    bool on = false;
    static auto FieldDescription() { return std::tuple{Common::Utils::Field("on", &Switch::on)}; }
};

// Same names as Lamp's, other types.
struct Sketch {
    double brightness = 0;
    std::vector<int> colour{7};
    int flickers = 0;
    // Listed in a different order from Lamp's, so a copy that went by position and not by name
    // would fail.
    static auto FieldDescription() {
        using namespace Common::Utils;
        return std::tuple{Field("flickers", &Sketch::flickers), Field("colour", &Sketch::colour),
                          Field("brightness", &Sketch::brightness)};
    }
};

Lamp* MakeLamp(Engine::GameObject* object) {
    Lamp* lamp = object->AddComponent<Lamp>();
    lamp->brightness = 0.25f;
    lamp->colour = "amber";
    lamp->flickers = 3;
    lamp->setLabel("desk");
    lamp->setTitle("Lamp A");
    return lamp;
}

TEST(CopyComponentsTest, FieldsAndPropertiesAreCopiedByNameWhereTheValueFits) {
    Testing::TestRuntime test;
    Lamp* lamp = MakeLamp(Engine::GameObject::Create("A"));
    Sketch sketch;
    CopyComponents::CopyFields(*lamp, sketch);
    // The value 0.25 is exact in binary, so widening it from float to double changes nothing.
    EXPECT_DOUBLE_EQ(sketch.brightness, 0.25);
    EXPECT_EQ(sketch.flickers, 3);
    EXPECT_EQ(sketch.colour, std::vector<int>{7}); // a text does not fit a list: left as it was

    Lamp* other = Engine::GameObject::Create("B")->AddComponent<Lamp>();
    // CopyProperties carries the name property across as well, unlike Misc::CopyComponent further
    // down.
    CopyComponents::CopyProperties(*lamp, *other);
    EXPECT_EQ(other->label(), "desk");
    EXPECT_EQ(other->title(), "Lamp A");
    EXPECT_EQ(other->brightness, 1); // properties only
}

TEST(CopyComponentsTest, ACopyIsMadeOnlyBetweenComponentsOfOneType) {
    Testing::TestRuntime test;
    Lamp* lamp = MakeLamp(Engine::GameObject::Create("A"));
    Engine::GameObject* target = Engine::GameObject::Create("B");
    // Adds a new component to the target and copies both fields and properties to it.
    Lamp* copy = CopyComponents::AddComponent(target, *lamp);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->gameObject(), target);
    EXPECT_EQ(copy->colour, "amber");
    EXPECT_EQ(copy->label(), "desk");

    DimLamp* dim = target->AddComponent<DimLamp>();
    // A DimLamp pointer converts to a Lamp pointer, so this compiles; the types are compared at
    // run time, the answer is null and the target keeps its values.
    EXPECT_EQ(CopyComponents::GetCopyOf<Lamp>(dim, *lamp), nullptr);
    EXPECT_EQ(dim->colour, "white");
}

TEST(CopyComponentsTest, AnObjectsComponentsOfTheListedTypesAreCopiedOntoComponentsOfExactlyTheirType) {
    Testing::TestRuntime test;
    Engine::GameObject* from = Engine::GameObject::Create("From");
    MakeLamp(from);
    from->AddComponent<Switch>()->on = true;
    Engine::GameObject* to = Engine::GameObject::Create("To");
    DimLamp* dim = to->AddComponent<DimLamp>();

    // No filter is given, and the last argument turns property copying off, so only fields arrive.
    CopyComponents::CopyObjectComponents<Lamp, Switch>(from, to, nullptr, false);
    // The DimLamp is a Lamp too and was there first, so the lookup has to ask for the exact type
    // to find the added one.
    Lamp* added = CopyComponents::ExactComponent<Lamp>(to);
    ASSERT_NE(added, nullptr);
    EXPECT_NE(added, dim);
    EXPECT_EQ(added->flickers, 3);
    EXPECT_EQ(added->label(), ""); // without copyProperties
    EXPECT_EQ(dim->flickers, 0);
    EXPECT_TRUE(to->GetComponent<Switch>()->on);

    // The filter leaves the switch out; the lamp already there is the one written.
    Engine::GameObject* again = Engine::GameObject::Create("Again");
    Lamp* present = again->AddComponent<Lamp>();
    // The filter answers true for components to copy. It is false for a Switch, so none is added
    // to the target.
    CopyComponents::CopyObjectComponents<Lamp, Switch>(
        from, again, [](Engine::Component* c) { return dynamic_cast<Switch*>(c) == nullptr; }, true);
    // Still one lamp: a component of exactly the right type is reused and no second one is added.
    EXPECT_EQ(again->GetComponents<Lamp>().size(), 1u);
    EXPECT_EQ(present->label(), "desk");
    EXPECT_EQ(again->GetComponent<Switch>(), nullptr);
}

TEST(CopyComponentsTest, CopyComponentReusesOrAddsTheComponentAndLeavesTheNameProperty) {
    Testing::TestRuntime test;
    Lamp* lamp = MakeLamp(Engine::GameObject::Create("A"));
    Engine::GameObject* target = Engine::GameObject::Create("B");
    Lamp* copy = Misc::CopyComponent(*lamp, target);
    EXPECT_EQ(copy, target->GetComponent<Lamp>());
    EXPECT_EQ(copy->brightness, 0.25f);
    EXPECT_EQ(copy->label(), "desk");
    // Left empty because the title is reached through the name property, which this copy skips
    // while it still copies the label.
    EXPECT_EQ(copy->title(), "");
    lamp->flickers = 9;
    // The second call finds the component the first one added, writes the new values into it and
    // returns the same pointer.
    EXPECT_EQ(Misc::CopyComponent(*lamp, target), copy);
    EXPECT_EQ(copy->flickers, 9);

    DimLamp* dim = Engine::GameObject::Create("C")->AddComponent<DimLamp>();
    // Naming Lamp explicitly lets a DimLamp pass the compiler, but the mismatch is found at run
    // time and throws, where GetCopyOf answers null.
    EXPECT_THROW(Misc::CopyComponent<Lamp>(*dim, target), std::invalid_argument);
}

TEST(CopyComponentsTest, ADictionaryBecomesARecordByItsFieldNames) {
    using Common::Utils::Json;
    // Each JSON value is converted to the type of the field its key names, so the list of numbers
    // fills the vector.
    Sketch sketch = Misc::ConvertDictionaryTo<Sketch>(
        {{"flickers", Json(4)}, {"colour", Json::array({1, 2})}, {"brightness", Json(0.5)}});
    EXPECT_EQ(sketch.flickers, 4);
    EXPECT_EQ(sketch.colour, (std::vector<int>{1, 2}));
    EXPECT_DOUBLE_EQ(sketch.brightness, 0.5);
    // A key that matches no field is an error and is not ignored.
    EXPECT_THROW(Misc::ConvertDictionaryTo<Sketch>({{"shade", Json(1)}}), std::invalid_argument);
}

} // namespace CopyComponentsTests
