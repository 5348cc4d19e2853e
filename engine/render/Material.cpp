/*
 * Stores a surface's parameters in one map per kind, keyed by name. Setters create or overwrite an
 * entry, while getters look up without inserting and fall back to a default, so reading never
 * changes what HasProperty reports. Texture, offset and scale of one name share a slot, so they
 * can be set in any order.
 */
#include "engine/render/Material.h"

namespace Engine {
namespace {

template <class Map, class T> T ReadParameter(const Map& map, const std::string& name, T fallback) {
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}

} // namespace

Material::Material(std::string name) : Asset(std::move(name)) {
    // With this entry a new material reads as white; without it GetColor would fall back to clear.
    colors_["_Color"] = Color::white();
}

std::shared_ptr<Material> Material::Clone(std::string name) const {
    auto copy = std::make_shared<Material>(std::move(name));
    copy->shading = shading;
    copy->blend = blend;
    // Copies the raw field, not the result of renderQueue(), so a copy with no queue set still
    // follows its own blend mode if that changes later.
    copy->renderQueue_ = renderQueue_;
    copy->floats_ = floats_;
    copy->colors_ = colors_;
    copy->vectors_ = vectors_;
    // The slots hold shared pointers: the copy uses the same textures but has its own offsets and
    // scales.
    copy->textures_ = textures_;
    return copy;
}

int Material::renderQueue() const {
    if (renderQueue_ >= 0) {
        return renderQueue_;
    }
    return blend == Blend::Opaque ? OpaqueQueue : TransparentQueue;
}

bool Material::HasProperty(const std::string& name) const {
    // An offset or scale set alone counts too, since it creates a texture slot.
    return floats_.count(name) || colors_.count(name) || vectors_.count(name) || textures_.count(name);
}

float Material::GetFloat(const std::string& name) const {
    return ReadParameter(floats_, name, 0.0f);
}

void Material::SetFloat(const std::string& name, float value) {
    floats_[name] = value;
}

Color Material::GetColor(const std::string& name) const {
    return ReadParameter(colors_, name, Color::clear());
}

void Material::SetColor(const std::string& name, const Color& value) {
    colors_[name] = value;
}

Vector4 Material::GetVector(const std::string& name) const {
    return ReadParameter(vectors_, name, Vector4::zero());
}

void Material::SetVector(const std::string& name, const Vector4& value) {
    vectors_[name] = value;
}

std::shared_ptr<Texture2D> Material::GetTexture(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second.texture;
}

void Material::SetTexture(const std::string& name, std::shared_ptr<Texture2D> texture) {
    Slot(name).texture = std::move(texture);
}

Vector2 Material::GetTextureOffset(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? Vector2::zero() : it->second.offset;
}

void Material::SetTextureOffset(const std::string& name, const Vector2& offset) {
    Slot(name).offset = offset;
}

Vector2 Material::GetTextureScale(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? Vector2::one() : it->second.scale;
}

void Material::SetTextureScale(const std::string& name, const Vector2& scale) {
    Slot(name).scale = scale;
}

} // namespace Engine
