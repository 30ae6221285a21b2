/*
 * Holds a SkillInfo for each released skill, and updates and removes the skills through it.
 * Removal has two stages: DoSkillRemove ends the skill and empties its entry, and a later pass of
 * Update erases the entry. The list therefore does not shrink under a loop when a hook removes
 * skills.
 */
#include "framework/core/logic/skill_system.h"

#include <algorithm>

#include "framework/core/log/log.h"

namespace Torvik {

void AbstractSkillSystem::RegisterSkillFilter(ISkillReleaseFilter& filter) {
    if (std::ranges::count(m_SkillFilterList, &filter) == 0) m_SkillFilterList.push_back(&filter);
}

void AbstractSkillSystem::UnRegisterSkillFilter(ISkillReleaseFilter& filter) {
    std::erase(m_SkillFilterList, &filter);
}

bool AbstractSkillSystem::ReleaseSkill(std::shared_ptr<ISkill> skill, ISkillReleaser* releaser) {
    if (!skill) return false;
    // The record is still set while the removal hooks of an AbstractSkill run, so they cannot
    // release it again.
    if (skill->skillInfo()) {
        Log::w("Skill Already Release.");
        return false;
    }
    if (!FiltersAllow(*skill, releaser)) return false;

    SkillInfo& info = *m_SkillInfoList.emplace_back(SkillInfo::Allocate());
    info.setSkill(skill);
    // Must precede DoSkillRelease, since a StopSelf in its hooks finds the entry through this.
    skill->setSkillInfo(info);
    skill->DoSkillRelease(*this, releaser);
    return true;
}

bool AbstractSkillSystem::FiltersAllow(ISkill& skill, ISkillReleaser* releaser) const {
    // A filter may unregister filters.
    const std::vector filters = m_SkillFilterList;
    // Asks the newest filter first and stops at the first refusal; one that was unregistered
    // meanwhile is skipped.
    return std::all_of(filters.rbegin(), filters.rend(), [&](ISkillReleaseFilter* filter) {
        return std::ranges::count(m_SkillFilterList, filter) == 0 || filter->CheckSkillReleaseAble(skill, releaser);
    });
}

void AbstractSkillSystem::RemoveSkill(ISkill* skill) {
    if (skill) DoSkillRemove(skill->skillInfo());
}

void AbstractSkillSystem::RemoveAllSkill() {
    RemoveSkillsOf(nullptr);
}

void AbstractSkillSystem::RemoveSkillByReleaser(const ISkillReleaser* releaser) {
    // A null releaser would mean every skill in RemoveSkillsOf.
    if (releaser) RemoveSkillsOf(releaser);
}

void AbstractSkillSystem::RemoveSkillsOf(const ISkillReleaser* releaser) {
    // Going backwards, it does not reach skills that the hooks release meanwhile, as these are
    // added at the end.
    for (std::size_t i = m_SkillInfoList.size(); i-- > 0;) {
        SkillInfo& info = *m_SkillInfoList.at(i);
        if (info.skill() && (!releaser || info.skill()->skillReleaser() == releaser)) DoSkillRemove(info);
    }
}

void AbstractSkillSystem::DoSkillRemove(Ref<SkillInfo> info) {
    if (!info) return;
    info->setSkillState(SkillState::kRemove);
    // Taken first, so that a hook which removes it again finds nothing to do.
    const std::shared_ptr<ISkill> skill = info->skill();
    info->setSkill(nullptr);
    if (!skill) return;
    skill->DoSkillRemove();
    skill->setSkillInfo(nullptr);
}

void AbstractSkillSystem::Update(float time) {
    if (m_IsPause) return;
    for (std::ptrdiff_t i = std::ssize(m_SkillInfoList); i-- > 0;) {
        SkillInfo& info = *m_SkillInfoList.at(i);
        // The local pointer keeps the skill alive if it removes itself in its update; its entry is
        // then erased by the next Update.
        if (const std::shared_ptr<ISkill> skill = info.skill(); skill && info.skillState() != SkillState::kRemove) {
            skill->DoSkillUpdate(time);
        } else {
            DoSkillRemove(info);
            m_SkillInfoList.erase(m_SkillInfoList.begin() + i);
        }
    }
}

}  // namespace Torvik
