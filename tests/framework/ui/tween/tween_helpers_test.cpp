/*
 * Checks the tween helpers against nodes loaded from short JSON texts: typed text, scale effects,
 * named tweens, rotation and delayed position moves. A test starts a tween, lets time pass and
 * reads the node in mid course and after the end. A tween handle reads as true while it runs and
 * false once it has ended, which several tests use as their signal.
 */
#include "framework/ui/tween/bubble_anim.h"
#include "framework/ui/tween/tween_behaviour.h"
#include "framework/ui/tween/tween_extend.h"
#include "framework/ui/tween/tween_helper.h"
#include "tests/platform/engine/canvas/canvas_fixture.h"

namespace Torvik {
namespace {

using TweenHelpersTest = CanvasTest;

TEST_F(TweenHelpersTest, TextIsTypedInWholeCharacters) {
    Label& label = *Load(R"({"behaviours": {"Label": {"text": "old"}}})").Get<Label>();
    // Empty text starts no tween and leaves the old label alone.
    EXPECT_FALSE(TweenHelper::DoText(label, "", 0.1f));
    EXPECT_EQ(label.text(), "old");

    const Tween typing = TweenHelper::DoText(label, "a中😀b", 0.1f);
    std::vector<std::string> shown{label.text()};
    int frames = 0;
    for (; typing; ++frames) {
        RunFrames();
        // Notes a text only when it changes, so a character shown in halves would appear as an
        // extra entry.
        if (label.text() != shown.back()) shown.push_back(label.text());
    }
    EXPECT_THAT(shown, testing::ElementsAre("", "a", "a中", "a中😀", "a中😀b"));
    EXPECT_NEAR(frames, 30, 1);
}

TEST_F(TweenHelpersTest, ASpriteGrowsHoldsShrinksAndReports) {
    Node& node = Load(R"({"scale": 0, "behaviours": {"Image": {}}})");
    // Left empty until the callback runs, which tells "not reported yet" from "reported false".
    std::optional<bool> result;
    TweenHelper::DoSpriteScale(
        node.Get<Image>(), [&](bool won) { result = won; }, true);
    // At 2.7 s the sprite is still held at full size with nothing reported; one second later it
    // has shrunk and reported.
    RunSeconds(2.7);
    EXPECT_THAT(node.localScale(), IsAt(1, 1));
    EXPECT_FALSE(result);
    RunSeconds(1);
    EXPECT_THAT(node.localScale(), IsAt(0, 0));
    EXPECT_EQ(result, true);
}

TEST_F(TweenHelpersTest, ScaleEffectsWorkAboutTheNodesOwnScale) {
    // With linear easing the scales in mid course can be worked out by hand.
    Tweens::SetDefaultEase(Ease::Linear);
    struct Case {
        Tween (*play)(Node&);
        // When to look, what scale to expect then, and the scale once the tween is over.
        double seconds;
        Vector2 then;
        float end;
    };
    // All start from scale 2. The pop peaks at 2 x 1.2 = 2.4, and the bubble adds 0.075 to x while
    // taking as much from y. The breath effect alone ends away from its start, at 2 x 0.9 = 1.8.
    const Case cases[] = {
        {[](Node& node) { return TweenHelper::DoScale(node, 3, 1, 1); }, 0.5, {3, 3}, 2},
        {[](Node& node) { return BubbleAnim::PlayPopAction(node, 1); }, 0.6, {2.4, 2.4}, 2},
        {[](Node& node) { return BubbleAnim::PlayBubbleAction(node, 1, 2, 1); }, 0.25, {2.075, 1.925}, 2},
        {[](Node& node) { return BubbleAnim::PlayBubbleAction2(node, 0.5f, 0.2f, 1); }, 0.7, {2.2, 2.2}, 2},
        {[](Node& node) { return BubbleAnim::PlayBreathEffect(node, 0.5f, 1); }, 0.55, {2.2, 2.2}, 1.8f},
    };
    for (const Case& each : cases) {
        // A fresh node for each case, so that no effect starts from the scale the last one left.
        Node& node = Load(R"({"scale": 2})");
        const Tween tween = each.play(node);
        RunSeconds(each.seconds);
        EXPECT_THAT(node.localScale(), IsAt(each.then.x, each.then.y));
        RunSeconds(1);
        EXPECT_THAT(node.localScale(), IsAt(each.end, each.end));
        EXPECT_FALSE(tween);
    }
}

TEST_F(TweenHelpersTest, AFiledTweenEndsTheOneOfItsName) {
    int completed = 0;
    // Files a five second delay under a name. No time passes in this test, so a completion can
    // come only from the filing itself.
    const auto file = [&](std::string_view name, bool complete) {
        const Tween tween = TweenHelper::DoDelay(5).OnComplete([&] { ++completed; });
        BubbleAnim::playTweenToTarget(*m_Root, tween, name, complete);
        return tween;
    };
    const Tween first = file("a", true);
    const Tween other = file("b", true);
    const Tween second = file("a", true);
    // The flag of the new call decides how the old tween ends. Filing "second" with true completed
    // "first"; this call passes false and ends "second" without completing it, so the count stays
    // at 1.
    file("a", false);
    EXPECT_FALSE(first || second);
    EXPECT_TRUE(other);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenHelpersTest, ACustomRotationPassesAWholeTurnAndEndsWithItsNode) {
    Node& node = Load("{}");
    const auto handler = std::make_shared<TransformHandler>(node);
    TweenExtend::DoCustomRotate(handler, 800, 1).SetEase(Ease::Linear);
    RunSeconds(0.5);
    // Half of 800 degrees is 400, which is one whole turn and 40 degrees.
    EXPECT_NEAR(node.localEulerAngles().z, 40, 0.1);
    // The tween is only halfway here and must stop with its node instead of logging errors.
    node.Destroy();
    RunFrames();
    EXPECT_THAT(m_Log.errors(), testing::IsEmpty());
}

TEST_F(TweenHelpersTest, AGivenDelayReplacesTheTemplates) {
    Node& node = Load(R"({"position": [5, 5, 0], "behaviours": {"PositionTweenBehaviour": {"m_AutoPlayOnStart": true,
        "m_AutoSyncStartPosition": true, "m_DelayTime": 2, "m_EndPosition": [50, 0, 0]}}})");
    RunSeconds(1.9);
    EXPECT_THAT(node.localPosition(), IsAt(5, 5));
    RunSeconds(0.8);
    EXPECT_THAT(node.localPosition(), IsAt(50, 0));
    // The given 0.5 s stands in for the 2 s from the JSON: the node is back at its start after 0.4
    // s and has arrived by 1.2 s, when a 2 s delay would still be holding it.
    node.Get<TweenBehaviour>()->StartAnim(0.5f);
    RunSeconds(0.4);
    EXPECT_THAT(node.localPosition(), IsAt(5, 5));
    RunSeconds(0.8);
    EXPECT_THAT(node.localPosition(), IsAt(50, 0));
}

}  // namespace
}  // namespace Torvik
