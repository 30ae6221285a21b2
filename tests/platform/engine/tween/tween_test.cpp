#include "platform/engine/tween/tween.h"

#include "platform/engine/tween/camera_shaker.h"
#include "tests/support/fixtures/engine_test.h"

namespace Platform {
namespace {

using testing::ElementsAre;

MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, Vector3(x, y, z)) < 0.01f;
}

class TweenTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_FrameRate = 100;
        Tweens::SetDefaultEase(Ease::Linear);
        m_Node = Node::Create("Mover");
    }

    Action Note(std::string what) {
        return [this, what] { m_Notes.push_back(what); };
    }

    Ref<Node> m_Node;
    std::vector<std::string> m_Notes;
};

TEST(EaseTest, CurvesAreContinuousAndHaveTheirKnownValues) {
    for (const EnumMember& member : MembersOf(Ease{})) {
        const EaseCurve curve{static_cast<Ease>(member.value)};
        for (float t = 0; t < 1; t += 0.001f) ASSERT_NEAR(curve(t), curve(t + 0.001f), 0.05) << member.name << t;
    }
    const std::pair<const char*, float> atOneQuarter[] = {
        {"Linear", 0.25f},     {"InSine", 0.0761f},  {"OutQuad", 0.4375f},   {"InOutCubic", 0.0625f},
        {"OutQuint", 0.7627f}, {"OutBack", 0.8174f}, {"OutBounce", 0.4727f},
    };
    for (const auto& [name, value] : atOneQuarter)
        EXPECT_NEAR(EaseCurve{*ParseEnum<Ease>(name)}(0.25f), value, 1e-3) << name;
    EXPECT_NEAR((EaseCurve{Ease::OutElastic, 0.1f, 0.3f}(0.15f)), 1.3536, 1e-3);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactly) {
    const Tween tween = Tweens::Move(*m_Node, {4, 0, 0}, 1).SetRelative().SetDelay(0.5f).OnComplete(Note("done"));
    RunSeconds(0.25);
    m_Node->setPosition({1, 1, 0});
    RunSeconds(0.75);
    EXPECT_THAT(m_Node->position(), IsAt(3, 1, 0));
    RunSeconds(1);
    EXPECT_EQ(m_Node->position(), Vector3(5, 1, 0));
    EXPECT_THAT(m_Notes, ElementsAre("done"));

    const Tween successor = Tweens::Scale(*m_Node, 2, 1);
    tween.Kill();
    EXPECT_TRUE(successor) << "a stale handle must not reach the tween that took its place";
}

TEST_F(TweenTest, EachKindIsWhereItShouldBeHalfWay) {
    struct Case {
        Tween (*start)(Node&);
        Vector3 (Node::*read)() const;
        Vector3 expected;
    };
    using enum RotateMode;
    const Case cases[] = {
        {[](Node& n) { return Tweens::LocalMoveY(n, 4, 1); }, &Node::localPosition, {0, 2, 0}},
        {[](Node& n) {
             return Tweens::Jump(n, {2, 0, 0}, 3, 1, 1);
         },
         &Node::position,
         {1, 3, 0}},
        {[](Node& n) { return Tweens::ScaleX(n, 0, 1); }, &Node::localScale, {0.5f, 1, 1}},
        {[](Node& n) { return Tweens::Rotate(n, Vector3(0, 0, 270), 1); }, &Node::eulerAngles, {0, 0, 315}},
        {[](Node& n) {
             return Tweens::Rotate(n, FromEuler({0, 0, 270}), 1);
         },
         &Node::eulerAngles,
         {0, 0, 315}},
        {[](Node& n) {
             return Tweens::Rotate(n, {0, 0, 270}, 1, FullTurns);
         },
         &Node::eulerAngles,
         {0, 0, 135}},
        {[](Node& n) {
             return Tweens::Rotate(n, {0, 360, 0}, 1, LocalAxisAdd);
         },
         &Node::eulerAngles,
         {0, 180, 0}},
        {[](Node& n) {
             return Tweens::PunchScale(n, {1, 0, 0}, 1, 3, 0.5f);
         },
         &Node::localScale,
         {0.7f, 1, 1}},
    };
    for (const Case& each : cases) {
        Node& node = Node::Create("Case");
        each.start(node);
        RunSeconds(0.5);
        EXPECT_THAT((node.*each.read)(), IsAt(each.expected.x, each.expected.y, each.expected.z)) << &each - cases;
    }
}

