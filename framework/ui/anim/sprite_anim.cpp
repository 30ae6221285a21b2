/*
 * Plays named sprites as frames on a repeating timer. Restart drops the old run, loads the frames,
 * shows one and posts Step, which is bound to this object; CleanUp must therefore cancel the post
 * before the object goes.
 */
#include "framework/ui/anim/sprite_anim.h"

#include "framework/core/time/timer.h"

namespace Torvik {

void SpriteAnim::Describe(Fields& fields) {
    fields("m_TargetImage", m_TargetImage)("m_SpritesNames", m_SpritesNames)("m_Duration", m_Duration);
}

Ref<SpriteRenderer> SpriteAnim::targetImage() const {
    return m_TargetImage ? m_TargetImage : node().Get<SpriteRenderer>();
}

void SpriteAnim::setSpriteNames(std::vector<std::string> names) {
    m_SpritesNames = std::move(names);
    Restart();
}

void SpriteAnim::Restart() {
    CleanUp();
    if (!targetImage() || m_SpritesNames.empty()) return;
    m_ResLoader = ResLoader::Allocate("SpriteAnim");
    for (const std::string& name : m_SpritesNames) m_SpritesArray.push_back(m_ResLoader->LoadSync<Sprite>(name));
    Step(0);
    m_TimerID = Timer::S().Post2Scale({this, &SpriteAnim::Step}, m_Duration, Timer::kForever);
}

void SpriteAnim::Step(int) {
    // Of 3 frames, 0 follows 2. Restart keeps the index, and the modulo fits it to a shorter list.
    m_CurrentIndex = (m_CurrentIndex + 1) % m_SpritesArray.size();
    if (const Ref<SpriteRenderer> target = targetImage()) target->setSprite(m_SpritesArray[m_CurrentIndex]);
}

void SpriteAnim::CleanUp() {
    if (const Ref<Timer> timer = Timer::Existing()) timer->Cancel(std::exchange(m_TimerID, 0));
    // Emptied only after the cancel, as Step divides by the size.
    m_SpritesArray.clear();
    m_ResLoader = {};
}

}  // namespace Torvik
