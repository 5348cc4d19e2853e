#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/EngineObject.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

// A loaded resource or a data asset: owned by shared pointers, named after its path's last part.
class Asset : public EngineObject {
public:
    explicit Asset(std::string name = {}) : EngineObject(std::move(name)) {}
};

class TextAsset : public Asset {
public:
    TextAsset(std::string name, std::string text) : Asset(std::move(name)), text_(std::move(text)) {}
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// How texture coordinates outside 0 to 1 read a texture: the edge pixels, or the texture again.
enum class TextureWrapMode { Clamp, Repeat };

// Decoded RGBA8 pixels, rows from the top. The display uploads them when first drawn.
class Texture2D : public Asset {
public:
    Texture2D(std::string name, int width, int height, std::vector<uint8_t> rgba)
        : Asset(std::move(name)), width_(width), height_(height), rgba_(std::move(rgba)) {}
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return rgba_; }
    // Decodes PNG, JPEG, BMP or TGA bytes; nullptr when they are not an image.
    static std::shared_ptr<Texture2D> Decode(std::string name, const std::vector<uint8_t>& bytes);

    // Read when the display uploads the texture; scrolling and tiling textures repeat.
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;

    // Set by the display when it has uploaded the texture.
    uint64_t gpuHandle = 0;

private:
    int width_, height_;
    std::vector<uint8_t> rgba_;
};

// How a sprite's mesh follows its picture: the whole rectangle, or tight around its opaque pixels.
enum class SpriteMeshType { FullRect, Tight };

// A picture: a texture (or a part of it) with a pivot.
class Sprite : public Asset {
public:
    Sprite(std::string name, std::shared_ptr<Texture2D> texture)
        : Asset(std::move(name)), texture_(std::move(texture)) {}
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    Vector2 size() const {
        return texture_ ? Vector2(float(texture_->width()), float(texture_->height())) : Vector2();
    }
    Vector2 pivot{0.5f, 0.5f};
    // How many of its pixels make one world unit, and its mesh kind: kept as made, for content
    // that reads them; the interface draws every sprite as its rectangle.
    float pixelsPerUnit = 100;
    SpriteMeshType meshType = SpriteMeshType::Tight;

private:
    std::shared_ptr<Texture2D> texture_;
};

// A sound file; the audio backend decodes it when it first plays.
class AudioClip : public Asset {
public:
    AudioClip(std::string name, std::filesystem::path file)
        : Asset(std::move(name)), file_(std::move(file)) {}
    const std::filesystem::path& file() const { return file_; }
    // Length in seconds, read from the file's header (WAV); 0 when unknown.
    float length() const { return length_; }
    void SetLength(float seconds) { length_ = seconds; }

    // Set by the audio backend when it has decoded the clip.
    std::shared_ptr<void> decoded;

private:
    std::filesystem::path file_;
    float length_ = 0;
};

// A template tree, made by a builder function. Instantiate builds a fresh copy.
class Prefab : public Asset {
public:
    using Builder = std::function<GameObject*(GameObject* parent)>;
    Prefab(std::string name, Builder builder) : Asset(std::move(name)), builder_(std::move(builder)) {}
    GameObject* Build(GameObject* parent) const { return builder_(parent); }

private:
    Builder builder_;
};

// A fresh copy of the template under `parent` (nullptr: at the root of the receiving scene),
// keeping the template's local placement.
GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr);
// The same, with the copy's root placed at a world position and rotation before its components
// are awoken.
GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        GameObject* parent = nullptr);

} // namespace Engine
