/*
 * Starts scenes with a managers container and checks which managers it registers, in which order
 * it initialises them and how it answers lookups by type. The recording managers write their type
 * name and the session number they see into two global lists, from which the tests read the order.
 * A failing start does not throw into the test: the engine logs it, and the message is taken back
 * out of the log. The session number rises after a start that ran through, so it also tells
 * success from failure.
 */
#include "core/managers/ManagersContainer.h"

#include "core/connection/ConnectionInfoManager.h"
#include "core/connection/PlayerSession.h"
#include "core/managers/Manager.h"
#include "core/states/StateMachineManager.h"
#include "engine/object/GameObject.h"
#include "tests/core/support/BuildScene.h"
#include "tests/core/support/ManagersScene.h"
#include "tests/support/TestRuntime.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;
using Common::Managers::Manager;
using Common::Managers::ManagersContainer;

namespace ContainerTests {

// Global because the managers write here from their Init. Both lists outlive a runtime, so they
// must be cleared before a scene is loaded.
std::vector<std::string> initialised;
std::vector<int> sessionsSeen;

// Not derived from Manager, so a lookup by this type has to be answered from the concrete type of
// a registered manager.
class IService {
public:
    virtual ~IService() = default;
};
class IOther {
public:
    virtual ~IOther() = default;
};

// Records its Init; declares the dependencies it is given.
class Recording : public Manager {
public:
    // Filled in while the scene is built, before the container's start asks for it.
    std::vector<const Type*> dependencies;
    bool failInit = false;
    std::vector<const Type*> GetDependencies() const override { return dependencies; }

protected:
    // Records first and throws afterwards, so a manager whose Init fails still appears in the
    // list. The name is the short one, "Alpha", while the container's error messages use
    // "ContainerTests.Alpha".
    void Init() override {
        initialised.push_back(Type::OfObject(*this).Name());
        sessionsSeen.push_back(Common::Utils::PlayerSession::GetSessionNo());
        if (failInit) {
            throw std::runtime_error("init failed");
        }
    }
};
// Separate types without content of their own, since the container refuses two managers of the
// same type.
class Alpha : public Recording {};
class Beta : public Recording {};
class Gamma : public Recording {};
class Delta : public Recording {};
class Service : public Recording, public IService {};
// Can stand in for Service and for IService, which lets the tests set a subclass against an exact
// match.
class DerivedService : public Service {};
// The one manager here that is an IOther, so a lookup of that type misses until this one is added.
class OtherService : public Recording, public IService, public IOther {};

// Looks a service up from its own Awake, before the container of its scene has woken.
class EarlyLookup : public Component {
public:
    Alpha* found = nullptr;

protected:
    void Awake() override { found = Manager::Get<Alpha>(); }
};

} // namespace ContainerTests

