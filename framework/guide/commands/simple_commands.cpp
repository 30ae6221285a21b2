/*
 * Commands that wait for a callback: one ends the step after a delay, the other plays a sound and
 * can end the step when the sound does.
 */
#include "framework/guide/commands/simple_commands.h"

#include "framework/res/audio/audio_mgr.h"

namespace Torvik {

void DelayCommand::OnStart() {
    const Run<int> callback(this, &DelayCommand::OnTimerCount);
    Timer& timer = Timer::S();
    HoldTimer(m_Seconds == Seconds::Real ? timer.Post2Really(callback, m_Delay) : timer.Post2Scale(callback, m_Delay));
}

void PlayAudioCommand::SetParam(const Args& param) {
    m_AudioName = GuideParam::AsText(param[0]);
    if (param.size() > 1) m_FinishStep = GuideParam::AsFlag(param[1]);
}

void PlayAudioCommand::OnStart() {
    m_AudioID = AudioMgr::S().PlaySound(m_AudioName, false, {this, &PlayAudioCommand::OnAoundPlayFinish});
}

void PlayAudioCommand::OnFinish(bool) {
    // Only an id above 0 is a sound to stop; clearing it makes a second call do nothing.
    if (m_AudioID > 0) AudioMgr::S().Stop(std::exchange(m_AudioID, -1));
}

void PlayAudioCommand::OnAoundPlayFinish(int) {
    // Cleared before FinishStep, so that OnFinish does not stop a sound that has already ended.
    m_AudioID = -1;
    if (m_FinishStep) FinishStep();
}

}  // namespace Torvik
