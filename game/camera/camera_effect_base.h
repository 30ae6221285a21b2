#pragma once

#include "game/prelude.h"
#include "platform/engine/render/material.h"
#include "platform/engine/scene/behaviour.h"

namespace Meridel::Game {

/// The base of effects on a camera's picture: it keeps a material on its shader.
class CameraEffectBase : public Behaviour {
public:
    void Describe(Fields& fields) override { fields("shader", shader)("material", material); }

    /// Null without a usable shader.
    const AssetPtr<Platform::Material>& Material() { return material = CheckShaderAndCreatMat(shader, material); }

    /// `current` if it is on that shader, else a new material that is.
    static AssetPtr<Platform::Material> CheckShaderAndCreatMat(const AssetPtr<Shader>& wanted,
                                                               const AssetPtr<Platform::Material>& current) {
        if (!wanted || !wanted->isSupported()) return nullptr;
        if (current && current->shaderKind() == wanted->kind()) return current;
        return std::make_shared<Platform::Material>(*wanted);
    }

    AssetPtr<Shader> shader;
    AssetPtr<Platform::Material> material;
};

}  // namespace Meridel::Game
