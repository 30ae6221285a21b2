/*
 * Recycles a small set of cells over a long list. SetDataCount sets the view up on its first call,
 * frees every cell and refreshes; later scroll events reach OnValueChanged, which refreshes only
 * when the first item in sight changes. A refresh sizes the content, frees cells whose items left
 * the view, fills free ones through ShowItem and the renderer, and deactivates the rest. The
 * subclass answers for sizes, places and indexes, using the view size that Init stored. The
 * renderer must be set before the first count.
 */
#include "framework/ui/list/list_view.h"

#include <algorithm>

#include "framework/ui/manager/panel_types.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/image.h"
#include "platform/engine/scene/clone.h"

namespace Torvik {

void IUListView::Describe(Fields& fields) {
    fields("itemPrefab", m_ItemPrefab)("layout", m_Layout)("padding", m_Padding)("spacing", m_Spacing);
    fields("needMask", m_NeedMask)("m_ScrollRect", m_ScrollRect)("content", m_Content)("viewPort", m_ViewPort);
}

void IUListView::Init() {
    m_ScrollRect = scrollRect();
    m_ScrollRect->onValueChanged.Add({this, &IUListView::OnValueChanged});
    m_ScrollRect->setVertical(m_Layout == Layout::Vertical);
    m_ScrollRect->setHorizontal(m_Layout == Layout::Horizontal);
    InitContent();
    m_ScrollRectSize = m_ScrollRect->rectTransform().rect().size();

    if (!m_NeedMask) return;
    if (!node().Get<Graphic>()) node().Add<Image>().setColor(Color::FromBytes(0, 0, 0, 5));
    node().GetOrAdd<Mask>();
}

void IUListView::InitContent() {
    if (!m_Content) {
        m_Content = RectTransform::Of(Node::Create("content", &node()));
        m_Content->node().setLayer(LayerDefine::LAYER_UI);
    }
    m_Content->setPivot({0, 1});
    m_Content->SetAnchor(Anchor::TopLeft);
    m_Content->node().setLocalPosition({m_Content->anchorPoint(), 0});
    m_Content->node().setLocalScale(Vector3(1));
    m_ScrollRect->setContent(m_Content);
}

void IUListView::SetDataCount(int count) {
    if (!m_Initialized) {
        Init();
        // Set only once Init has returned, so after a call that threw for a missing item view the
        // next one sets up again.
        m_Initialized = true;
    }
    m_LstCount = std::max(count, 0);
    m_Snapper.SetStops(m_ScrollRect, m_Layout, CanSnap() ? m_LstCount : 0);
    for (CellHandler& cell : m_CellHandlerList) cell.dataIndex = kFree;
    m_LastStartInex = -1;
    RefreshListView();
}

void IUListView::ForceUpdateList() {
    if (!m_Initialized) return;
    // Stored before the refresh, so a scroll event raised during it with the same start does not
    // refresh again.
    m_LastStartInex = GetStartIndex();
    RefreshListView();
}

void IUListView::OnValueChanged(Vector2) {
    if (m_Initialized && GetStartIndex() != m_LastStartInex) ForceUpdateList();
}

void IUListView::RefreshListView() {
    const Vector2 size = GetContentSize();
    AdjustViewportSize(size);
    // The size comes before any cell, because PlaceCell measures from the content's rectangle.
    m_Content->setSizeDelta(size);

    const int start = GetStartIndex();
    const int end = start + GetCurrentShowItemNum();
    for (CellHandler& cell : m_CellHandlerList) {
        // Going from items 0 to 4 to items 1 to 5 frees the cell of 0 for 5; the cells of 1 to 4
        // are not rendered again.
        if (!IsIntInRange(cell.dataIndex, start, end)) cell.dataIndex = kFree;
    }
    // A renderer may change the count, and a cell that wakes may add cells.
    for (int index = start; index < end && index < m_LstCount; ++index) {
        if (!GetCellRootByIndex(index)) ShowItem(index);
    }
    for (std::size_t i = 0; i < m_CellHandlerList.size(); ++i) {
        // Copied, since a cell added while SetActive runs may move the vector's elements.
        const CellHandler cell = m_CellHandlerList[i];
        cell.root->node().SetActive(cell.dataIndex != kFree);
    }

    // With 20 items and 6 shown at most there are 16 steps: start 0 gives 1/16 and start 15 gives
    // 1.
    const float steps = std::max(1.f, static_cast<float>(GetDataCount() - GetMaxShowItemNum()) + 2);
    OnProgress(std::min(1.f, static_cast<float>(start + 1) / steps));
}

void IUListView::ShowItem(int index) {
    CellHandler& cell = GetUnUseCell();
    // Claimed before the renderer runs, so that a refresh started from the renderer finds this
    // index taken.
    cell.dataIndex = index;
    RectTransform& root = *cell.root;
    root.SetAnchor(Anchor::Center);
    root.setPivot(Vector2(0.5f));
    root.setAnchoredPosition(GetItemAnchorPos(index));
    root.node().setLocalScale(Vector3(1));
    m_CellRenderer(root.node(), index);
}

// The reference holds only until the next cell is added to the vector.
IUListView::CellHandler& IUListView::GetUnUseCell() {
    const auto unused = std::ranges::find(m_CellHandlerList, kFree, &CellHandler::dataIndex);
    if (unused != m_CellHandlerList.end()) return *unused;

    RectTransform& root = RectTransform::Of(NewCell(m_Content->node()));
    // A template that stretches with the list keeps its size when it is anchored to the content's centre.
    root.SetAnchor(Anchor::Center);
    root.setSizeDelta(RectTransform::Of(*m_ItemPrefab).rect().size());
    return m_CellHandlerList.emplace_back(CellHandler{.root = root});
}

Node& IUListView::NewCell(Node& parent) const {
    Node& cell = Instantiate(*m_ItemPrefab, &parent);
    cell.SetActive(true);
    return cell;
}

Ref<Node> IUListView::GetCellRootByIndex(int index) const {
    const auto cell = std::ranges::find(m_CellHandlerList, index, &CellHandler::dataIndex);
    // A negative index is refused because free cells carry -1 and would match.
    return index < 0 || cell == m_CellHandlerList.end() ? nullptr : &cell->root->node();
}

int IUListView::GetStartIndex() const {
    if (!m_Initialized) return 0;
    const Vector2 position = m_Content->anchoredPosition();
    // Scrolling on moves the content up or to the left, so its x is negated to count forward.
    const int index = IndexAt(m_Layout == Layout::Vertical ? position.y : -position.x);
    return IsIntInRange(index, 0, m_LstCount) ? index : 0;
}

int IUListView::GetCurrentShowItemNum() const {
    return m_Initialized ? std::min(GetMaxShowItemNum(), m_LstCount - GetStartIndex()) : 0;
}

void IUListView::Jump2Index(int index) {
    if (GetDataCount() <= 0) return;
    const float share = static_cast<float>(index) / static_cast<float>(GetDataCount());
    scrollRect()->setVerticalNormalizedPosition(std::clamp(share, 0.001f, 0.999f));
}

void IUListView::OnEndDrag(const PointerEvent&) {
    if (m_IsAutoAdjustPosition) m_Snapper.MoveBy(0);
}

void IUListView::OnPointerClick(const PointerEvent& event) {
    if (!m_Initialized) return;
    const Ref<Canvas> canvas = node().GetInParents<Canvas>();
    const auto local = m_Content->ScreenPointToLocal(event.position, canvas ? canvas->worldCamera().get() : nullptr);
    if (!local) return;

    // Local points count from the pivot at the top left, item places from the centre, so the
    // centre is taken off.
    const Vector2 point = *local - m_Content->rect().center();
    const int start = GetStartIndex();
    for (int index = start, end = start + GetCurrentShowItemNum(); index < end; ++index) {
        const Vector2 distance = glm::abs(point - GetItemAnchorPos(index));
        if (glm::all(glm::lessThanEqual(distance, GetItemSize(index) / 2.f))) return OnClick(index);
    }
}

Node& IUListView::GetItemGameObject(Node& parent, int index) {
    // A new cell goes at the end however large the index, so callers must ask from 0 upwards
    // without gaps.
    if (index >= std::ssize(m_LstItems)) return *m_LstItems.emplace_back(NewCell(parent));
    Node& item = *m_LstItems.at(static_cast<std::size_t>(index));
    item.SetActive(true);
    return item;
}

void IUListView::HideItemsFrom(int index) {
    for (auto i = static_cast<std::size_t>(index); i < m_LstItems.size(); ++i) {
        if (m_LstItems[i]) m_LstItems[i]->SetActive(false);
    }
}

Vector2 IUListView::PlaceCell(Vector2 size, double along, float across) const {
    // A cell 100 tall at the start of content 500 long gives -200, which is 200 above the centre
    // once negated. The sum stays double so that far cells in long lists lose less precision.
    const auto fromCentre = static_cast<float>(along + (size[axis()] - m_Content->rect().size()[axis()]) / 2.0);
    return m_Layout == Layout::Vertical ? Vector2(across, -fromCentre) : Vector2(fromCentre, across);
}

float IUListView::SideOffset(Vector2 size) const {
    return (m_Content->rect().size() - size)[1 - axis()] / 2;
}

Vector2 IUListView::ContentSizeFor(double length) const {
    Vector2 size = m_ScrollRectSize;
    size[axis()] = static_cast<float>(length);
    return size;
}

IUListItemView& IUListView::itemView() const {
    const Ref<IUListItemView> view = m_ItemPrefab ? m_ItemPrefab->Get<IUListItemView>() : nullptr;
    if (!view) throw std::logic_error("The itemPrefab of a list needs an IUListItemView: " + node().name());
    return *view;
}

}  // namespace Torvik
