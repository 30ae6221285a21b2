/*
 * Lays out items of unequal size by summing their pitches from the first item each time. Init must
 * fetch the template's item view before anything else, since the item sizes come from it. No sum
 * is cached here.
 */
#include "framework/ui/list/diff_size_list_view.h"

namespace Torvik {

void USimpleDiffSizeListView::Describe(Fields& fields) {
    IUListView::Describe(fields);
    fields("alignment", m_Alignment);
}

void USimpleDiffSizeListView::Init() {
    m_ItemView = itemView();
    IUListView::Init();
}

int USimpleDiffSizeListView::GetMaxShowItemNum() const {
    // Counts items from the first in sight until their pitches fill the view, plus one because the
    // first may be partly scrolled out. A view of 100 with pitches of 40 gives 3 + 1 = 4.
    const int start = GetStartIndex();
    int end = start;
    for (double length = 0; length < scrollRectSize()[axis()] && end < lstCount(); ++end) length += PitchOf(end);
    return end - start + 1;
}

int USimpleDiffSizeListView::IndexAt(float scrolled) const {
    double reach = layout() == Layout::Vertical ? spacing().y : -spacing().x;
    for (int index = 0; index < lstCount(); ++index) {
        reach += PitchOf(index);
        if (reach > scrolled) return index;
    }
    // Past the last item; GetStartIndex turns this into 0.
    return lstCount();
}

Vector2 USimpleDiffSizeListView::GetItemAnchorPos(int index) const {
    const Vector2 size = GetItemSize(index);
    const float across = static_cast<float>(SideOf(m_Alignment, layout())) * SideOffset(size);
    return PlaceCell(size, LengthBefore(index) + spacing()[axis()], across);
}

double USimpleDiffSizeListView::LengthBefore(int index) const {
    double length = 0;
    for (int each = 0; each < index; ++each) length += PitchOf(each);
    return length;
}

}  // namespace Torvik
