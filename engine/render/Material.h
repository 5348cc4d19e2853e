#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/resources/Asset.h"

#include <map>
#include <memory>
#include <string>

namespace Engine {

// How a surface is drawn: a shading model, a blend mode and named parameters (floats, colours,
// 4-vectors and textures with an offset and a scale each). The drawing reads "_Color" (tint,
// white by default), "_MainTex" (the main texture, its offset and scale) and "_EmissionColor"
// (light of its own, lit shading only); the other parameters are free for game effects. Parameters
// never set read as zero (no texture, offset 0, scale 1). Materials are shared by every renderer
// that holds them; a renderer makes copies of its own on request (Renderer::materials).
class Material : public Asset {
public:
    enum class Shading {
        Lit,   // the scene's directional light and ambient colour
        Unlit, // the colour as it is
    };
    enum class Blend {
        Opaque,
        Transparent, // mixed over what lies behind by its alpha
        Additive,    // added to what lies behind, weighted by its alpha
    };

    static constexpr int OpaqueQueue = 2000;
    static constexpr int TransparentQueue = 3000;
    // Queues from this one on draw after the opaque ones, farthest first.
    static constexpr int FirstTransparentQueue = 2501;

    explicit Material(std::string name = "Material");
    // A new material with every setting and parameter of this one.
    std::shared_ptr<Material> Clone(std::string name) const;

    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;

    // Draw order group: the one set, else OpaqueQueue for opaque blending and TransparentQueue
    // for the others.
    int renderQueue() const;
    // A value below 0 goes back to the blend mode's queue.
    void SetRenderQueue(int queue) { renderQueue_ = queue; }
    bool isTransparent() const { return renderQueue() >= FirstTransparentQueue; }

    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& color) { SetColor("_Color", color); }
    std::shared_ptr<Texture2D> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture2D> texture) { SetTexture("_MainTex", std::move(texture)); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(const Vector2& offset) { SetTextureOffset("_MainTex", offset); }
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void SetMainTextureScale(const Vector2& scale) { SetTextureScale("_MainTex", scale); }

    // Whether a parameter of that name has been set, of any kind.
    bool HasProperty(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    Color GetColor(const std::string& name) const;
    void SetColor(const std::string& name, const Color& value);
    Vector4 GetVector(const std::string& name) const;
    void SetVector(const std::string& name, const Vector4& value);
    std::shared_ptr<Texture2D> GetTexture(const std::string& name) const;
    void SetTexture(const std::string& name, std::shared_ptr<Texture2D> texture);
    Vector2 GetTextureOffset(const std::string& name) const;
    void SetTextureOffset(const std::string& name, const Vector2& offset);
    Vector2 GetTextureScale(const std::string& name) const;
    void SetTextureScale(const std::string& name, const Vector2& scale);

private:
    struct TextureSlot {
        std::shared_ptr<Texture2D> texture;
        Vector2 offset;
        Vector2 scale{1, 1};
    };
    TextureSlot& Slot(const std::string& name) { return textures_[name]; }

    int renderQueue_ = -1;
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, Vector4> vectors_;
    std::map<std::string, TextureSlot> textures_;
};

} // namespace Engine
