/*
 * Loads widgets from JSON node trees, lets frames pass and checks what the widgets leave behind:
 * positions, scales, fill, vertices and callbacks. Load builds the tree and RunFrames or
 * RunSeconds moves time on, so an expectation holds only once enough time has passed. The local
 * behaviours ReleaseEar and FrameRecorder note what they are told; they must be registered in
 * m_Classes before a template names them.
 */
#include "game/widgets/anim/anim.h"
#include "game/widgets/anim/frame_anim.h"
#include "game/widgets/anim/idle_anims.h"
#include "game/widgets/press_and_hold_button.h"
#include "game/widgets/show_fps.h"
#include "game/widgets/toggle_button.h"
#include "game/widgets/ui_line_renderer.h"
#include "platform/engine/canvas/text/label.h"
#include "platform/engine/render/effects/particle_system.h"
#include "tests/platform/engine/canvas/canvas_fixture.h"

namespace Meridel::Game {
namespace {

using testing::ElementsAre;
using GameWidgetsTest = CanvasTest;

TEST_F(GameWidgetsTest, TheKnobFollowsItsToggle) {
    Node& node = Load(R"({"behaviours": {"Image": {}, "Toggle": {}, "ToggleButton": {"m_Toggle": "/", "m_Bar": "Knob"}},
                          "children": [{"name": "Knob", "position": [0, 3, 0]}]})");
    std::vector<bool> heard;
    node.Get<ToggleButton>()->EventHandler.Add([&](bool on) { heard.push_back(on); });
    RunFrames();
    // The first frames move the knob from x 0 to the off side at -25 and leave its y of 3 alone.
    // This raises no event, so the list below holds just the tap.
    EXPECT_THAT(node.child(0).localPosition(), IsAt(-25, 3));
    Tap(node);
    RunSeconds(0.2);
    EXPECT_THAT(node.child(0).localPosition(), IsAt(25, 3));
    EXPECT_THAT(heard, ElementsAre(true));
}

/// Hears the release of a button that its template binds to it.
struct ReleaseEar final : SceneEventListener {
    void OnSceneEvent() override { ++heard; }

    int heard = 0;
};

TEST_F(GameWidgetsTest, AHoldCountsOnceAndNotAcrossHiding) {
    m_Classes.Add<ReleaseEar>("ReleaseEar");
    // The path "/" names the node itself, so the fill is read from its own Image. The asset name
    // "Any" resolves to m_Sprite, which the disabled button shows at the end.
    Node& node = Load(R"({"behaviours": {"Image": {}, "PressAndHoldButton": {"m_ImgFill": "/", "m_SprDisable": "Any",
                                                                             "onPointerUp": {"listeners": ["Ear"]}}},
                          "children": [{"name": "Ear", "behaviours": {"ReleaseEar": {}}}]})");
    PressAndHoldButton& button = *node.Get<PressAndHoldButton>();
    const Image& image = *node.Get<Image>();
    std::string heard;
    button.onHoldEnough.AddListener([&](Node&) { heard += "held "; });
    button.onClick.AddListener([&](Node&) { heard += "click "; });
    button.onPointerUp.AddListener([&] { heard += "up "; });
    RunFrames();
    Tap(node);
    button.OnPointerDown({});
    RunSeconds(0.2);
    // Half the fill after 0.2 seconds means that a steady fill is full at 0.4, so the next second
    // is more than enough to complete the hold and empty the image.
    EXPECT_NEAR(image.fillAmount(), 0.5, 0.01);
    RunSeconds(1);
    EXPECT_EQ(image.fillAmount(), 0);

    button.OnPointerDown({});
    // Hiding the node drops the hold in progress. Waiting past the hold time after showing it
    // again must add no second "held", and the scale must be back at 1.
    node.SetActive(false);
    node.SetActive(true);
    RunSeconds(1);
    EXPECT_THAT(node.localScale(), IsAt(1, 1));

    button.interactable = false;
    Tap(node);
    EXPECT_EQ(image.sprite(), m_Sprite);
    // The first tap gives "up" and then "click". The later presses are sent without a release, so
    // the finished hold adds only "held", and the tap on the disabled button adds nothing.
    EXPECT_EQ(heard, "up click held ");
    EXPECT_EQ(node.child(0).Get<ReleaseEar>()->heard, 1);
}

