#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/render/texture/texture.h"

namespace Platform {

/// The ways to draw. Each multiplies the vertex colour, the texture and "_Color".
enum class ShaderKind {
    /// Opaque, with the scene's light.
    Lit,
    /// Opaque.
    Unlit,
    /// Blended by alpha.
    Sprite,
    /// Added to what is behind it.
    Additive,
    /// Sprite with a hole of "_Shape" (1 rectangle, 2 circle, 3 rectangle with corners of "_Radium") and half sizes
    /// "_Width" and "_Height" at "_CenterX" and "_CenterY", in viewport units; "_Radio" is height over width. While
    /// "_CheckEdge" is positive the hole stays inside "_Edge" (left, bottom, right, top).
    HighlightMask,
    /// Sprite with a round hole of "_Radium", in texture coordinates, in its middle.
    Wipe,
};
EnumMembers MembersOf(ShaderKind);

/// A ShaderKind as an asset, named as the member is. Content may give one another name: {"kind": "Additive"}.
class Shader final : public Asset {
public:
    explicit Shader(ShaderKind kind = ShaderKind::Lit);

    void Describe(Fields& fields) override { fields("kind", m_Kind); }

    /// Null for an unknown name.
    static AssetPtr<Shader> Find(std::string_view name);
    static const AssetPtr<Shader>& Of(ShaderKind kind);

    [[nodiscard]] ShaderKind kind() const { return m_Kind; }
    /// Every device that the engine starts on runs all of them.
    [[nodiscard]] bool isSupported() const { return true; }

private:
    ShaderKind m_Kind;
};

enum class Blend { Opaque, Alpha, Additive };

/// A shader and its settings:
///
///     {"shader": "Lit", "color": "#ff8800", "texture": "Bricks", "floats": [{"name": "_ZWrite", "value": 0}],
///      "vectors": [], "keywords": [], "renderQueue": -1}
///
/// With any shader, "_DstBlend" (0 opaque, 1 additive, else by alpha) and "_ZWrite" override the shader's own;
/// "_MinX", "_MinY", "_MaxX" and "_MaxY" together clip to that rectangle of the world; and the keyword "_ALPHATEST_ON"
/// drops what is less than half opaque.
class Material final : public Asset {
public:
    static constexpr int kOpaqueQueue = 2000;
    /// Later queues are drawn back to front, by sorting order.
    static constexpr int kLastOpaqueQueue = 2500;
    static constexpr int kTransparentQueue = 3000;

    explicit Material(ShaderKind shader = ShaderKind::Lit) : m_Settings{.shader = shader} {}
    explicit Material(const Shader& shader) : Material(shader.kind()) {}

    /// The shared material that has nothing but that shader.
    static const AssetPtr<Material>& Default(ShaderKind shader);

    void Describe(Fields& fields) override;
    /// Takes everything but the name.
    void CopyPropertiesFrom(const Material& other) { m_Settings = other.m_Settings; }

    [[nodiscard]] ShaderKind shaderKind() const { return m_Settings.shader; }
    [[nodiscard]] const AssetPtr<Shader>& shader() const { return Shader::Of(m_Settings.shader); }
    void setShader(const Shader& shader) { m_Settings.shader = shader.kind(); }
    /// The same as "_Color".
    [[nodiscard]] Color color() const { return m_Settings.color; }
    void setColor(Color color) { m_Settings.color = color; }
    [[nodiscard]] const AssetPtr<Texture>& mainTexture() const { return m_Settings.texture; }
    void setMainTexture(AssetPtr<Texture> texture) { m_Settings.texture = std::move(texture); }

    // A property that was never set reads as zero.
    [[nodiscard]] bool HasProperty(std::string_view name) const;
    [[nodiscard]] float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    [[nodiscard]] int GetInt(std::string_view name) const { return SaturatingCast(GetFloat(name)); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    [[nodiscard]] Vector4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 value);
    [[nodiscard]] Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);

    [[nodiscard]] bool IsKeywordEnabled(std::string_view keyword) const;
    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);

    [[nodiscard]] int renderQueue() const;
    /// -1 goes back to the shader's own.
    void setRenderQueue(int queue) { m_Settings.renderQueue = queue; }
    [[nodiscard]] Blend blend() const;
    [[nodiscard]] bool writesDepth() const;
    [[nodiscard]] std::optional<Rect> clipRect() const;

private:
    template <class T>
    struct Property {
        std::string name;
        T value{};
        void Describe(Fields& fields) { fields("name", name)("value", value); }
    };

    struct Settings {
        ShaderKind shader;
        Color color;
        AssetPtr<Texture> texture;
        std::vector<Property<float>> floats;
        std::vector<Property<Vector4>> vectors;
        std::vector<std::string> keywords;
        int renderQueue = -1;
    };

    [[nodiscard]] bool hasOpaqueShader() const;

    Settings m_Settings;
};

}  // namespace Platform
