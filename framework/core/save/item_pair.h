#pragma once

#include <map>
#include <vector>

#include "framework/core/save/data_class.h"

namespace Torvik {

/// How many there are of one item, as saved data.
class ItemPair : public DataDirtyHandler {
public:
    void Describe(Fields& fields) { fields("a", a)("b", b); }

    [[nodiscard]] int GetItemID() const { return a; }
    void SetItemID(int id);
    [[nodiscard]] int GetItemCount() const { return b; }
    void SetItemCount(int count);
    /// Stops at the ends of an int's range.
    void AddItemCount(int count);
    [[nodiscard]] bool GetIsEmpty() const { return b <= 0; }

    int a = 0;
    int b = 0;
};

/// The counts of items by their ids, as saved data. The pairs that it gives out are good until one is added.
class ItemPairHandler : public DataDirtyHandler {
public:
    void Describe(Fields& fields) { fields("a", a); }

    std::map<int, ItemPair*> GetItemMap();
    /// Null if there is none.
    ItemPair* GetItemPair(int itemID);
    [[nodiscard]] int GetItemCount(int itemID);
    void AddItemCount(int itemID, int count);
    /// The pair of that id, made now if there is none.
    ItemPair& AddItemPair(int itemID);

    std::vector<ItemPair> a;
};

}  // namespace Torvik
