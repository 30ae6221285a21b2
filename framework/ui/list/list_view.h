#pragma once

#include <vector>

#include "framework/ui/list/list_item_view.h"
#include "framework/ui/list/scroll_snapper.h"

namespace Torvik {

/// Shows any number of items in a scroll view with only as many cells as are in sight, and reuses them as it scrolls.
/// A subclass supplies the geometry. "itemPrefab" is an inactive node with an IUListItemView:
///
///     "ScrollView": {}, "USimpleListView": {"itemPrefab": "./Cell", "spacing": [0, 8], "needMask": true}
///
/// Its owner calls SetCellRenderer once, and SetDataCount whenever the data change. On the scroll view's own node it
/// hears of the drags by itself.
class IUListView : public CanvasBehaviour, public PointerClickHandler, public BeginDragHandler, public EndDragHandler {
public:
    /// Fills a cell with the item at that index.
    using CellRenderer = Delegate<void(Node& root, int index)>;

    void Describe(Fields& fields) override;

    void SetCellRenderer(CellRenderer renderer) { m_CellRenderer = std::move(renderer); }
    /// Renders every item in sight afresh. The first call sets the view up, with the size that it has then.
    void SetDataCount(int count);
    /// Renders the items in sight that have no cell yet.
    void ForceUpdateList();

    [[nodiscard]] virtual int GetDataCount() const { return m_LstCount; }
    /// Null when that item has no cell.
    [[nodiscard]] Ref<Node> GetCellRootByIndex(int index) const;
    [[nodiscard]] int GetCurrentShowItemNum() const;
    [[nodiscard]] Vector2 normalizedPosition() const { return scrollRect()->normalizedPosition(); }

    /// Sets the vertical normalized position to index / count at once; 0 is the lower end.
    void Jump2Index(int index);

    // Snapping, to one stop for each item. Positions are normalized. A list of fewer than two items stays where it is.
    void Move2Target(float precent) { m_Snapper.MoveTo(precent); }
    void MoveToTarget(float precent) { Move2Target(precent); }
    void MoveByIndex(int index) { Move2Target(cellPrecent() * static_cast<float>(index)); }
    void Move2Next() { m_Snapper.MoveBy(cellPrecent()); }
    void Move2Pre() { m_Snapper.MoveBy(-cellPrecent()); }
    [[nodiscard]] float cellPrecent() const { return m_Snapper.step(); }
    /// Whether it snaps after a drag.
    [[nodiscard]] bool autoAdjustPosition() const { return m_IsAutoAdjustPosition; }
    void setAutoAdjustPosition(bool snaps) { m_IsAutoAdjustPosition = snaps; }

    void OnPointerClick(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent&) override { m_Snapper.Stop(); }
    void OnEndDrag(const PointerEvent&) override;

    // The geometry, valid after the first SetDataCount. Positions count from the content's centre.
    [[nodiscard]] virtual int GetMaxShowItemNum() const = 0;
    [[nodiscard]] virtual Vector2 GetContentSize() const = 0;
    [[nodiscard]] virtual Vector2 GetItemAnchorPos(int index) const = 0;
    [[nodiscard]] virtual Vector2 GetItemSize(int index) const = 0;
    /// The first item in sight; 0 when the view is scrolled past either end.
    [[nodiscard]] int GetStartIndex() const;

    // A second set of cells, for callers that place them themselves.
    /// The cell at that index, activated, or else a new one under `parent`.
    Node& GetItemGameObject(Node& parent, int index);
    /// Deactivates those for which there is no item.
    virtual void HideNonuseableItems() { HideItemsFrom(m_LstCount); }

    static constexpr bool IsIntInRange(int v, int startIndex, int endIndex) { return startIndex <= v && v < endIndex; }

protected:
    virtual void Init();
    virtual void AdjustViewportSize(Vector2 /*contentSize*/) {}
    virtual void OnClick(int /*index*/) {}
    /// 0 to 1, after every refresh.
    virtual void OnProgress(float /*progress*/) {}
    [[nodiscard]] virtual bool CanSnap() const { return true; }
    /// The first item in sight when the content has been scrolled that far. It need not exist.
    [[nodiscard]] virtual int IndexAt(float scrolled) const = 0;

    /// The centre of a cell that begins `along` from the content's start, and stands `across` from its middle line.
    [[nodiscard]] Vector2 PlaceCell(Vector2 size, double along, float across) const;
    /// How far from the middle line a cell of that size stands when it touches the content's side.
    [[nodiscard]] float SideOffset(Vector2 size) const;
    /// As wide as the view, and that long.
    [[nodiscard]] Vector2 ContentSizeFor(double length) const;
    /// Throws std::logic_error when the template has none.
    [[nodiscard]] IUListItemView& itemView() const;
    void HideItemsFrom(int index);

    [[nodiscard]] Layout layout() const { return m_Layout; }
    [[nodiscard]] int axis() const { return AxisOf(m_Layout); }
    [[nodiscard]] Vector2 padding() const { return m_Padding; }
    [[nodiscard]] Vector2 spacing() const { return m_Spacing; }
    [[nodiscard]] Vector2 scrollRectSize() const { return m_ScrollRectSize; }
    [[nodiscard]] Ref<RectTransform> viewPort() const { return m_ViewPort; }
    [[nodiscard]] int lstCount() const { return m_LstCount; }

private:
    static constexpr int kFree = -1;

    struct CellHandler {
        Ref<RectTransform> root;
        int dataIndex = kFree;
    };

    [[nodiscard]] Ref<ScrollView> scrollRect() const { return m_ScrollRect ? m_ScrollRect : node().Get<ScrollView>(); }
    void InitContent();
    void OnValueChanged(Vector2 position);
    void RefreshListView();
    void ShowItem(int index);
    CellHandler& GetUnUseCell();
    Node& NewCell(Node& parent) const;

    Ref<Node> m_ItemPrefab;
    Layout m_Layout = Layout::Vertical;
    Vector2 m_Padding{0};
    Vector2 m_Spacing{0};
    bool m_NeedMask = false;
    Ref<ScrollView> m_ScrollRect;
    Ref<RectTransform> m_Content;
    Ref<RectTransform> m_ViewPort;

    bool m_Initialized = false;
    Vector2 m_ScrollRectSize{0};
    int m_LstCount = 0;
    int m_LastStartInex = -1;
    /// In the order of their making; none is ever destroyed.
    std::vector<CellHandler> m_CellHandlerList;
    std::vector<Ref<Node>> m_LstItems;
    CellRenderer m_CellRenderer;
    ScrollSnapper m_Snapper;
    bool m_IsAutoAdjustPosition = false;
};

}  // namespace Torvik
