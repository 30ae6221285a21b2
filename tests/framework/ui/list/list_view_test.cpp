/*
 * Drives the recycling list views through loading, scrolling, dragging and changes of the item
 * count, and checks which cells exist, where they sit and which get rendered. Make builds a list
 * whose renderer notes each index in m_Rendered, and ScrollTo moves the content and runs the frame
 * in which the list answers. Watched adds records of clicks, progress and placings, so the tests
 * can also bound the amount of work. Cells are reused, which is why active cells and child nodes
 * are counted separately.
 */
#include <type_traits>

#include "framework/ui/list/diff_size_list_view.h"
#include "framework/ui/list/equal_size_list_views.h"
#include "framework/ui/list/scroll_helpers.h"
#include "tests/platform/engine/canvas/canvas_fixture.h"

namespace Torvik {
namespace {

using testing::ElementsAre;

/// Tells what its hooks hear, and how much work it does.
template <class List>
struct Watched final : List {
    void OnClick(int index) override { clicks.push_back(index); }
    void OnProgress(float value) override { progress = value; }
    Vector2 GetItemAnchorPos(int index) const override {
        // Counts how often a position is asked for, then leaves the answer to the list.
        ++placings;
        return List::GetItemAnchorPos(index);
    }

    std::vector<int> clicks;
    // Starts apart from the 1 the tests expect, so a hook that is not called is noticed.
    float progress = -1;
    // Mutable because the counting method is const.
    mutable int placings = 0;
};

struct GrowingItemView final : IUListItemView {
    // The sizes repeat as 100, 150 and 200, so three items in a row take 450 units.
    Vector2 GetItemSize(int index) const override { return Vector2(100 + 50 * static_cast<float>(index % 3)); }
};

/// Lists of 400 by 500 units in the middle of the screen, with cells of 100 by 100.
class ListViewTest : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        m_Classes.Add<Watched<UGridListView>>("Grid");
        m_Classes.Add<Watched<USimpleListView>>("Line");
        m_Classes.Add<USimpleDiffSizeListView>("Uneven");
        m_Classes.Add<GrowingItemView>("GrowingItemView");
    }

    template <class List = IUListView>
    List& Make(const std::string& kind, std::string_view fields, int count, Vector2 size = {400, 500}) {
        // Cell is the inactive template that the list copies. Port is used only if the given
        // fields name it as the viewport.
        Json tree = Json::parse(R"({"behaviours": {"ScrollView": {}}, "children": [
            {"name": "Cell", "active": false}, {"name": "Port", "behaviours": {"RectTransform": {"size": [400, 500]}}}]})");
        tree["behaviours"]["RectTransform"]["size"] = {size.x, size.y};
        tree["behaviours"][kind] = Json::parse(fields);
        // Merged after the caller's fields, so these two entries win over entries of the same
        // name.
        tree["behaviours"][kind].update({{"itemPrefab", "Cell"}, {"needMask", true}});
        // The uneven list asks the item view for its sizes, so its template needs the view that
        // knows them.
        tree["children"][0]["behaviours"][kind == "Uneven" ? "GrowingItemView" : "UListItemView"] = Json::object();
        List& list = *Load(tree.dump()).Get<List>();
        // Emptied before the count is set, since setting it already renders. The renderer must be
        // in place by then too.
        m_Rendered.clear();
        list.SetCellRenderer([this](Node&, int index) { m_Rendered.push_back(index); });
        list.SetDataCount(count);
        return list;
    }

    static Node& Content(IUListView& list) { return *list.node().Find("content"); }
    static int ActiveCells(IUListView& list) {
        // Inactive cells are not part of this search, so spare cells kept for reuse do not count.
        return static_cast<int>(Content(list).GetAllInChildren<IUListItemView>().size());
    }
    void ScrollTo(IUListView& list, Vector2 position) {
        RectTransform::Of(Content(list)).setAnchoredPosition(position);
        RunFrames();
    }

    std::vector<int> m_Rendered;
};