namespace {

using namespace ContainerTests;

// The text of the exception that left the container's start-up, as the engine logged it.
// The exception's message as the start logged it (the log indents the lines after the first).
std::string StartFailure(const Testing::LogCapture& log) {
    const std::string prefix = "Exception in Common.Managers.ManagersContainer.Awake: ";
    for (const std::string& text : log.Texts(LogLevel::Error)) {
        // A search backwards from position 0 can match nowhere but at the start, so this is a
        // prefix test.
        if (text.rfind(prefix, 0) == 0) {
            std::string message = text.substr(prefix.size());
            // Undoes the log's indentation. The search stops at the newline, ++at steps past it
            // and two blanks are erased there, so "first!\n  Change" becomes "first!\nChange". The
            // next search goes on from behind that newline.
            for (size_t at = 0; (at = message.find("\n  ", at)) != std::string::npos;) {
                message.erase(++at, 2);
            }
            return message;
        }
    }
    // An empty text means that no failed start was logged, which the dependency test compares
    // against in its good cases.
    return {};
}

class ManagersContainerTest : public ::testing::Test {
protected:
    void SetUp() override {
        initialised.clear();
        sessionsSeen.clear();
    }
    Testing::TestRuntime test;
    Testing::LogCapture log;
};

TEST_F(ManagersContainerTest, ManagersAreInitialisedDepthFirstInTreeOrder) {
    Delta* onContainer = nullptr;
    ManagersContainer* container = CoreTesting::LoadManagers([&](GameObject* root) {
        onContainer = root->AddComponent<Delta>();
        GameObject* first = GameObject::Create("first", root);
        first->AddComponent<Alpha>();
        GameObject* deeper = GameObject::Create("deeper", first);
        CoreTesting::AddManager<Beta>(deeper, "deepest");
        // Being inactive does not hide a manager: Gamma is added here and must still be registered
        // and initialised in its place.
        GameObject* inactive = GameObject::Create("second", root);
        inactive->AddComponent<Gamma>();
        inactive->SetActive(false);
        CoreTesting::AddManager<Service>(root, "third");
    });
    // An object's own manager comes before those of its children, and a branch is finished before
    // the next sibling: first gives Alpha, deepest Beta, second Gamma and third Service.
    EXPECT_EQ(initialised, (std::vector<std::string>{"Alpha", "Beta", "Gamma", "Service"}));
    std::vector<std::string> registered;
    for (Manager* manager : container->GetManagers()) {
        registered.push_back(Type::OfObject(*manager).Name());
    }
    EXPECT_EQ(registered, initialised);
    // A manager on the container's own object does not count.
    EXPECT_EQ(Manager::Get<Delta>(), nullptr);
    EXPECT_FALSE(Manager::Contains<Delta>());
    EXPECT_TRUE(Manager::Contains<Gamma>());
}

TEST_F(ManagersContainerTest, AServiceLookedUpBeforeTheContainerWokeIsAlreadyInitialised) {
    EarlyLookup* early = nullptr;
    Alpha* alpha = nullptr;
    CoreTesting::BuildScene([&] {
        early = GameObject::Create("early")->AddComponent<EarlyLookup>();
        GameObject* root = GameObject::Create("Managers");
        root->AddComponent<ManagersContainer>();
        alpha = CoreTesting::AddManager<Alpha>(root, "alpha");
    });
    EXPECT_EQ(early->found, alpha);
    // One entry and session 1 together show that the start did not run a second time when the
    // container itself woke.
    EXPECT_EQ(initialised, std::vector<std::string>{"Alpha"});
    EXPECT_EQ(Common::Utils::PlayerSession::GetSessionNo(), 1);
}

TEST_F(ManagersContainerTest, ADuplicateTypeStopsTheStartBeforeAnyInit) {
    CoreTesting::LoadManagers([](GameObject* root) {
        CoreTesting::AddManager<Alpha>(root, "a");
        CoreTesting::AddManager<Beta>(root, "b");
        CoreTesting::AddManager<Alpha>(root, "again");
    });
    EXPECT_EQ(StartFailure(log), "Duplicated manager type in managers tree! --> ContainerTests.Alpha");
    // Beta is no duplicate and stands before the second Alpha, yet it was not initialised either:
    // the types of the whole tree are checked before the first Init.
    EXPECT_TRUE(initialised.empty());
    EXPECT_EQ(Common::Utils::PlayerSession::GetSessionNo(), 0);
}

struct DependencyCase {
    // Becomes part of the test's name, so it must be unique among the cases and hold nothing but
    // letters, digits and underscores.
    const char* name;
    std::function<void(GameObject*)> provider; // the managers placed before the dependent
    const Type* dependency;
    std::string failure; // empty: the start succeeds
};

// Builds on the fixture above, so a case also gets a fresh runtime, empty lists and its own log
// capture.
class ManagersDependencyTest : public ManagersContainerTest,
                               public ::testing::WithParamInterface<DependencyCase> {};

TEST_P(ManagersDependencyTest, DependenciesMustBeInitialisedFirst) {
    const DependencyCase& c = GetParam();
    CoreTesting::LoadManagers([&](GameObject* root) {
        c.provider(root);
        // Alpha is needed in each case and each provider places it; the second dependency is what
        // varies.
        CoreTesting::AddManager<Gamma>(root, "dependent")->dependencies = {&Type::Of<Alpha>(), c.dependency};
        CoreTesting::AddManager<Delta>(root, "after");
    });
    if (c.failure.empty()) {
        EXPECT_EQ(StartFailure(log), "");
        // Delta stands behind the dependent, so finding it last shows that the start went on past
        // Gamma to the end.
        EXPECT_EQ(initialised.back(), "Delta");
        EXPECT_EQ(Common::Utils::PlayerSession::GetSessionNo(), 1);
    } else {
        EXPECT_EQ(StartFailure(log), c.failure);
        // The managers before the dependent stay initialised; it and those after it never are.
        EXPECT_EQ(initialised.back(), "Alpha");
        EXPECT_EQ(Common::Utils::PlayerSession::GetSessionNo(), 0);
    }
}

// The first three cases meet the second dependency by exact type, by interface and by base class.
// In the last one Delta does exist, but the test adds it after Gamma, so being in the tree is not
// enough: it must have been initialised earlier.
INSTANTIATE_TEST_SUITE_P(
    Cases, ManagersDependencyTest,
    ::testing::Values(
        DependencyCase{"ExactType",
                       [](GameObject* root) {
                           CoreTesting::AddManager<Alpha>(root, "alpha");
                           CoreTesting::AddManager<Beta>(root, "beta");
                       },
                       &Type::Of<Beta>(), ""},
        DependencyCase{"Interface",
                       [](GameObject* root) {
                           CoreTesting::AddManager<Alpha>(root, "alpha");
                           CoreTesting::AddManager<Service>(root, "service");
                       },
                       &Type::Of<IService>(), ""},
        DependencyCase{"BaseClass",
                       [](GameObject* root) {
                           CoreTesting::AddManager<Alpha>(root, "alpha");
                           CoreTesting::AddManager<DerivedService>(root, "derived");
                       },
                       &Type::Of<Service>(), ""},
        DependencyCase{
            "NotYetInitialised", [](GameObject* root) { CoreTesting::AddManager<Alpha>(root, "alpha"); },
            &Type::Of<Delta>(),
            "Manager type ContainerTests.Gamma needs manager ContainerTests.Delta to be initialized "
            "first!\nChange gameObjects tree order to fulfill the dependencies."}),
    [](const ::testing::TestParamInfo<DependencyCase>& info) { return std::string(info.param.name); });

TEST_F(ManagersContainerTest, AFailingInitLeavesTheStartWithoutLaterManagersOrSessionCount) {
    CoreTesting::LoadManagers([](GameObject* root) {
        CoreTesting::AddManager<Alpha>(root, "alpha")->failInit = true;
        CoreTesting::AddManager<Beta>(root, "beta");
    });
    EXPECT_EQ(StartFailure(log), "init failed");
    // Alpha recorded itself before it threw. Beta is missing because the exception ended the loop
    // over the managers.
    EXPECT_EQ(initialised, std::vector<std::string>{"Alpha"});
    EXPECT_EQ(Common::Utils::PlayerSession::GetSessionNo(), 0);
}

TEST_F(ManagersContainerTest, DebugAfterBuildLogsEachInitialisationAsAWarning) {
    CoreTesting::BuildScene([] {
        GameObject* root = GameObject::Create("Managers");
        // Set while the scene is still being built, because the start that reads the flag follows
        // right after.
        root->AddComponent<ManagersContainer>()->debugAfterBuild = true;
        CoreTesting::AddManager<Alpha>(root, "alpha");
    });
    auto warnings = log.Texts(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].rfind("Initializing Alpha ", 0), 0u);
    // The prefix "Initializing Alpha " is 19 characters long, so the rest starts at index 19.
    // std::stod throws if no number begins there.
    EXPECT_NO_THROW((void)std::stod(warnings[0].substr(19)));
}

