#pragma once

#include "core/events/EventContext.h"
#include "engine/resources/Asset.h"

#include <cstdint>
#include <memory>
#include <string>

class EventPropagator;

namespace Rankings {

class IRanking;

// A rule that turns something the player does into points of a server ranking. It is inactive
// until a ranking's requirement set initialises it with that ranking, and inactive again after
// Dispose. An asset of this base kind scores ScoreValue on each raise of listenedEvent; the kinds
// derived from it listen on the event bus for their own payloads.
class ScoringRequirement : public Engine::Asset {
public:
    static constexpr const char* ScoreCountKeyPrefix = "scoring.requirement.";

    using Engine::Asset::Asset;

    // Points when the settings' points map gives none for scoringKey.
    int32_t defaultScoreValue = 0;
    // The requirement's key in the server's points map and in its stored counter.
    std::string scoringKey;
    // The shared event on which the base kind scores; may be empty.
    std::shared_ptr<EventPropagator> listenedEvent;
    // The tile picture, else the tile template, of the rankings tab.
    std::shared_ptr<Engine::Sprite> sprite;
    std::shared_ptr<Engine::Prefab> customTemplate;

    // The points map's value for scoringKey when it is not 0, else defaultScoreValue; read when
    // scoring, so that a new settings download counts from the next event.
    virtual int32_t ScoreValue() const;
    virtual std::shared_ptr<Engine::Sprite> Sprite() const { return sprite; }
    virtual std::shared_ptr<Engine::Prefab> CustomTemplate() const { return customTemplate; }
    // Starts scoring into `toScore`; initialising again never doubles the scoring.
    virtual void Initialize(IRanking* toScore);
    // Stops scoring.
    virtual void Dispose();
    // The tile's second line.
    virtual std::string GetAdditionalInfo() const { return {}; }
    // The translation of scoringKey + ".translation", empty without one.
    virtual std::string GetToastString() const;
    // Adds ScoreValue to the scored ranking.
    virtual void OnEvent(const UEM::EventObjectPtr& argument);

    IRanking* scoredRanking() const { return scoredRanking_; }
    // The stored counter "scoring.requirement." + scoringKey.
    int32_t Score() const;
    // Sets the stored counter to 0 and saves the store at once.
    void ResetScoreCount();

protected:
    // AddScore of `points` on the scored ranking, without callbacks.
    void AddScore(int32_t points) const;

private:
    IRanking* scoredRanking_ = nullptr;
};

} // namespace Rankings