TEST_F(ListViewTest, LayoutsPlaceTheirCells) {
    struct Case {
        const char* kind;
        const char* fields;
        Vector2 contentSize;
        int shown;
        /// Of item 4, from the view's centre.
        Vector2 position;
    };
    // In the first grid three columns fit into 400 units, so 30 items make ten lines: 1000 + 9 *
    // 10 = 1090. The padding moves the cells, with positive y upwards, but does not enlarge the
    // content: item 4 lies at 175 - 200 = -25 and 250 - 160 - 3 = 87. The line adds its padding at
    // both ends: 3000 + 290 + 14 = 3304. The uneven list puts a gap before each item, the first
    // included: 4500 + 300 = 4800.
    const Case cases[] = {
        {"Grid", R"({"spacing": [20, 10], "padding": [5, -3]})", {400, 1090}, 21, {-25, 87}},
        {"Grid", R"({"layout": "Horizontal", "m_MaxCol": 3, "spacing": [20, 10]})", {1180, 500}, 18, {-30, 90}},
        {"Line", R"({"spacing": [0, 10], "padding": [5, 7], "alignment": "Right"})", {400, 3304}, 6, {155, -233}},
        {"Line", R"({"layout": "Horizontal", "alignment": "Top"})", {3000, 500}, 5, {250, -200}},
        {"Uneven", R"({"spacing": [0, 10]})", {400, 4800}, 5, {-125, -425}},
        {"Uneven", R"({"layout": "Horizontal", "alignment": "Bottom"})", {4500, 500}, 4, {425, 175}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.fields);
        IUListView& list = Make(each.kind, each.fields, 30);
        const RectTransform& content = RectTransform::Of(Content(list));
        EXPECT_THAT(content.rect().size(), IsAt(each.contentSize.x, each.contentSize.y));
        EXPECT_EQ(ActiveCells(list), each.shown);
        const Vector2 centre = Vector2(content.node().localPosition()) + content.rect().center();
        EXPECT_THAT(centre + list.GetItemAnchorPos(4), IsAt(each.position.x, each.position.y));
    }
}

TEST_F(ListViewTest, RendersOnlyWhatComesIntoSightAndAllAfterNewData) {
    auto& list = Make<Watched<UGridListView>>("Grid", R"({"m_MaxRow": 2, "spacing": [0, 10]})", 100);
    m_Rendered.clear();
    // A line takes 110 units with its gap. At 109 the first line has not quite left, so nothing
    // new is rendered; at 111 its two cells are reused for items 14 and 15.
    ScrollTo(list, {0, 109});
    EXPECT_THAT(m_Rendered, ElementsAre());
    ScrollTo(list, {0, 111});
    EXPECT_THAT(m_Rendered, ElementsAre(14, 15));
    EXPECT_FALSE(list.GetCellRootByIndex(1));

    m_Rendered.clear();
    list.SetDataCount(4);
    // The view is still scrolled by 111 units, so of the four items only the second line is in
    // sight. Within the next second the content springs back and the first line returns.
    EXPECT_THAT(m_Rendered, ElementsAre(2, 3));
    RunSeconds(1);
    EXPECT_EQ(ActiveCells(list), 4);

    list.SetDataCount(0);
    EXPECT_EQ(ActiveCells(list), 0);
    EXPECT_EQ(list.progress, 1);
    // With no items left the 14 cells, seven lines of two, remain as inactive children for reuse.
    EXPECT_EQ(Content(list).childCount(), 14);
}

TEST_F(ListViewTest, AClickFindsItsItemOnAScaledCanvasAndAGapHasNone) {
    auto& list = Make<Watched<USimpleListView>>("Line", R"({"spacing": [0, 40]})", 100);
    RunFrames();
    ScrollTo(list, {0, 1400});
    const Vector2 cell = ScreenPointOf(*list.GetCellRootByIndex(12));
    // Tap offsets are pixels, and a pixel covers two canvas units here. An offset of 20 is 40
    // units, inside the half cell of 50; 35 is 70 units, in the gap that reaches from 50 to 90.
    Tap(cell + Vector2(20, 20));
    Tap(cell + Vector2(0, 35));
    EXPECT_THAT(list.clicks, ElementsAre(12));
}

TEST_F(ListViewTest, AHundredThousandItemsAreDraggedFromEndToEndOnAFewCells) {
    constexpr int kCount = 100'000;
    m_FrameRate = 10;
    auto& list = Make<Watched<UGridListView>>("Grid", "{}", kCount, {1000, 2000});
    RunFrames();
    int drags = 0;
    // Ten columns make 10,000 lines, or a million units, and a drag moves 4000 pixels, or 8000
    // units: about 125 drags. The limit of 1000 ends the loop if the list gets stuck. Position 0
    // is the lower end.
    for (; list.normalizedPosition().y > 0 && drags < 1000; ++drags) Drag({250, 10}, {250, 4010}, 4);
    RunSeconds(1);

    ASSERT_TRUE(list.GetCellRootByIndex(kCount - 1)) << drags;
    // The last line rests on the lower edge, so its centre is half a cell up: 50 units, or 25
    // pixels.
    EXPECT_NEAR(ScreenPointOf(*list.GetCellRootByIndex(kCount - 1)).y, 25, 1);
    EXPECT_EQ(Content(list).childCount(), list.GetMaxShowItemNum());
    EXPECT_EQ(list.progress, 1);
}

