/*
 * Ticks small behaviour trees by hand and checks the status a composite reports and the order in
 * which its children ran. Scripted leaves append their names to a log owned by the fixture, and
 * the tests compare that log with the expected sequence. The log grows across updates unless a
 * test clears it, so one expected list may cover several ticks.
 */
#include "utilities/behaviourtree/LoopNode.h"
#include "utilities/behaviourtree/ParallelNode.h"
#include "utilities/behaviourtree/SelectorNode.h"
#include "utilities/behaviourtree/SequenceNode.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Common::BehaviourTrees;

// A leaf that plays back a script of statuses (repeating the last one) and logs each tick.
class ScriptedLeaf : public Node {
public:
    // Keeps a reference to the log, so the log must outlive the leaf. The script needs at least
    // one status, because Update limits its index to the size minus one.
    ScriptedLeaf(std::string name, std::vector<Status> script, std::vector<std::string>& ticks)
        : name_(std::move(name)), script_(std::move(script)), ticks_(ticks) {}

    void Update() override {
        ticks_.push_back(name_);
        // With the script {R, F} successive ticks give R, F, F and so on.
        SetStatus(script_[std::min(count_, script_.size() - 1)]);
        ++count_;
    }

private:
    std::string name_;
    std::vector<Status> script_;
    std::vector<std::string>& ticks_;
    size_t count_ = 0;
};

class BehaviourTreeTest : public ::testing::Test {
protected:
    std::shared_ptr<ScriptedLeaf> Leaf(std::string name, std::vector<Status> script) {
        return std::make_shared<ScriptedLeaf>(std::move(name), std::move(script), ticks);
    }
    std::vector<std::string> ticks;
};

constexpr Status S = Status::SUCCESS;
constexpr Status F = Status::FAILURE;
constexpr Status R = Status::RUNNING;

TEST_F(BehaviourTreeTest, SequenceStopsAtFirstChildThatDoesNotSucceedAndRestartsEachTick) {
    // The first tick stops at b, so c is not reached. The second starts over at a instead of
    // resuming at b, which fails this time.
    SequenceNode sequence(Leaf("a", {S}), Leaf("b", {R, F}), Leaf("c", {S}));
    sequence.Update();
    EXPECT_EQ(sequence.status(), R);
    EXPECT_EQ(ticks, (std::vector<std::string>{"a", "b"}));
    sequence.Update();
    EXPECT_EQ(sequence.status(), F);
    EXPECT_EQ(ticks, (std::vector<std::string>{"a", "b", "a", "b"}));
}

TEST_F(BehaviourTreeTest, SelectorStopsAtFirstChildThatDoesNotFail) {
    SelectorNode selector(Leaf("a", {F}), Leaf("b", {F, R}), Leaf("c", {F}));
    selector.Update();
    EXPECT_EQ(selector.status(), F);
    EXPECT_EQ(ticks, (std::vector<std::string>{"a", "b", "c"}));
    ticks.clear();
    // On its second tick b reports RUNNING, which ends the round before c.
    selector.Update();
    EXPECT_EQ(selector.status(), R);
    EXPECT_EQ(ticks, (std::vector<std::string>{"a", "b"}));
}

TEST_F(BehaviourTreeTest, EmptyCompositesReportTheirNeutralStatus) {
    SequenceNode sequence;
    SelectorNode selector;
    ParallelNode parallel;
    // Each preset differs from the status expected later, so the checks show that Update writes a
    // result even with no child to ask.
    selector.SetStatus(S);
    parallel.SetStatus(R);
    sequence.SetStatus(F);
    sequence.Update();
    selector.Update();
    parallel.Update();
    EXPECT_EQ(sequence.status(), S);
    EXPECT_EQ(selector.status(), F);
    EXPECT_EQ(parallel.status(), S);
}

TEST_F(BehaviourTreeTest, ParallelSucceedsOnlyWhileEveryChildRuns) {
    struct Case {
        std::vector<Status> first, second;
        Status expected;
    };
    // Two running children give SUCCESS, while a child that has succeeded or failed turns the
    // result into RUNNING. A first child that fails does not keep the second from being ticked.
    for (const Case& c : {Case{{R}, {R}, S}, Case{{S}, {R}, R}, Case{{R}, {F}, R}, Case{{F}, {S}, R}}) {
        ticks.clear();
        ParallelNode parallel(Leaf("a", c.first), Leaf("b", c.second));
        parallel.Update();
        EXPECT_EQ(parallel.status(), c.expected);
        EXPECT_EQ(ticks, (std::vector<std::string>{"a", "b"})) << "every child is ticked";
    }
}

TEST_F(BehaviourTreeTest, LoopRunsEachChildUntilItFinishesThenMovesOn) {
    // One child is ticked per update, and the loop itself stays RUNNING whether that child
    // succeeds or fails.
    LoopNode loop(Leaf("A", {R, R, S}), Leaf("B", {F}));
    EXPECT_EQ(loop.status(), R);
    for (int tick = 0; tick < 5; ++tick) {
        loop.Update();
        EXPECT_EQ(loop.status(), R);
    }
    // A ran for two ticks and finished on the third; B failed at once; then A again.
    EXPECT_EQ(ticks, (std::vector<std::string>{"A", "A", "A", "B", "A"}));
}

TEST_F(BehaviourTreeTest, LoopWithoutChildrenDoesNothingAndChildrenAddedLaterAreTicked) {
    LoopNode loop;
    loop.Update();
    EXPECT_EQ(loop.status(), R);
    EXPECT_EQ(loop.currentNodeIndex, 0);
    loop.Add(Leaf("A", {S}), Leaf("B", {S}));
    // The empty update left the index at 0, so A comes first, and after B the index wraps round to
    // A.
    loop.Update();
    loop.Update();
    loop.Update();
    EXPECT_EQ(ticks, (std::vector<std::string>{"A", "B", "A"}));
}

TEST_F(BehaviourTreeTest, SharedNodeIsTickedOncePerParent) {
    // The same leaf hangs under two sequences and its result is not remembered between them. The
    // second sequence goes on to x, whose failure reaches the root.
    auto shared = Leaf("shared", {S});
    SequenceNode root(std::make_shared<SequenceNode>(shared),
                      std::make_shared<SequenceNode>(shared, Leaf("x", {F})));
    root.Update();
    EXPECT_EQ(ticks, (std::vector<std::string>{"shared", "shared", "x"}));
    EXPECT_EQ(root.status(), F);
}

} // namespace