TEST_F(GameWidgetsTest, TheMaskClipsItsParticlesAndNobodyElse) {
    Node& node = Load(R"({"behaviours": {"RectTransform": {"position": [100, 0], "size": [400, 200]}, "MyMask": {}},
                          "children": [{"behaviours": {"ParticleSystem": {}}}]})");
    RunFrames(2);
    const std::optional<Rect> clip = node.GetInChildren<ParticleSystem>()->sharedMaterial()->clipRect();
    ASSERT_TRUE(clip);
    // A rect 400 by 200 centred on x 100 spans x from -100 to 300 and y from -100 to 100. The clip
    // is that divided by 100 and then by 1.6931.
    EXPECT_THAT(clip->min(), IsAt(-1 / 1.6931, -1 / 1.6931));
    EXPECT_THAT(clip->max(), IsAt(3 / 1.6931, 1 / 1.6931));
    // The default material is shared, so a clip set on it would also cut sprites outside the mask.
    EXPECT_FALSE(Material::Default(ShaderKind::Sprite)->clipRect());
}

TEST_F(GameWidgetsTest, ScalersFollowTheScreenAndAFixedFont) {
    Screen::Resize(1080, 2400);
    Node& panel = Load(R"({"behaviours": {"RectTransform": {"size": [1080, 1920]}, "UIContentScaler": {}},
                           "children": [{}]})");
    Node& text = Load(R"({"behaviours": {"Label": {"text": "12", "fontSize": 32}, "BitmapFontScaling": {}}})");
    const Label& label = *text.Get<Label>();
    const float width = label.preferredWidth();
    RunFrames();
    // The screen is as wide as the panel but 2400 / 1920 = 1.25 times as high. The larger ratio
    // counts, so the panel grows to 1080 * 1.25 = 1350 wide and its child is scaled by 1.25.
    EXPECT_THAT(RectTransform::Of(panel).rect().size(), IsAt(1350, 2400));
    EXPECT_THAT(panel.child(0).localScale(), IsAt(1.25, 1.25));
    EXPECT_THAT(text.localScale(), IsAt(1, 1));

    // A font fixed at 64 measures twice as wide as the 32 asked for, so the node must shrink until
    // its line is 32 high again.
    label.font()->setFixedSize(64);
    RunFrames();
    EXPECT_NEAR(label.preferredWidth(), 2 * width, 0.01);
    EXPECT_NEAR(label.lineHeight() * text.localScale().y, 32, 0.01);
}

TEST_F(GameWidgetsTest, ALineHasCapsAndSurvivesCoincidentPoints) {
    UILineRenderer& line =
        *Load(R"({"behaviours": {"UILineRenderer": {"Points": [[0, 0], [100, 0]]}}})").Get<UILineRenderer>();
    ASSERT_EQ(line.vertices().size(), 20u);
    // Points count from the corner of a 100 by 100 node, at (-50, -50). The line is 2 thick, which
    // puts its first vertex 1 lower, at -51.
    EXPECT_THAT(line.vertices()[0].position, IsAt(-50, -51));
    // A join begins on the left of the line.
    EXPECT_THAT(line.vertices()[4].position, IsAt(-26, -49));
    EXPECT_THAT(line.vertices()[9].position, IsAt(-26, -49));
    EXPECT_THAT(line.vertices()[10].position, IsAt(26, -49));

    // Two equal points give the line no direction. A NaN from dividing by its zero length would
    // fail the comparison below, since NaN equals nothing.
    line.setLastPoint({0, 0});
    for (const DrawVertex& vertex : line.vertices()) EXPECT_EQ(vertex.position.x, -50);

    Node& relative = Load(R"({"behaviours": {"UILineRenderer": {"Points": [[0, 0], [1, 0]], "relativeSize": true}}})");
    EXPECT_THAT(BoundsOf(*relative.Get<Graphic>()).size(), IsAt(100, 2));
}

/// Notes the frames that it shows, which are told apart by their names.
struct FrameRecorder final : FrameAnim {
    void Show(const AssetPtr<Sprite>& sprite) override { shown += sprite->name(); }

    std::string shown;
};