TEST_F(TweenTest, FadesAndCounts) {
    struct Lamp : Object {
        [[nodiscard]] Color color() const { return light; }
        void setColor(Color color) { light = color; }
        Color light{1, 0, 0, 1};
    } lamp, other;
    int count = 0;
    Tweens::Fade(lamp, 0, 1);
    Tweens::Tint(other, {0, 0, 1, 1}, 1);
    Tweens::FromTo(
        nullptr, [&](int value) { count = value; }, 10, 20, 1);
    RunSeconds(0.5);
    EXPECT_NEAR(lamp.light.a, 0.5, 1e-4);
    EXPECT_NEAR(other.light.b, 0.5, 1e-4);
    EXPECT_EQ(count, 15);
}

TEST_F(TweenTest, SequencePlaysItsStepsInEveryLoopEvenWithinOneFrame) {
    Tweens::Sequence()
        .AppendCallback(Note("begin"))
        .Append(Tweens::MoveX(*m_Node, 2, 0.2f).OnComplete(Note("out")))
        .Join(Tweens::Scale(*m_Node, 3, 0.4f))
        .AppendInterval(0.1f)
        .Append(Tweens::MoveX(*m_Node, 7, 0.5f))
        .SetLoops(2)
        .SetUnscaled()
        .OnComplete(Note("end"));
    Time::setTimeScale(0);
    RunSeconds(0.6);
    EXPECT_THAT(m_Node->position(), IsAt(3, 0, 0));
    RunSeconds(0.5);
    EXPECT_THAT(m_Node->position(), IsAt(1, 0, 0));
    EXPECT_THAT(m_Node->localScale(), IsAt(1.5, 1.5, 1.5));
    m_FrameRate = 0.2;
    RunFrames();
    EXPECT_EQ(m_Node->position().x, 7);
    EXPECT_THAT(m_Notes, ElementsAre("begin", "out", "begin", "out", "end"));
}

TEST_F(TweenTest, TweensMovedToRealTimeKeepTheOrderTheyWereStartedIn) {
    const Tween older = Tweens::MoveX(*m_Node, 1, 1);
    const Tween newer = Tweens::MoveX(*m_Node, 2, 1);
    newer.SetUnscaled();
    older.SetUnscaled();
    Node& paused = Node::Create("Other");
    Tweens::MoveY(paused, 1, 1);
    Time::setTimeScale(0);
    RunSeconds(0.5);
    EXPECT_NEAR(m_Node->position().x, 1, 0.02) << "the newer tween has the last word";
    EXPECT_EQ(paused.position().y, 0);
}

TEST_F(TweenTest, SequenceFollowsItsOwnEaseBackwards) {
    Tweens::Sequence()
        .Append(Tweens::MoveX(*m_Node, 0.8f, 0.8f).OnComplete(Note("first")))
        .Append(Tweens::MoveX(*m_Node, 1, 0.2f))
        .SetEase(Ease::OutBounce);
    for (int frame = 1; frame <= 100; ++frame) {
        RunFrames();
        ASSERT_NEAR(m_Node->position().x, EaseCurve{Ease::OutBounce}(frame / 100.f), 1e-3) << frame;
    }
    EXPECT_THAT(m_Notes, ElementsAre("first"));
}

