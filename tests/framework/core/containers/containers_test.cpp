/*
 * Checks the heap, the linked list, the search tree and the collection helpers by changing them
 * and reading the whole content back in order. Scored feeds both ordered containers, which hold
 * pointers to elements that the tests keep in a vector. Comparing those pointers, not the scores,
 * is what shows how equal scores are ordered.
 */
#include "framework/core/containers/binary_heap.h"
#include "framework/core/containers/binary_search_tree.h"
#include "framework/core/containers/collection_extensions.h"
#include "tests/support/fixtures/engine_test.h"

namespace Torvik {
namespace {

using testing::ElementsAre;

// The heap and the tree ask for the score through functions whose names differ only in the case of
// the first letter, so both are overridden.
struct Scored final : IBinaryHeapElement, IBinarySearchTreeElement {
    Scored(float value) : score(value) {}
    double sortScore() const override { return score; }
    float SortScore() const override { return score; }
    float score;
};

// The pointers lead into the vector itself, so it must not grow or be destroyed while a container
// still holds them.
std::vector<Scored*> PointersTo(std::vector<Scored>& items) {
    std::vector<Scored*> pointers;
    for (Scored& item : items) pointers.push_back(&item);
    return pointers;
}

TEST(BinaryHeapTest, KeepsItsOrderThroughEveryChange) {
    std::vector<Scored> items{5, 1, 3, 9, 7, 2, 8};
    BinaryHeap<Scored> heap(PointersTo(items), eBinaryHeapSortMode::kMax);
    EXPECT_EQ(heap.Top()->score, 9);
    heap.Sort(eBinaryHeapSortMode::kMin);
    // Changing a score does not move the element; RebuildHeap has to be called afterwards to
    // restore the order.
    items[3].score = 0;
    items[3].RebuildHeap(heap);
    heap.RemoveAt(items[2].heapIndex());
    // Index 0 removes nothing: after the 3 is taken out, all six other scores are popped below,
    // the least one, 0, included.
    heap.RemoveAt(0);
    // Asking for room for 2 while six elements are held must not lose any. The two refused calls
    // that follow must leave the heap usable as well.
    heap.ResizeArray(2);
    EXPECT_THROW(heap.Insert(nullptr), std::invalid_argument);
    EXPECT_THROW(heap.ResizeArray((1 << 30) + 1), std::length_error);

    std::vector<float> popped;
    while (const Scored* top = heap.Pop()) popped.push_back(top->score);
    EXPECT_THAT(popped, ElementsAre(0, 1, 2, 5, 7, 8));
}

TEST(BinaryHeapTest, GrowsByItsRuleAndLeavesEqualsInPlace) {
    std::vector<Scored> items(128, 1);
    BinaryHeap<Scored> heap(128, eBinaryHeapSortMode::kMin);
    for (Scored& item : items) {
        EXPECT_EQ(heap.capacity(), 128);
        heap.Insert(&item);
    }
    // Capacity is still 128 before the 128th insert and 205 after it, so the heap grows on the
    // insert that fills it, not on the one after.
    EXPECT_EQ(heap.capacity(), 205);
    // All scores are equal, and a newcomer does not move past an equal parent, so the first
    // element inserted stays on top.
    EXPECT_EQ(heap.Top(), &items[0]);
}

TEST(LinkedListTest, InsertsRemovesAndVisits) {
    SCLinkedList<int> list;
    for (const int value : {2, 3, 4, 5}) list.InsertTail(value);
    list.InsertHead(1);
    // Remove takes a value and RemoveAt a position counted from zero: 1 2 3 4 5 loses the 1, then
    // the 3 at position 1. Position 3 is then past the end of 2 4 5.
    EXPECT_TRUE(list.Remove(1));
    EXPECT_FALSE(list.Remove(9));
    EXPECT_TRUE(list.RemoveAt(1));
    EXPECT_FALSE(list.RemoveAt(3));
    EXPECT_EQ(list.TailData(), 5);
    std::vector<int> seen;
    list.Accept([&](int value) { seen.push_back(value); });
    EXPECT_THAT(seen, ElementsAre(2, 4, 5));
}

TEST(SearchTreeTest, KeepsItsOrderWhicheverElementIsRemoved) {
    std::vector<Scored> items{5, 3, 8, 5, 1, 9};
    // A fresh tree for each removal lets every position in it be the one removed. The two elements
    // scoring 5 must come out in the order they were inserted.
    for (Scored& removed : items) {
        SCBinarySearchTree<Scored> tree;
        tree.Insert(PointersTo(items));
        tree.Remove(&removed);
        std::vector<Scored*> expected{&items[4], &items[1], &items[0], &items[3], &items[2], &items[5]};
        std::erase(expected, &removed);
        std::vector<Scored*> seen;
        tree.Accept([&](Scored* item) { seen.push_back(item); });
        EXPECT_EQ(seen, expected);
    }
}

TEST(CollectionsTest, ListsAndMaps) {
    using namespace CustomExtensions;
    std::vector list{1, 2, 1};
    // False reports that 2 was already there, though 3 and 4 are still added, giving 1 2 1 3 4.
    // Removing 1 then drops both copies and leaves 2 3 4.
    EXPECT_FALSE(AddRangeNoRepeat(list, {2, 3, 4}));
    RemoveListRange(list, {1});
    EXPECT_EQ(ToStr(SubArray(list, 1, 2)), "List ToString:34");
    // One element remains from position 2 on, so a count of 2 runs past the end.
    EXPECT_THROW(SubArray(list, 2, 2), std::out_of_range);
    // The elements are moved out in random order, which leaves the source list empty.
    EXPECT_THAT(GetRandomList(list), testing::UnorderedElementsAre(2, 3, 4));
    EXPECT_TRUE(list.empty());

    std::map<int, std::string> map{{1, "x"}, {2, "y"}};
    EXPECT_TRUE(AddAndCover(map, 2, "x"));
    // After the overwrite both keys hold "x", and the later key is the one returned.
    EXPECT_EQ(GetKey(map, "x"), 2);
    EXPECT_EQ(TryGetValue(map, 3), "");
}

}  // namespace
}  // namespace Torvik
