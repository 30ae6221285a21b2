#pragma once

#include <optional>

#include "framework/core/singleton/mono_singleton.h"
#include "game/prelude.h"
#include "platform/engine/render/camera.h"

namespace Meridel::Game {

/// What both of the game's camera managers are: a node that carries a camera and fits it to the screen.
class CameraRig : public Behaviour, public ISingleton {
public:
    void Describe(Fields& fields) override;
    void OnSingletonInit() override;
    void Update() override;

    /// Keeps the width of the 9:16 design in view on a taller screen. An orthographic camera is fitted again
    /// whenever the window changes shape.
    void AdjustCamSize();
    /// What an orthographic camera sees of the world.
    [[nodiscard]] Rect GetScreenRect() const;
    /// Back to where it stood at first.
    void ResetCam();

    [[nodiscard]] Ref<Camera> gameplayCamera() const { return m_Cam; }
    [[nodiscard]] Vector3 camPosition() const { return node().position(); }
    void setCamPosition(Vector3 position) { node().setPosition(position); }
    [[nodiscard]] float ScreenHeight() const { return m_ScreenHeight; }
    [[nodiscard]] float ScreenWidth() const { return m_ScreenWidth; }

protected:
    Ref<Camera> m_Cam;
    Ref<Node> m_TrsCamTarget;
    /// The orthographic size that the scene gave the camera.
    float m_BaseSize = 0;

private:
    Vector3 m_OriginPos{0};
    Vector3 m_OriginRotate{0};
    std::optional<Vector2> m_FittedScreen;
    // Notes of the scene's author; no code depends on them.
    float m_ScreenHeight = 0;
    float m_ScreenWidth = 0;
    float m_HeightRatio = 1;
    float m_WidthRatio = 1;
    Vector3 m_TopDistance{0, 0.687f, 0};
    Vector3 m_BottomDistance{0, 1.38f, 0};
};

}  // namespace Meridel::Game