TEST_F(TweenTest, KillsAndCompletesByTarget) {
    const Tween bystander = Tweens::MoveX(Node::Create("Other"), 1, 1);
    const Tween sequence = Tweens::Sequence().Append(Tweens::Scale(*m_Node, 2, 1)).OnComplete(Note("killed"));
    Tweens::Kill(*m_Node);
    EXPECT_FALSE(sequence);

    Tweens::MoveX(*m_Node, 1, 1).SetDelay(5).OnComplete(Note("older"));
    Tweens::MoveY(*m_Node, 2, 1).SetLoops(Tween::kForever).OnComplete([&] { Tweens::MoveZ(*m_Node, 3, 1); });
    Tweens::Complete(*m_Node);
    EXPECT_EQ(m_Node->position(), Vector3(1, 2, 0));
    EXPECT_TRUE(Tweens::IsTweening(*m_Node));
    EXPECT_TRUE(bystander);
    RunSeconds(2);
    EXPECT_EQ(m_Node->localScale().x, 1);
    EXPECT_THAT(m_Notes, ElementsAre("older"));
}

TEST_F(TweenTest, DiesWithATargetThatItsOwnCallbackDestroys) {
    const auto destroy = [](Node& node) { return [&node] { node.Destroy(); }; };
    Node& updated = Node::Create("Updated");
    Node& stepped = Node::Create("Stepped");
    Tweens::MoveX(*m_Node, 1, 0.1f).OnComplete(destroy(*m_Node));
    Tweens::MoveY(*m_Node, 1, 0.1f).OnComplete(Note("same moment"));
    Tweens::MoveX(updated, 1, 0.5f).OnUpdate(destroy(updated)).OnComplete(Note("updated"));
    const Tween sequence = Tweens::Sequence()
                               .Append(Tweens::MoveX(stepped, 1, 0.1f))
                               .AppendCallback(destroy(stepped))
                               .Append(Tweens::MoveX(stepped, 2, 0.1f))
                               .SetLoops(Tween::kForever);
    RunSeconds(1);
    EXPECT_FALSE(m_Node);
    EXPECT_FALSE(sequence);
    EXPECT_THAT(m_Notes, ElementsAre());
}

TEST_F(TweenTest, SurvivesEndlessChainsOfNoLengthAndExceptions) {
    Action again;
    again = [&] { Tweens::Delay(0).OnComplete(again); };
    again();
    Tweens::Sequence().AppendCallback([] {}).SetLoops(Tween::kForever);
    Tweens::Delay(0.1f).OnComplete([] { throw std::runtime_error("from a callback"); });
    Tweens::FromTo(
        nullptr, [](float) { throw std::runtime_error("from a setter"); }, 0.f, 1.f, 1);
    Tweens::MoveX(*m_Node, 1, 1);
    RunSeconds(0.5);
    EXPECT_THAT(m_Node->position(), IsAt(0.5, 0, 0));
    EXPECT_THAT(m_Log.errors(), ElementsAre("from a setter", "from a callback"));
}

TEST_F(TweenTest, ShakesFadeAndLeaveTheCameraWhereItWas) {
    m_Node->setPosition({1, 2, 3});
    m_Node->Add<CameraShaker>();
    const auto farthestWithin = [&](int frames) {
        float farthest = 0;
        for (; frames > 0; --frames, RunFrames())
            farthest = std::max(farthest, glm::distance(m_Node->position(), {1, 2, 3}));
        return farthest;
    };
    CameraShaker::Instance()->ShakeOnce(2, 15, 0.1f, 0.1f);
    EXPECT_GT(farthestWithin(30), 0.02);
    EXPECT_LT(farthestWithin(30), 1e-4);

    const auto held = CameraShaker::Instance()->StartShake(2, 15, 0.1f);
    held->deleteOnInactive = false;
    RunSeconds(1);
    held->StartFadeOut(0.1f);
    RunSeconds(0.2);
    EXPECT_LT(farthestWithin(30), 1e-4);
    held->StartFadeIn(0);
    EXPECT_GT(farthestWithin(30), 0.02);
}

}  // namespace
}  // namespace Platform