TEST_F(ManagersContainerTest, LookupsAnswerTheExactTypeThenTheFirstInstanceAndRememberIt) {
    Service* service = nullptr;
    DerivedService* derived = nullptr;
    ManagersContainer* container = CoreTesting::LoadManagers([&](GameObject* root) {
        CoreTesting::AddManager<Alpha>(root, "alpha");
        // Placed ahead of the plain Service on purpose: a search that took the first match would
        // answer a lookup of Service with this one.
        derived = CoreTesting::AddManager<DerivedService>(root, "derived");
        service = CoreTesting::AddManager<Service>(root, "service");
    });
    EXPECT_EQ(Manager::Get<Service>(), service);  // exact type beats the earlier subclass
    EXPECT_EQ(Manager::Get<IService>(), derived); // the first in tree order
    // No manager has exactly the type Recording, but all of them derive from it, so the first in
    // the tree answers.
    EXPECT_EQ(Manager::Get(Type::Of<Recording>()), Manager::Get<Alpha>());
    EXPECT_EQ(Manager::Get<IOther>(), nullptr);

    // A service added in front later: the remembered answer stays, the miss was not remembered.
    std::vector<Manager*> added;
    OtherService* other = container->AppendIfNotPresent<OtherService>(added, 0);
    // OtherService is an IService too and now stands at index 0, so a new search would return it.
    // Getting derived shows that the earlier answer was reused.
    EXPECT_EQ(Manager::Get<IService>(), derived);
    EXPECT_EQ(Manager::Get<IOther>(), other);
    EXPECT_EQ(container->GetManager<OtherService>(), other);
    EXPECT_TRUE(container->ContainsManager<IOther>());
}