TEST_F(GameWidgetsTest, FrameAnimationsStayInsideTheirFrames) {
    m_Classes.Add<FrameRecorder>("Frames");
    // Builds a recorder from the given template fields. The resolver makes a new sprite for each
    // asset name and names it accordingly, so the text in shown gives the order of frames; the
    // callback adds ">" after a forward play and "<" after a reverse one.
    const auto make = [this](const std::string& fields) -> FrameRecorder& {
        const auto resolve = [this](std::string_view name, Fields::Accepts) -> AssetPtr<> {
            auto sprite = std::make_shared<Sprite>(m_Sprite->texture(), Rect{0, 0, 1, 1}, Vector2(0), 100, Vector4(0));
            sprite->setName(std::string(name));
            return sprite;
        };
        const Json json = Json::parse(R"({"behaviours": {"Frames": )" + fields + "}}");
        FrameRecorder& anim = *m_Root->Adopt(ReadNodeTree(json, m_Classes, resolve)).Get<FrameRecorder>();
        anim.cbOnSinglePlayFinished = [&anim](bool reverse) { anim.shown += reverse ? "<" : ">"; };
        return anim;
    };
    FrameRecorder& once = make(R"({"mSprites": ["0", "1", "2"]})");
    const FrameRecorder& backwards = make(R"({"mSprites": ["0", "1", "2"], "mLoop": true, "mReverse": true})");
    FrameRecorder& empty = make("{}");
    const FrameRecorder& emptyLoop = make(R"({"mLoop": true})");
    RunSeconds(0.5);
    for (const bool reverse : {false, false, true, true, false}) {
        once.Play(reverse);
        RunSeconds(0.5);
    }
    once.ResetAndStop();
    empty.ResetAndStop();
    // In pieces: "12>" from the play that starts by itself, ">" and ">" from forward plays already
    // at the end, "210<", "<" for a reverse play already at the start, "012>", and "0" from the
    // reset.
    EXPECT_EQ(once.shown, "12>>>210<<012>0");
    EXPECT_THAT(backwards.shown, testing::StartsWith("210210"));
    EXPECT_EQ(empty.shown + emptyLoop.shown, ">");
    EXPECT_THAT(m_Log.errors(), testing::IsEmpty());
}

TEST_F(GameWidgetsTest, PresetsEndWhereTheyShouldAndWhenTheyShould) {
    struct Case {
        Tween (*play)(Node&);
        double seconds;
        float scale;
    };
    const Case cases[] = {
        {[](Node& node) { return Anim::PlayBreathEffect(node, 0.25f, 1, 2); }, 2, 1.9f},
        {[](Node& node) { return Anim::PlayJellyEffect(node, 1.2f, 5, 1); }, 0.2, 2},
        {[](Node& node) { return Anim::PlayShakeEffect(node, 0.25f); }, 0.5, 1},
        {[](Node& node) { return Anim::PlayRotateEffect(node, 30, 0.25f, 1); }, 1, 2},
        {[](Node& node) { return Anim::PlayLargenEffect(node, 0.25f); }, 0.5, 1.3f},
    };
    for (const Case& each : cases) {
        // Starting at scale 2 and 10 degrees tells presets that restore the scale from those that
        // end at one of their own, such as 1 for the shake. The rotation must come back to 10 in
        // each case.
        Node& node = Load(R"({"scale": 2, "rotation": [0, 0, 10], "behaviours": {"Image": {}}})");
        const Tween tween = each.play(node);
        // Looks 0.05 seconds before and after the expected end, so a preset that is too short or
        // too long fails.
        RunSeconds(each.seconds - 0.05);
        EXPECT_TRUE(tween);
        RunSeconds(0.1);
        EXPECT_FALSE(tween);
        EXPECT_THAT(node.localScale(), IsAt(each.scale, each.scale));
        EXPECT_NEAR(node.localEulerAngles().z, 10, 0.01);
    }
}

TEST_F(GameWidgetsTest, IdleAnimationsStartOnceAndStop) {
    // With a linear ease, progress is proportional to time, so values can be checked in the middle
    // of a movement.
    Tweens::SetDefaultEase(Ease::Linear);
    Node& bobbing = Load(R"({"behaviours": {"SequenceAnim": {"m_Angle": 20}}})");
    Node& spinning = Load(R"({"behaviours": {"RotateSelf": {}}})");
    Node& throbbing = Load(R"({"behaviours": {"SeqAnim": {"m_Type": "Scale"}}})");
    spinning.Get<RotateSelf>()->StartRotate();
    RunSeconds(0.1);
    spinning.Get<RotateSelf>()->StartRotate();
    RunSeconds(0.8);
    EXPECT_NEAR(spinning.localEulerAngles().z, 288, 0.1);
    EXPECT_THAT(bobbing.localPosition(), IsAt(0, -0.4));
    // Angles read back between 0 and 360, so a swing of 20 degrees to the negative side appears as
    // 340.
    EXPECT_NEAR(bobbing.localEulerAngles().z, 340, 0.1);
    EXPECT_THAT(throbbing.localScale(), IsAt(1.01, 1.01));

    spinning.Get<RotateSelf>()->EndRotate();
    // Hiding a node must end its tween just as EndRotate does, leaving none registered for it.
    throbbing.SetActive(false);
    EXPECT_FALSE(Tweens::IsTweening(spinning) || Tweens::IsTweening(throbbing));
}

TEST_F(GameWidgetsTest, TheMeterReadsTheFrameRate) {
    m_FrameRate = 45;
    const ShowFps& meter = ShowFps::S();
    RunSeconds(1.2);
    EXPECT_NEAR(meter.fps(), 45, 0.1);
}

}  // namespace
}  // namespace Meridel::Game
