/*
 * Counts frames against real time and divides by the time that really passed, not by the set
 * interval, so a late frame does not skew the figure.
 */
#include "game/widgets/show_fps.h"

#include "platform/engine/game_time.h"

namespace Meridel::Game {

void ShowFps::Describe(Fields& fields) {
    fields("f_UpdateInterval", m_UpdateInterval);
    fields("m_HighQuaRate", m_HighQuaRate)("m_LowQuaRate", m_LowQuaRate)("m_QuaTag", m_QuaTag);
}

void ShowFps::Start() {
    m_LastInterval = Time::realtimeSinceStartup();
}

void ShowFps::Update() {
    ++m_Frames;
    const double now = Time::realtimeSinceStartup();
    if (now <= m_LastInterval + m_UpdateInterval) return;
    // 40 frames in 0.8 seconds give 50.
    m_Fps = static_cast<float>(std::exchange(m_Frames, 0) / (now - m_LastInterval));
    m_LastInterval = now;
}

}  // namespace Meridel::Game
