#pragma once

#include "platform/engine/canvas/controls/button.h"
#include "platform/engine/canvas/text/label.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/effects/particle_system.h"

namespace Testing {

/// Runs the scene of tests/e2e/content, and tells the log what reaches it from the window.
class SceneProbe final : public Platform::Behaviour {
public:
    void Describe(Platform::Fields& fields) override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    void OnClick();
    Platform::Routine ReportPictures();

    Platform::Ref<Platform::Button> m_Button;
    Platform::Ref<Platform::Label> m_Label;
    Platform::Ref<Platform::ParticleSystem> m_Particles;
    Platform::Ref<Platform::Node> m_Mask;
    int m_Clicks = 0;
};

}  // namespace Testing
