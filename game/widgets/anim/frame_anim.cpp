/*
 * Plays a list of sprites as an animation: each update gathers time, and once a frame's share has
 * passed, moves the index by one and hands the sprite to the subclass to show.
 */
#include "game/widgets/anim/frame_anim.h"

#include <algorithm>

#include "platform/engine/game_time.h"

namespace Meridel::Game {

void FrameAnim::Describe(Fields& fields) {
    fields("mSprites", m_Sprites)("mFrameRate", m_FrameRate);
    fields("mAutoPlay", m_AutoPlay)("mLoop", m_Loop)("mReverse", m_Reverse);
}

void FrameAnim::Play(bool rev) {
    m_Playing = true;
    m_Reverse = rev;
}

void FrameAnim::ResetAndStop() {
    m_Playing = false;
    m_FrameIndex = 0;
    if (!m_Sprites.empty()) Show(m_Sprites.front());
}

void FrameAnim::Update() {
    if (!m_Playing) return;
    if (m_Timer * m_FrameRate <= 1) {
        m_Timer += Time::deltaTime();
    } else {
        m_Timer = 0;
        Step();
    }
}

void FrameAnim::Step() {
    const int count = static_cast<int>(m_Sprites.size());
    const int next = m_FrameIndex + (m_Reverse ? -1 : 1);
    if (m_Loop && count == 0) return;
    // Adding `count` keeps a backward loop in range: from 0 of 5 it goes to 4. Without looping,
    // the index may rest one past an end, so that playing the other way starts with the end frame.
    m_FrameIndex = m_Loop ? (next + count) % count : std::clamp(next, -1, count);
    if (m_FrameIndex >= 0 && m_FrameIndex < count) return Show(m_Sprites[static_cast<std::size_t>(m_FrameIndex)]);
    // Cleared before the callback, so that the callback can call Play again.
    m_Playing = false;
    cbOnSinglePlayFinished(m_Reverse);
}

}  // namespace Meridel::Game
