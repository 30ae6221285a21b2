/*
 * Holds a material's settings and works out from them how to draw. Floats and vectors live in two
 * separate lists searched by name, while "_Color" is diverted to the colour field. Queue, blending
 * and depth writing are worked out at each call: a setting of the material wins, and without one
 * the shader kind decides. Default materials and shaders come from one table for each type,
 * indexed by kind.
 */
#include "platform/engine/render/material.h"

#include <algorithm>

#include "platform/base/core/run_local.h"

namespace Platform {
namespace {

constexpr std::string_view kColor = "_Color";

/// One T for each ShaderKind.
template <class T>
struct PerShader {
    PerShader() {
        for (const EnumMember& member : MembersOf(ShaderKind{})) {
            all.push_back(std::make_shared<T>(static_cast<ShaderKind>(member.value)));
        }
    }

    // The kind's number is the index, so Additive finds entry 3. at() throws std::out_of_range for
    // a number beyond the table.
    static const AssetPtr<T>& Of(ShaderKind kind) {
        return RunLocal<PerShader>().all.at(static_cast<std::size_t>(kind));
    }

    std::vector<AssetPtr<T>> all;
};

// Null when the name is absent; with duplicates, the first is found. The pointer goes into the
// vector, so it is good only until a property is added.
auto* FindValue(auto& properties, std::string_view name) {
    const auto found = std::ranges::find_if(properties, [name](const auto& each) { return each.name == name; });
    return found == properties.end() ? nullptr : &found->value;
}

void SetValue(auto& properties, std::string_view name, auto value) {
    if (auto* existing = FindValue(properties, name)) {
        *existing = value;
    } else {
        properties.push_back({std::string(name), value});
    }
}

}  // namespace

EnumMembers MembersOf(ShaderKind) {
    using enum ShaderKind;
    // PerShader fills its table in this order and reads it by enum value, so the order must be
    // that of ShaderKind, with no member left out.
    static constexpr EnumMember kMembers[] = {
        {Lit, "Lit"},  {Unlit, "Unlit"}, {Sprite, "Sprite"}, {Additive, "Additive"}, {HighlightMask, "HighlightMask"},
        {Wipe, "Wipe"}};
    return kMembers;
}

Shader::Shader(ShaderKind kind) : m_Kind(kind) {
    setName(EnumName(kind));
}

AssetPtr<Shader> Shader::Find(std::string_view name) {
    const std::optional<ShaderKind> kind = ParseEnum<ShaderKind>(name);
    return kind ? Of(*kind) : nullptr;
}

const AssetPtr<Shader>& Shader::Of(ShaderKind kind) {
    return PerShader<Shader>::Of(kind);
}

const AssetPtr<Material>& Material::Default(ShaderKind shader) {
    return PerShader<Material>::Of(shader);
}

void Material::Describe(Fields& fields) {
    Settings& own = m_Settings;
    fields("shader", own.shader)("color", own.color)("texture", own.texture)("floats", own.floats);
    fields("vectors", own.vectors)("keywords", own.keywords)("renderQueue", own.renderQueue);
}

bool Material::HasProperty(std::string_view name) const {
    return name == kColor || FindValue(m_Settings.floats, name) || FindValue(m_Settings.vectors, name);
}

float Material::GetFloat(std::string_view name) const {
    const float* value = FindValue(m_Settings.floats, name);
    return value ? *value : 0;
}

void Material::SetFloat(std::string_view name, float value) {
    SetValue(m_Settings.floats, name, value);
}

// A name set only as a float reads as zero here, and one set only as a vector reads as zero in
// GetFloat.
Vector4 Material::GetVector(std::string_view name) const {
    if (name == kColor) return {color().r, color().g, color().b, color().a};
    const Vector4* value = FindValue(m_Settings.vectors, name);
    return value ? *value : Vector4(0);
}

void Material::SetVector(std::string_view name, Vector4 value) {
    if (name == kColor) return setColor({value.r, value.g, value.b, value.a});
    SetValue(m_Settings.vectors, name, value);
}

Color Material::GetColor(std::string_view name) const {
    const Vector4 value = GetVector(name);
    return {value.r, value.g, value.b, value.a};
}

// Goes through SetVector so that "_Color" reaches the colour field and not the list.
void Material::SetColor(std::string_view name, Color value) {
    SetVector(name, {value.r, value.g, value.b, value.a});
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::ranges::find(m_Settings.keywords, keyword) != m_Settings.keywords.end();
}

void Material::EnableKeyword(std::string_view keyword) {
    if (!IsKeywordEnabled(keyword)) m_Settings.keywords.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    std::erase(m_Settings.keywords, keyword);
}

bool Material::hasOpaqueShader() const {
    return m_Settings.shader == ShaderKind::Lit || m_Settings.shader == ShaderKind::Unlit;
}

// Any negative setting means the shader's own queue: Lit gives 2000 and Sprite 3000. Blending has
// no say, so a Lit material with "_DstBlend" 1 stays in queue 2000.
int Material::renderQueue() const {
    if (m_Settings.renderQueue >= 0) return m_Settings.renderQueue;
    return hasOpaqueShader() ? kOpaqueQueue : kTransparentQueue;
}

Blend Material::blend() const {
    if (const float* behind = FindValue(m_Settings.floats, "_DstBlend")) {
        return *behind == 0 ? Blend::Opaque : *behind == 1 ? Blend::Additive : Blend::Alpha;
    }
    if (hasOpaqueShader()) return Blend::Opaque;
    return m_Settings.shader == ShaderKind::Additive ? Blend::Additive : Blend::Alpha;
}

// Follows the shader and not blend(): a Sprite with "_DstBlend" 0 is opaque but writes no depth
// until "_ZWrite" is set to something other than 0.
bool Material::writesDepth() const {
    const float* writes = FindValue(m_Settings.floats, "_ZWrite");
    return writes ? *writes != 0 : hasOpaqueShader();
}

std::optional<Rect> Material::clipRect() const {
    // "_MaxX" alone switches clipping on, and the other three read as 0 when unset. Corners (-2,
    // -1) and (3, 4) give a rectangle at (-2, -1) of size 5 by 5.
    if (!FindValue(m_Settings.floats, "_MaxX")) return std::nullopt;
    const Vector2 min(GetFloat("_MinX"), GetFloat("_MinY"));
    return Rect{min.x, min.y, GetFloat("_MaxX") - min.x, GetFloat("_MaxY") - min.y};
}

}  // namespace Platform
