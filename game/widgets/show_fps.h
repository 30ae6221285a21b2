#pragma once

#include "framework/core/singleton/mono_singleton.h"
#include "game/prelude.h"

namespace Meridel::Game {

/// Measures the frame rate, for whoever wants to show it.
class ShowFps final : public TMonoSingleton<ShowFps> {
public:
    static constexpr std::string_view kSingletonName = "ShowFps";

    struct TextStyle {
        int fontSize = 36;
        Color color;
    };

    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

    /// Frames a second, over the last interval that has ended.
    [[nodiscard]] float fps() const { return m_Fps; }
    /// How the figure is meant to look.
    [[nodiscard]] static TextStyle myStyle() { return {}; }

private:
    /// In real seconds.
    float m_UpdateInterval = 0.5f;
    float m_HighQuaRate = 0;
    float m_LowQuaRate = 0;
    int m_QuaTag = 1;

    double m_LastInterval = 0;
    int m_Frames = 0;
    float m_Fps = 0;
};

}  // namespace Meridel::Game
