/*
 * Computes places and counts for cells of one shared size by arithmetic, so no method loops over
 * the items. EqualSizeListView::Init reads that size once, and the grid and the simple list build
 * on its pitch. Both allow for more cells than fit whole, so that cells cut off at the view's
 * edges are drawn too.
 */
#include "framework/ui/list/equal_size_list_views.h"

#include <algorithm>
#include <cmath>

#include "framework/core/log/log.h"

namespace Torvik {
namespace {

/// How many steps make up that length; 0 for a step of no size.
double StepsIn(double length, double step) {
    return step > 0 ? length / step : 0;
}

}  // namespace

void EqualSizeListView::Init() {
    m_ItemSize = itemView().GetItemSize(-1);
    IUListView::Init();
}

double EqualSizeListView::LengthOfLines(int lines) const {
    return lines > 0 ? LineStart(lines) - spacing()[axis()] : 0;
}

void UGridListView::Describe(Fields& fields) {
    EqualSizeListView::Describe(fields);
    fields("m_MaxRow", m_MaxRow)("m_MaxCol", m_MaxCol);
}

void UGridListView::Init() {
    // Must come first: the divisions below need the item size and the view size that it stores.
    EqualSizeListView::Init();
    m_NumPerRow = m_MaxRow > 0 ? m_MaxRow : SaturatingCast(StepsIn(scrollRectSize().x, pitch().x));
    m_NumPerColumn = m_MaxCol > 0 ? m_MaxCol : SaturatingCast(StepsIn(scrollRectSize().y, pitch().y));
    if (!CanSnap()) Log::e("ScrollRect size is too small to contain even one item");
}

int UGridListView::cellsPerLine() const {
    // At least 1, because GetItemAnchorPos divides the index by this.
    return std::max(1, layout() == Layout::Vertical ? m_NumPerRow : m_NumPerColumn);
}

int UGridListView::GetMaxShowItemNum() const {
    // A view of 250 with cells of 100 gives 2 whole lines, plus one for each cut edge; with 3
    // cells a line that is 12.
    return SaturatingCast(cellsPerLine() * (std::trunc(StepsIn(scrollRectSize()[axis()], itemSize()[axis()])) + 2));
}

int UGridListView::IndexAt(float scrolled) const {
    // Cut to whole lines before multiplying, so that the start is a line's first cell: at 260 with
    // a pitch of 110 and 3 cells a line this gives 6, not 7.
    return SaturatingCast(cellsPerLine() * std::trunc(StepsIn(scrolled, pitch()[axis()])));
}

Vector2 UGridListView::GetContentSize() const {
    return ContentSizeFor(LengthOfLines(SaturatingCast(std::ceil(StepsIn(lstCount(), cellsPerLine())))));
}

Vector2 UGridListView::GetItemAnchorPos(int index) const {
    // In content 300 wide, three cells of 100 without gaps stand at -100, 0 and 100.
    const float across = pitch()[1 - axis()] * static_cast<float>(index % cellsPerLine()) - SideOffset(itemSize());
    // A row fills from the left, a column from the top.
    const float direction = layout() == Layout::Vertical ? 1 : -1;
    return PlaceCell(itemSize(), LineStart(index / cellsPerLine()), across * direction) + padding();
}

void USimpleListView::Describe(Fields& fields) {
    EqualSizeListView::Describe(fields);
    fields("alignment", m_Alignment);
}

int USimpleListView::GetMaxShowItemNum() const {
    return SaturatingCast(std::ceil(StepsIn(scrollRectSize()[axis()], pitch()[axis()])) + 1);
}

int USimpleListView::IndexAt(float scrolled) const {
    return SaturatingCast(StepsIn(scrolled, pitch()[axis()]));
}

Vector2 USimpleListView::GetContentSize() const {
    return ContentSizeFor(LengthOfLines(lstCount()) + 2 * padding()[axis()]);
}

Vector2 USimpleListView::GetItemAnchorPos(int index) const {
    const float across = static_cast<float>(SideOf(m_Alignment, layout())) * SideOffset(itemSize());
    return PlaceCell(itemSize(), LineStart(index), across) + padding();
}

void USimpleListView::AdjustViewportSize(Vector2 contentSize) {
    if (m_Alignment != Alignment::Mid || !viewPort()) return;
    // One that was shrunk for fewer items must grow back.
    const Vector2 size = glm::min(contentSize, scrollRectSize());
    if (size != scrollRectSize()) m_HasShrunk = true;
    if (!m_HasShrunk) return;
    viewPort()->setSizeDelta(size);
    viewPort()->setAnchoredPosition({-size.x / 2, size.y / 2});
}

}  // namespace Torvik