TEST_F(ListViewTest, TheWorkOfScrollingDoesNotGrowWithTheCount) {
    // Eight steps of half a line, which end 600 units before the end of the list.
    const auto workAtTheEnd = [this]<class List>(std::type_identity<List>, const std::string& kind, int count) {
        auto& list = Make<Watched<List>>(kind, "{}", count);
        const float end = RectTransform::Of(Content(list)).rect().height - 1000;
        ScrollTo(list, {0, end});
        // Reset after the jump, so that only the eight small steps are counted.
        list.placings = 0;
        for (int step = 1; step <= 8; ++step) ScrollTo(list, {0, end + 50 * static_cast<float>(step)});
        return std::pair(list.placings, Content(list).childCount());
    };
    for (const int count : {100, 100'000}) {
        SCOPED_TRACE(count);
        // Eight half steps bring in four new cells, one a line. In the grid 12 placings are three
        // lines of four cells, and 28 children are seven such lines. The numbers must be the same
        // for both counts.
        EXPECT_EQ(workAtTheEnd(std::type_identity<USimpleListView>(), "Line", count), std::pair(4, 6));
        EXPECT_EQ(workAtTheEnd(std::type_identity<UGridListView>(), "Grid", count), std::pair(12, 28));
    }
}

TEST_F(ListViewTest, SnapsToItemsAndJumpsFromTheLowerEnd) {
    IUListView& list = Make("Line", "{}", 11);
    list.Jump2Index(0);
    // Index 0 is just above the lower end for Jump2Index, at 0.001 rather than at 0.
    EXPECT_NEAR(list.normalizedPosition().y, 0.001, 1e-4);
    list.MoveByIndex(4);
    RunSeconds(0.3);
    list.Move2Next();
    RunSeconds(0.3);
    // With 11 items the steps are tenths, so the item after index 4 rests at 5 / 10.
    EXPECT_NEAR(list.normalizedPosition().y, 0.5, 1e-4);

    list.setAutoAdjustPosition(true);
    // The drag of 55 pixels is 110 of the 600 units that can be scrolled, which takes 0.5 to about
    // 0.32. The nearest tenth is 0.3.
    Drag({250, 500}, {250, 555});
    RunSeconds(1);
    EXPECT_NEAR(list.normalizedPosition().y, 0.3, 1e-4);
}

TEST_F(ListViewTest, ListsThatCannotSnapShowWhatTheyCan) {
    for (const int count : {0, 1, 9}) {
        // A width of 50 cannot hold a cell of 100, so each of the three lists logs the complaint
        // once. The calls that follow must leave it at the top, and with nine items a height of
        // 150 shows three cells.
        IUListView& list = Make("Grid", "{}", count, {50, count == 9 ? 150 : 50});
        list.Move2Next();
        list.MoveByIndex(0);
        list.Move2Target(0);
        if (count == 0) list.Jump2Index(0);
        RunSeconds(0.3);
        EXPECT_EQ(list.cellPrecent(), 0);
        EXPECT_THAT(list.normalizedPosition(), IsAt(0, 1));
        EXPECT_EQ(ActiveCells(list), std::min(count, 3));
    }
    EXPECT_EQ(m_Log.Count("ScrollRect size is too small to contain even one item"), 3);
    // With a single item there is no distance to a next one, and the step must come out as 0.
    EXPECT_EQ(Make("Line", "{}", 1).cellPrecent(), 0);
}

TEST_F(ListViewTest, ACentredLineFitsItsViewportToFewItemsAndGrowsItBack) {
    IUListView& list = Make("Line", R"({"alignment": "Mid", "viewPort": "Port"})", 2);
    const RectTransform& port = RectTransform::Of(*list.node().Find("Port"));
    // Two cells need 200 of the 500 units, so the viewport shrinks to them and stays centred. With
    // 50 items it must return to the full 500.
    EXPECT_THAT(port.sizeDelta(), IsAt(400, 200));
    EXPECT_THAT(port.anchoredPosition(), IsAt(-200, 100));
    list.SetDataCount(50);
    EXPECT_THAT(port.sizeDelta(), IsAt(400, 500));
}

TEST_F(ListViewTest, APagerTurnsAPageAfterAShortDragAndIsKeptInside) {
    Node& pager = Load(R"({"behaviours": {"RectTransform": {"size": [800, 400]}, "Image": {}, "ScrollRectProtect": {},
        "ScrollView": {"content": "Pages", "horizontal": true, "vertical": false},
        "ScrollRectAutoAdjustPosition": {"m_Layout": "Horizontal"}},
        "children": [{"name": "Pages", "behaviours": {"RectTransform": {"size": [2400, 400], "position": [800, 0]}}}]})");
    pager.Get<ScrollRectAutoAdjustPosition>()->EnableAutoAdjust(3);
    ScrollView& view = *pager.Get<ScrollView>();
    RunFrames();
    // The 100 pixels are 200 units, a quarter of a page and 0.125 of the scrollable 1600. The
    // nearest page would still be the first, yet the drag turns to the second of three, at 0.5.
    Drag({300, 500}, {200, 500});
    RunSeconds(0.5);
    EXPECT_NEAR(view.horizontalNormalizedPosition(), 0.5, 1e-4);

    // A position past the end is pulled back to 1 within one frame.
    view.setHorizontalNormalizedPosition(1.5f);
    RunFrames();
    EXPECT_NEAR(view.horizontalNormalizedPosition(), 1, 1e-4);
}

}  // namespace
}  // namespace Torvik
