#pragma once

#include "engine/object/Component.h"
#include "engine/object/EngineObject.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

struct SummaryData;

// One gem row earned in a match: the row's gem picture, how many gems of it and their score.
class EarnedCollectionItem : public Engine::Component {
public:
    Engine::Ref<Engine::Image> GemImage;
    Engine::Ref<Engine::Text> AmountText;
    Engine::Ref<Engine::Text> ScoreText;

    // The picture of the row's sprite index (none outside the picture table), the amount in
    // decimal and the score without decimals.
    void SetUp(const SummaryData& row);
};
