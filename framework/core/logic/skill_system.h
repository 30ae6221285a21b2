#pragma once

#include <memory>
#include <vector>

#include "framework/core/logic/skill.h"

namespace Torvik {

/// Runs released skills, the newest first. Hooks may release and remove skills. Its end runs no hooks.
class AbstractSkillSystem : public Object {
public:
    /// Stops Update.
    [[nodiscard]] bool isPause() const { return m_IsPause; }
    void setIsPause(bool pause) { m_IsPause = pause; }

    /// The filter must live until it is unregistered.
    void RegisterSkillFilter(ISkillReleaseFilter& filter);
    void UnRegisterSkillFilter(ISkillReleaseFilter& filter);

    /// False for a skill that is null or running, or that a filter refuses.
    bool ReleaseSkill(std::shared_ptr<ISkill> skill, ISkillReleaser* releaser = nullptr);

    // Each runs the removal hooks at once; the records go at the next Update.
    void RemoveSkill(ISkill* skill);
    void RemoveAllSkill();
    void RemoveSkillByReleaser(const ISkillReleaser* releaser);
    void DoSkillRemove(Ref<SkillInfo> info);

    void Update(float time);

private:
    bool FiltersAllow(ISkill& skill, ISkillReleaser* releaser) const;
    /// Every skill, for null.
    void RemoveSkillsOf(const ISkillReleaser* releaser);

    std::vector<ISkillReleaseFilter*> m_SkillFilterList;
    std::vector<Pooled<SkillInfo>> m_SkillInfoList;
    bool m_IsPause = false;
};

}  // namespace Torvik
