/*
 * Shows health by switching renderers between the shared material and a private copy, so damage to
 * one crystal doesn't colour the others. Start records the shared material, SetHPPercent picks the
 * material and sets a fade target, and Update writes the fading value into the copy.
 */
#include "gameplay/crystals/HPDisplayMaterial.h"

#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"

const std::shared_ptr<Engine::Material>& HPDisplayMaterial::DamageMaterial() {
    if (!_Material && _OrginalMaterial) {
        _Material = _OrginalMaterial->Clone(_OrginalMaterial->GetName() + " (Damage)");
    }
    return _Material;
}

void HPDisplayMaterial::Start() {
    // The first renderer's material stands for all of them: at full health every renderer in the
    // list gets it.
    Engine::MeshRenderer* first = Renderers.empty() ? nullptr : Renderers.front().Get();
    _OrginalMaterial = first ? first->sharedMaterial() : nullptr;
    LerpHelper = {1, 1, 1};
    started_ = true;
}

void HPDisplayMaterial::SetHPPercent(float percent) {
    // Before Start the shared material isn't recorded yet, so going on would put a null material
    // on the renderers.
    if (!started_ || !IsActiveAndEnabled()) {
        return;
    }
    percent = Engine::Mathf::Clamp01(percent);
    if (percent == 1) {
        SetMaterial(_OrginalMaterial);
        return;
    }
    SetMaterial(DamageMaterial());
    // The fade starts from the previous target, even if the last fade had not got there yet.
    LerpHelper.Reset(LerpHelper.To, percent);
}

void HPDisplayMaterial::Update() {
    if (LerpHelper.Done()) {
        return;
    }
    // A frame of 0.1 s with a ChangeTime of 0.5 advances the fade by 0.2; a ChangeTime of 0 or
    // less finishes it in one step without dividing by it.
    float value = LerpHelper.Process(ChangeTime > 0 ? Engine::Time::deltaTime() / ChangeTime : 1);
    if (const auto& material = DamageMaterial()) {
        material->SetFloat(MaterialPropName, value);
    }
}

void HPDisplayMaterial::OnDestroy() {
    _Material.reset();
    _OrginalMaterial.reset();
}

void HPDisplayMaterial::SetMaterial(const std::shared_ptr<Engine::Material>& material) {
    for (const auto& renderer : Renderers) {
        if (Engine::MeshRenderer* r = renderer.Get()) {
            r->SetSharedMaterial(material);
        }
    }
}