TEST_F(ManagersContainerTest, AppendIfNotPresentAddsANamedChildWithoutInitialisingIt) {
    ManagersContainer* container = CoreTesting::LoadManagers([](GameObject* root) {
        CoreTesting::AddManager<Alpha>(root, "alpha");
        CoreTesting::AddManager<Beta>(root, "beta");
    });
    std::vector<Manager*> added;
    // A type that is already there gives null and adds nothing to the list, which is why the list
    // holds just gamma further down.
    EXPECT_EQ(container->AppendIfNotPresent<Alpha>(added, 0), nullptr);
    Gamma* gamma = container->AppendIfNotPresent<Gamma>(added, 1);
    ASSERT_NE(gamma, nullptr);
    EXPECT_EQ(added, std::vector<Manager*>{gamma});
    EXPECT_EQ(gamma->gameObject()->GetName(), "Gamma");
    EXPECT_EQ(gamma->gameObject()->parent(), container->gameObject());
    // Index 1 puts the new child between alpha at 0 and beta, which moves to 2.
    EXPECT_EQ(gamma->gameObject()->GetSiblingIndex(), 1);
    // Lookups find it at once, although its Init has not run, as the unchanged list below shows.
    EXPECT_EQ(Manager::Get<Gamma>(), gamma);
    EXPECT_EQ(initialised, (std::vector<std::string>{"Alpha", "Beta"}));
}

// Does without the fixture because it needs two runtimes, one after the other, on the same folder.
TEST(ManagersSessionTest, TheSessionCounterIsRaisedAfterEveryStart) {
    Testing::TempFolder folder;
    for (int start = 1; start <= 2; ++start) {
        initialised.clear();
        sessionsSeen.clear();
        // Ends with each round, so the second runtime knows the count of the first through the
        // preferences kept in the shared folder and not through memory.
        Testing::TestRuntime test(
            Testing::TestRuntime::Options{.persistentPreferences = true, .dataFolder = folder.path()});
        CoreTesting::LoadManagers([](GameObject* root) {
            CoreTesting::AddManager<Alpha>(root, "alpha");
            CoreTesting::AddManager<Beta>(root, "beta");
        });
        // The counter is raised after the managers' Init: the first start sees 0 and leaves 1, the
        // second sees 1 and leaves 2.
        EXPECT_EQ(sessionsSeen, (std::vector<int>{start - 1, start - 1}));
        EXPECT_EQ(Common::Utils::PlayerSession::GetSessionNo(), start);
    }
}

} // namespace
