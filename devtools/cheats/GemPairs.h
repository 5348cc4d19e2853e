#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace Crystals {
class CrystalType;
class GemType;
} // namespace Crystals

namespace MainMenu::Cheat {

using GemPair = std::pair<std::shared_ptr<Crystals::CrystalType>, std::shared_ptr<Crystals::GemType>>;

// Every crystal type of the registry's "CrystalTypes" and, within it, every gem type of
// "GemTypes", in category order; none without the registry.
std::vector<GemPair> AllGemPairs();
// `count` gems of the pair into the gem collection, which is then stored.
void AddToCollection(const GemPair& pair, int count);

} // namespace MainMenu::Cheat
