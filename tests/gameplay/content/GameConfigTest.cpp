/*
 * Checks how the game configuration learns of the chosen arena. The configuration registers a
 * listener on the event bus, the raised selection event carries the arena, and from then on the
 * table accessors return the arena's own tables.
 */
#include "gameplay/content/GameConfig.h"

#include "core/events/UniversalEventsMagistral.h"
#include "core/events/payloads/MatchEvents.h"
#include "gameplay/content/ArenaConfig.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using UEM::UniversalEventsMagistral;

// The arena tab hands the config's listener to the bus; a selection then names the arena, whose
// tables the config reads through rather than copies.
TEST(GameConfigTest, TakesTheSelectedArenaAndReadsItsTablesThrough) {
    Testing::TestRuntime test;
    auto config = std::make_shared<Gameplay::Game::GameConfig>("GameConfig");
    EXPECT_FALSE(config->SelectedArena());
    // Before a selection the accessor returns an empty table, so it can be called without an
    // arena.
    EXPECT_TRUE(config->CrystalTypeChances().empty());

    auto& bus = UniversalEventsMagistral::Instance();
    bus.RegisterForEvent<Events::ArenaSelectedEvent>(
        UEM::EventCallback::Bind(config.get(), &Gameplay::Game::GameConfig::OnArenaSelected),
        UniversalEventsMagistral::EventLifeTime::All, UniversalEventsMagistral::ListenerLifeTime::Game);
    auto arena = std::make_shared<ArenaConfig>("Meadow");
    arena->_CrystalTypeChances.resize(2);
    bus.RaiseEvent<Events::ArenaSelectedEvent>(std::make_shared<const Events::ArenaSelectedEvent>(arena), nullptr,
                                               UniversalEventsMagistral::EventLifeTime::OneTime);
    // Checked without running a frame: the listener is called within RaiseEvent.
    EXPECT_EQ(config->SelectedArena(), arena);
    // Compares addresses and not contents, since an equal copy would pass a comparison by value.
    EXPECT_EQ(&config->CrystalTypeChances(), &arena->CrystalTypeChances());
    EXPECT_EQ(&config->GemTypeChances(), &arena->GemTypeChances());
}

} // namespace
