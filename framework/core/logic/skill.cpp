/*
 * Implements the skill's side of a release: numbered SkillInfo records from a pool, and the links
 * from a skill to its record, system and releaser. The system sets the record first, then calls
 * DoSkillRelease, DoSkillUpdate and finally DoSkillRemove.
 */
#include "framework/core/logic/skill.h"

#include "framework/core/logic/skill_system.h"

namespace Torvik {
namespace {

struct SkillIds {
    int last = 0;
};

}  // namespace

Pooled<SkillInfo> SkillInfo::Allocate() {
    Pooled<SkillInfo> info;
    info.GetOrAllocate().m_SkillID = ++RunLocal<SkillIds>().last;
    return info;
}

void SkillInfo::ResetSkillID() {
    RunLocal<SkillIds>().last = 0;
}

void SkillInfo::OnCacheReset() {
    m_SkillID = -1;
    m_SkillState = SkillState::kUnInit;
    // It still has its skill only when their system has been destroyed.
    if (const auto skill = std::exchange(m_Skill, nullptr)) skill->setSkillInfo(nullptr);
}

void AbstractSkill::StopSelf() {
    if (m_SkillSystem) m_SkillSystem->RemoveSkill(this);
}

void AbstractSkill::DoSkillRelease(AbstractSkillSystem& system, ISkillReleaser* releaser) {
    m_RunTime = 0;
    m_SkillSystem = system;
    m_SkillReleaser = releaser;
    OnSkillRelease();
    // If the hook above has called StopSelf, the releaser is null by now and hears of no release
    // after the removal.
    if (m_SkillReleaser) m_SkillReleaser->OnSkillRelease(*this);
}

void AbstractSkill::DoSkillRemove() {
    // Both hooks run before the links are cleared, so they can still read them.
    OnSkillRemove();
    if (m_SkillReleaser) m_SkillReleaser->OnSkillRemove(*this);
    m_SkillReleaser = nullptr;
    m_SkillInfo = nullptr;
    m_SkillSystem = nullptr;
}

void AbstractSkill::DoSkillUpdate(float deltaTime) {
    m_RunTime += deltaTime;
    OnSkillUpdate(deltaTime);
}

}  // namespace Torvik
