#pragma once

#include <memory>

#include "framework/core/pool/object_pool.h"

namespace Torvik {

class AbstractSkillSystem;
class ISkill;

enum class SkillState { kUnInit = 0, kReleased = 1, kRunning = 2, kRemove = 4 };

/// Is told when its skills start and end. It must outlive them: see RemoveSkillByReleaser.
class ISkillReleaser {
public:
    virtual ~ISkillReleaser() = default;

    virtual void OnSkillRelease(ISkill& skill) = 0;
    virtual void OnSkillRemove(ISkill& skill) = 0;
};

class ISkillReleaseFilter {
public:
    virtual ~ISkillReleaseFilter() = default;

    /// For its owner: a system does not sort by it.
    [[nodiscard]] virtual int filterSort() const = 0;
    virtual bool CheckSkillReleaseAble(ISkill& skill, ISkillReleaser* releaser) = 0;
};

/// One release of a skill, which it keeps alive.
class SkillInfo final : public Object, public ICacheAble, public ICacheType {
public:
    /// With the next id, counted from 1.
    static Pooled<SkillInfo> Allocate();
    static void ResetSkillID();

    /// -1 while it is in the pool.
    [[nodiscard]] int skillID() const { return m_SkillID; }
    [[nodiscard]] const std::shared_ptr<ISkill>& skill() const { return m_Skill; }
    void setSkill(std::shared_ptr<ISkill> skill) { m_Skill = std::move(skill); }
    [[nodiscard]] SkillState skillState() const { return m_SkillState; }
    void setSkillState(SkillState state) { m_SkillState = state; }

    void OnCacheReset() override;
    void Recycle2Cache() override { ObjectPool<SkillInfo>::S().Recycle(this); }

private:
    int m_SkillID = -1;
    SkillState m_SkillState = SkillState::kUnInit;
    std::shared_ptr<ISkill> m_Skill;
};

/// An effect that lasts from its release into a system until its removal, and may then be released again.
class ISkill {
public:
    virtual ~ISkill() = default;

    // All three are null while it is idle.
    [[nodiscard]] virtual Ref<SkillInfo> skillInfo() const = 0;
    [[nodiscard]] virtual Ref<AbstractSkillSystem> skillSystem() const = 0;
    [[nodiscard]] virtual ISkillReleaser* skillReleaser() const = 0;

    // For the system
    virtual void setSkillInfo(Ref<SkillInfo> info) = 0;
    virtual void DoSkillRelease(AbstractSkillSystem& system, ISkillReleaser* releaser) = 0;
    virtual void DoSkillRemove() = 0;
    virtual void DoSkillUpdate(float deltaTime) = 0;
};

class AbstractSkill : public ISkill {
public:
    /// Seconds since its release.
    [[nodiscard]] float runTime() const { return m_RunTime; }
    /// May be called from any of its hooks.
    void StopSelf();

    [[nodiscard]] Ref<SkillInfo> skillInfo() const override { return m_SkillInfo; }
    [[nodiscard]] Ref<AbstractSkillSystem> skillSystem() const override { return m_SkillSystem; }
    [[nodiscard]] ISkillReleaser* skillReleaser() const override { return m_SkillReleaser; }

    void setSkillInfo(Ref<SkillInfo> info) override { m_SkillInfo = info; }
    void DoSkillRelease(AbstractSkillSystem& system, ISkillReleaser* releaser) override;
    void DoSkillRemove() override;
    void DoSkillUpdate(float deltaTime) override;

protected:
    virtual void OnSkillUpdate(float /*deltaTime*/) {}
    virtual void OnSkillRelease() {}
    virtual void OnSkillRemove() {}

private:
    float m_RunTime = 0;
    Ref<SkillInfo> m_SkillInfo;
    Ref<AbstractSkillSystem> m_SkillSystem;
    ISkillReleaser* m_SkillReleaser = nullptr;
};

}  // namespace Torvik
