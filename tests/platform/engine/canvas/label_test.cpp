/*
 * Checks how text is broken into lines, measured, outlined and drawn from the shared glyph atlas.
 * Labels are loaded under the fixture's canvas in a box of 100 by 100 units, and are judged by the
 * bounds of their vertices or by the items of a drawn frame. Drawing comes before any look at the
 * atlas, since the glyphs are needed there by then.
 */
#include "platform/engine/canvas/text/label.h"

#include "tests/platform/engine/canvas/canvas_fixture.h"

namespace Platform {
namespace {

class LabelTest : public CanvasTest {
protected:
    Label& AddLabel(const std::string& fields) {
        return *Load(R"({"behaviours": {"Label": {)" + fields + "}}}").Get<Label>();
    }

    /// The height of the first glyph in the atlas.
    float TexelsOfFirstGlyph() {
        const DrawItem item = Draw().items()[0];
        // Texture coordinates are fractions of the atlas, so they are multiplied by its height to
        // stay comparable when it grows.
        return (item.vertices[1].uv.y - item.vertices[0].uv.y) * item.texture->size().y;
    }
};

TEST_F(LabelTest, LinesBreakBetweenWordsAndChineseCharacters) {
    // At size 10 a Chinese character is 10 wide, so four fit into 41. A word too long for a line
    // is cut, and spaces at a break are dropped. A full stop may not begin a line, so it takes the
    // character before it along.
    const std::pair<std::string_view, std::vector<std::string_view>> cases[] = {
        {"", {""}},
        {"ore\n\ncar", {"ore", "", "car"}},
        {"ore ore   ore", {"ore ore", "ore"}},
        {"0000000000", {"000000", "0000"}},
        {"矿石列车出发", {"矿石列车", "出发"}},
        {"矿石列车。出发", {"矿石列", "车。出发"}},
    };
    ASSERT_TRUE(Font::Default());
    for (const auto& [text, expected] : cases) {
        std::vector<std::string_view> lines;
        for (TextLines all(text, *Font::Default(), 10, 0, 41); const auto line = all.Next();)
            lines.push_back(line->text);
        EXPECT_EQ(lines, expected);
    }
}

TEST_F(LabelTest, TextIsAlignedMeasuredAndShrunk) {
    Label& label = AddLabel(R"("text": "HHHHHHHH", "fontSize": 40)");
    // The text is wider than its box and runs over both sides evenly.
    EXPECT_LT(glm::length(BoundsOf(label).center()), 1);
    EXPECT_NEAR(BoundsOf(label).size().x, label.preferredWidth(), 6);

    label.setAlignment(Anchor::Left);
    EXPECT_NEAR(BoundsOf(label).min.x, -50, 4);

    label.setShrinkToFit(true);
    EXPECT_THAT(BoundsOf(label).size().x, testing::FloatNear(95, 5));
    label.setWrap(true);
    EXPECT_EQ(label.preferredHeight(), 3 * label.lineHeight());
}

TEST_F(LabelTest, AnOutlineSurroundsTheTextInItsOwnColour) {
    Label& label = AddLabel(R"("text": "H", "color": "#ff0000")");
    const Bounds plain = BoundsOf(label);
    label.setOutlineWidth(4);
    // 4 units on each side make 8 on both axes.
    EXPECT_THAT(BoundsOf(label).size() - plain.size(), IsAt(8, 8));
    // The outline comes first in the mesh, so that the text is drawn over it.
    EXPECT_EQ(label.vertices().front().color, (Color32{0, 0, 0, 255}));
    EXPECT_EQ(label.vertices().back().color, (Color32{255, 0, 0, 255}));
}

TEST_F(LabelTest, GlyphsFollowTheScreensSizeButNotTheNodesScale) {
    Label& label = AddLabel(R"("text": "H")");
    const float small = TexelsOfFirstGlyph();
    label.node().setLocalScale(Vector3(3));
    // Scaling the node stretches the same glyph, while a screen twice as large gets one with twice
    // the texels.
    EXPECT_EQ(TexelsOfFirstGlyph(), small);

    Screen::Resize(1000, 2000);
    RunFrames();
    EXPECT_NEAR(TexelsOfFirstGlyph(), 2 * small, 4);
}

TEST_F(LabelTest, AFullAtlasLosesNoGlyph) {
    AddLabel(R"("text": "ore")");
    Draw();
    const int firstSide = GlyphAtlas::S().texture()->width();
    // Letters this large do not fit into the first atlas. The older label must move to the larger
    // texture too, or its coordinates would point into the wrong one.
    AddLabel(R"("text": "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "fontSize": 800)");

    const DrawList list = Draw();
    ASSERT_EQ(list.items().size(), 2u);
    EXPECT_GT(list.items()[0].texture->width(), firstSide);
    EXPECT_EQ(list.items()[0].texture, list.items()[1].texture);
    EXPECT_EQ(list.items()[1].vertices.size(), 26u * 4);
}

TEST_F(LabelTest, ACrowdOfIconsAndTextsTakesTwoDrawCalls) {
    // Icons and texts alternate in the tree and use different textures. With the texts on top, the
    // 40 icons are drawn together, and then the 40 labels.
    m_Root->Get<Canvas>()->setTextOnTop(true);
    for (int i = 0; i < 40; ++i) {
        Load(R"({"behaviours": {"Image": {"sprite": "Coin"}},
                 "children": [{"behaviours": {"Label": {"text": "+1.50K", "outlineWidth": 3}}}]})");
    }
    Rendering::S().DrawFrame();
    EXPECT_EQ(Rendering::S().counts().drawCalls, 2);
}

TEST(Font, RefusesWhatIsNoFontFile) {
    EXPECT_THROW(Font("no font"), std::runtime_error);
}

}  // namespace
}  // namespace Platform
