/*
 * Checks how the skill system releases, updates and removes skills, above all when they stop
 * themselves inside their own hooks. A skill counts its removals and a releaser hears '+' and '-',
 * so a hook that runs twice shows. Skills are shared objects, and the system may be the last to
 * hold one.
 */
#include "framework/core/logic/skill_system.h"

#include "tests/support/fixtures/engine_test.h"

namespace Torvik {
namespace {

struct Skill : AbstractSkill {
    void OnSkillUpdate(float) override { onUpdate(); }
    void OnSkillRemove() override {
        ++removals;
        // Stops a skill that is already being removed, which must not start the removal again.
        StopSelf();
    }

    Action onUpdate;
    int removals = 0;
};

struct Releaser : ISkillReleaser {
    void OnSkillRelease(ISkill&) override { heard += '+'; }
    void OnSkillRemove(ISkill&) override { heard += '-'; }

    std::string heard;
};

class SkillSystemTest : public Testing::EngineTest {
protected:
    std::shared_ptr<Skill> m_First = std::make_shared<Skill>();
    std::shared_ptr<Skill> m_Second = std::make_shared<Skill>();
    Releaser m_Releaser;
    AbstractSkillSystem m_System;
};

TEST_F(SkillSystemTest, RemovalHooksRunOnceThoughTheyStopTheSkillAgain) {
    m_System.ReleaseSkill(m_First, &m_Releaser);
    m_System.ReleaseSkill(m_Second);
    // m_Second was released without a releaser, so it stays and is the one the update advances.
    m_System.RemoveSkillByReleaser(&m_Releaser);
    m_System.Update(1);
    EXPECT_EQ(m_First->removals, 1);
    EXPECT_EQ(m_Releaser.heard, "+-");
    EXPECT_EQ(m_First->runTime(), 0);
    EXPECT_EQ(m_Second->runTime(), 1);

    EXPECT_TRUE(m_System.ReleaseSkill(m_First));
    // The ID counts releases, not skills, so the third release gets 3 though m_First had one
    // before.
    EXPECT_EQ(m_First->skillInfo()->skillID(), 3);
    m_System.setIsPause(true);
    // The removal hooks run though the system is paused, but the two SkillInfo objects go back to
    // the pool only with the next update that is not paused.
    m_System.RemoveAllSkill();
    m_System.Update(1);
    EXPECT_EQ(m_Second->removals, 1);
    EXPECT_EQ(ObjectPool<SkillInfo>::S().currentCount(), 0);
    m_System.setIsPause(false);
    m_System.Update(1);
    EXPECT_EQ(ObjectPool<SkillInfo>::S().currentCount(), 2);
}

TEST_F(SkillSystemTest, ASkillThatNobodyElseHoldsMayStopItselfAndReleaseAnother) {
    const std::weak_ptr<Skill> watched = m_First;
    // Captures a plain pointer, since a shared one would make the skill keep itself alive and the
    // final check fail.
    m_First->onUpdate = [&, self = m_First.get()] {
        self->StopSelf();
        // The system has to hold the skill until its update returns, because this very lambda is
        // stored in it.
        EXPECT_FALSE(watched.expired());
        m_System.ReleaseSkill(m_Second);
    };
    m_System.ReleaseSkill(std::move(m_First));
    m_System.Update(1);
    EXPECT_TRUE(watched.expired());
    m_System.Update(2);
    // Released during the first update, m_Second is not advanced by it: its time is 2, not 3.
    EXPECT_EQ(m_Second->runTime(), 2);
}

TEST_F(SkillSystemTest, RefusesWhatIsFilteredOrRunning) {
    struct Veto : ISkillReleaseFilter {
        int filterSort() const override { return 0; }
        bool CheckSkillReleaseAble(ISkill&, ISkillReleaser*) override { return false; }
    } veto;
    m_System.RegisterSkillFilter(veto);
    EXPECT_FALSE(m_System.ReleaseSkill(m_First, &m_Releaser));
    // A refused release must not tell the releaser anything.
    EXPECT_EQ(m_Releaser.heard, "");
    m_System.UnRegisterSkillFilter(veto);
    {
        // While this system runs the skill, another may not release it; once it is destroyed at
        // the end of the block, the skill is free again.
        AbstractSkillSystem other;
        other.ReleaseSkill(m_First);
        EXPECT_FALSE(m_System.ReleaseSkill(m_First));
        EXPECT_TRUE(m_Log.Has("Skill Already Release."));
    }
    EXPECT_TRUE(m_System.ReleaseSkill(m_First));
}

}  // namespace
}  // namespace Torvik
