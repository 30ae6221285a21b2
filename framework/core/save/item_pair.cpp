/*
 * Pairs lie by value in a vector that is searched from the front by id. Before the handler gives
 * one out, it passes on its own dirty recorder.
 */
#include "framework/core/save/item_pair.h"

#include <algorithm>

namespace Torvik {

void ItemPair::SetItemID(int id) {
    a = id;
    SetDataDirty();
}

void ItemPair::SetItemCount(int count) {
    b = count;
    SetDataDirty();
}

void ItemPair::AddItemCount(int count) {
    // The sum is made in double, where 2147483647 + 1 is exact and cannot overflow before the cast
    // limits it.
    SetItemCount(SaturatingCast(static_cast<double>(b) + count));
}

std::map<int, ItemPair*> ItemPairHandler::GetItemMap() {
    std::map<int, ItemPair*> map;
    for (ItemPair& pair : a) {
        pair.SetDirtyRecorder(recorder());
        // Of two pairs with one id the first stays, the same one that GetItemPair finds.
        map.emplace(pair.GetItemID(), &pair);
    }
    return map;
}

ItemPair* ItemPairHandler::GetItemPair(int itemID) {
    const auto found = std::ranges::find(a, itemID, &ItemPair::GetItemID);
    if (found == a.end()) return nullptr;
    found->SetDirtyRecorder(recorder());
    return &*found;
}

int ItemPairHandler::GetItemCount(int itemID) {
    const ItemPair* pair = GetItemPair(itemID);
    return pair ? pair->GetItemCount() : 0;
}

void ItemPairHandler::AddItemCount(int itemID, int count) {
    AddItemPair(itemID).AddItemCount(count);
}

ItemPair& ItemPairHandler::AddItemPair(int itemID) {
    if (ItemPair* existing = GetItemPair(itemID)) return *existing;
    ItemPair& pair = a.emplace_back();
    pair.SetDirtyRecorder(recorder());
    // Set after the recorder, since this already marks the data dirty.
    pair.SetItemID(itemID);
    return pair;
}

}  // namespace Torvik
