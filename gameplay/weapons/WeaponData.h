#pragma once

#include "engine/resources/Asset.h"

#include <memory>

class AudioClipsChanger;

namespace Weapons {

// The data asset of one weapon.
class WeaponData : public Engine::Asset {
public:
    using Engine::Asset::Asset;

    // Clip overrides applied when the weapon is selected; may be empty.
    std::shared_ptr<::AudioClipsChanger> _AudioClipsChanger;

    const std::shared_ptr<::AudioClipsChanger>& AudioClipsChanger() const { return _AudioClipsChanger; }
};

} // namespace Weapons
