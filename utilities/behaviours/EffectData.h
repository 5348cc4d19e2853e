#pragma once

#include "engine/math/Vector3.h"
#include "engine/resources/Asset.h"

#include <memory>

// One timed effect in the list of an effect controller: which template to show, when, where and
// in which sorting layer. The foldout flags only record which groups an editor shows opened.
struct EffectData {
    bool m_bFoldoutOpen = true;
    float m_fTimeSec = 0;
    std::shared_ptr<Engine::Prefab> m_goEffect;
    bool m_bTransformFoldout = true;
    Engine::Vector3 m_goPos{0, 0, 0};
    Engine::Vector3 m_goRotation{0, 0, 0}; // Euler angles
    Engine::Vector3 m_goScale{1, 1, 1};
    bool m_bSortingFoldout = true;
    int m_SortingLayerID = 0;
    int m_SortingOrder = 0;
};
