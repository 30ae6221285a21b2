/*
 * Loads nodes from JSON with one animation behaviour each, lets simulated time pass with
 * RunSeconds or RunFrames, and compares what the node then shows. Checks in the middle of a
 * movement allow a tolerance, while end states are mostly exact. Several tests interrupt a running
 * animation by a new target, a second call or switching the node off, because leftovers of the
 * earlier run would show up there.
 */
#include "framework/ui/anim/fading_anims.h"
#include "framework/ui/anim/moving_anims.h"
#include "framework/ui/anim/number_anims.h"
#include "framework/ui/anim/sprite_anim.h"
#include "tests/platform/engine/canvas/canvas_fixture.h"

namespace Torvik {
namespace {

using AnimsTest = CanvasTest;

TEST_F(AnimsTest, ANumberRollsAndEndsOnTheLastTargetGiven) {
    Node& node = Load(R"({"behaviours": {"Label": {}, "NumberUpdateAnim": {}}})");
    NumberUpdateAnim& anim = *node.Get<NumberUpdateAnim>();
    const Label& label = *node.Get<Label>();
    anim.InitLabel(0, "$");
    anim.SetTargetValue(1000);
    RunSeconds(0.25);
    const std::string midway = label.text();
    // The first character is the prefix $, so it is cut off before the number is read. Half of the
    // way after 0.25 seconds means that the default roll takes about half a second.
    EXPECT_NEAR(std::stoi(midway.substr(1)), 500, 40);

    // With the time scale at 0 frames still run, but the number must not move. The scale is set
    // back before the next roll.
    Time::setTimeScale(0);
    RunFrames(5);
    EXPECT_EQ(label.text(), midway);
    Time::setTimeScale(1);

    // The new target is the number on display. If the roll towards 1000 were still alive, the text
    // would change during the next 0.3 seconds.
    anim.SetTargetValue(BigInt::Parse(midway.substr(1)));
    RunSeconds(0.3);
    EXPECT_EQ(label.text(), midway);

    // The target is beyond the range of a 64-bit integer, and the duration is shorter than a
    // frame, so one frame must land on the exact digits.
    anim.SetTargetValue(BigInt::Pow(10, 21), 0.001f);
    RunFrames();
    EXPECT_EQ(label.text(), "$1000000000000000000000");
}

TEST_F(AnimsTest, ACounterPopsOnlyWhenItReplacesACount) {
    Node& node = Load(R"({"behaviours": {"Label": {}, "TextCountChanger": {}}})");
    node.Get<TextCountChanger>()->SetCount(5);
    // The first count has nothing to replace, so no tween starts; going from 5 to 6 scales the
    // node up to 1.2.
    EXPECT_FALSE(Tweens::IsTweening(node));
    node.Get<TextCountChanger>()->SetCount(6);
    RunSeconds(0.3);
    EXPECT_THAT(node.localScale(), IsAt(1.2, 1.2));
    EXPECT_EQ(node.Get<Label>()->text(), "6");
}

TEST_F(AnimsTest, SpritesCycleFromTheSecondAndAreReleasedWithoutNames) {
    Node& node = Load(R"({"behaviours": {"SpriteRenderer": {}, "SpriteAnim": {"m_Duration": 0.5}}})");
    // Counted before names are set, so that the loader taken for the sprites has to be given back
    // by the end.
    const int loaders = ResLoader::activeResLoaderCount();
    const auto shown = [&] { return node.Get<SpriteRenderer>()->sprite()->name(); };
    node.Get<SpriteAnim>()->setSpriteNames({"Resources/Gallery/GalleryStar", "Resources/Gallery/GalleryCloud"});
    // The second sprite is up at once, without waiting for the first interval. After 0.6 seconds
    // one interval of 0.5 has passed and the cycle wraps to the first.
    EXPECT_EQ(shown(), "GalleryCloud");
    RunSeconds(0.6);
    EXPECT_EQ(shown(), "GalleryStar");
    // An empty list ends the cycle and releases the loader, but the sprite last shown stays on the
    // renderer.
    node.Get<SpriteAnim>()->setSpriteNames({});
    RunSeconds(0.6);
    EXPECT_EQ(shown(), "GalleryStar");
    EXPECT_EQ(ResLoader::activeResLoaderCount(), loaders);
    EXPECT_THAT(m_Log.errors(), testing::IsEmpty());
}

TEST_F(AnimsTest, ASwingDiesDownUprightEvenAfterAnInterruption) {
    Node& node = Load(R"({"behaviours": {"Image": {}, "CircleRotateAnim": {"m_Target": "/", "m_RotateSpeed": 360}}})");
    int finished = 0;
    node.Get<CircleRotateAnim>()->OnFinish = [&] { ++finished; };
    node.Get<CircleRotateAnim>()->StartAction();
    RunSeconds(0.25);
    EXPECT_NEAR(node.localEulerAngles().z, 42.5, 1);
    // Switching the node off and on cuts the swing short. That must not count as finishing, and
    // the tilt of about 42 degrees must not become the new upright.
    node.SetActive(false);
    node.SetActive(true);

    Tap(node);
    RunSeconds(4.3);
    // The end comes between 4.3 and 5.3 seconds after the tap, and OnFinish is called once in
    // total.
    EXPECT_EQ(finished, 0);
    RunSeconds(1);
    EXPECT_EQ(finished, 1);
    // This is the z component of the quaternion, the sine of half the angle, so 0.01 allows a tilt
    // of about one degree.
    EXPECT_NEAR(node.localRotation().z, 0, 0.01);
}

TEST_F(AnimsTest, ACloudStaysInItsRectangleAndCrossesItBothWays) {
    // Ten frames a second make the 600 frames below a full minute, enough for crossings from both
    // sides.
    m_FrameRate = 10;
    const Node& cloud = Load(R"({"behaviours": {"CloudAnim": {"m_Rect": [-15, 0, 30, 20]}}})");
    std::array<int, 2> starts{};
    for (int frame = 0; frame < 600; ++frame) {
        RunFrames();
        const Vector3 position = cloud.localPosition();
        ASSERT_LE(std::abs(position.x), 15);
        // The rectangle reaches from -15 to 15. A cloud exactly on an edge is counted there, left
        // in slot 0 and right in slot 1, and both slots must be filled in the end.
        if (std::abs(position.x) == 15) ++starts[position.x > 0 ? 1 : 0];
        ASSERT_NEAR(position.y, 55, 55);
    }
    EXPECT_THAT(starts, testing::Each(testing::Gt(0)));
}

TEST_F(AnimsTest, ACardFlippedInMidTurnShowsOnePage) {
    Node& card = Load(R"({"behaviours": {"FlipAnim": {"m_FrontPage": "Front", "m_BackPage": "Back"}},
                          "children": [{"name": "Front"}, {"name": "Back"}]})");
    // The time is that of one page: after half of the second the front page has shrunk to half its
    // width.
    card.Get<FlipAnim>()->FlipPage(Ease::Linear, 1);
    RunSeconds(0.5);
    EXPECT_THAT(card.child(0).localScale(), IsAt(0.5, 1));
    // The second flip starts while the first is under way and turns back to the front. The back
    // page ends at width 0, so just one page is visible.
    card.Get<FlipAnim>()->FlipPage();
    RunSeconds(2);
    EXPECT_THAT(card.child(0).localScale(), IsAt(1, 1));
    EXPECT_THAT(card.child(1).localScale(), IsAt(0, 1));
}

TEST_F(AnimsTest, SiblingsFadeTowardsTheFirstAndStarsFlashOut) {
    Node& row = Load("{}");
    for (int i = 0; i < 5; ++i) Load(R"({"behaviours": {"Image": {}, "AlphaGradient": {}}})", row);
    Node& star = Load(R"({"behaviours": {"Image": {}, "StarAnim": {}}})");
    star.Get<StarAnim>()->ShowOnce();
    RunSeconds(2.6);
    // The alphas are 0.2, 0.2, 0.4, 0.6 and 0.8: a step of 0.2 for each place, with 0.2 as the
    // floor for the first.
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(row.child(i).Get<Image>()->alpha(), std::max(0.2, 0.2 * i), 1e-4);
    EXPECT_EQ(star.Get<Image>()->alpha(), 0);
    EXPECT_FALSE(Tweens::IsTweening(*star.Get<Image>()));
}

TEST_F(AnimsTest, AutoDisableCountsFromTheLastEnabling) {
    Node& node = Load(R"({"behaviours": {"AutoDisableBehaviour": {"m_DelayTime": 2}}})");
    RunSeconds(1);
    node.SetActive(false);
    node.SetActive(true);
    // By now 2.9 seconds have passed since the first enabling but 1.9 since the second, so the
    // delay of 2 must have started anew.
    RunSeconds(1.9);
    EXPECT_TRUE(node.activeSelf());
    RunSeconds(0.2);
    EXPECT_FALSE(node.activeSelf());
}

}  // namespace
}  // namespace Torvik
