/*
 * Keeps pointers in an array-backed binary heap with the best score, smallest or largest by mode,
 * in slot 1. The children of slot i are 2i and 2i + 1, so halving a slot gives its parent.
 * Elements are put into slots through Place, which also tells them their slot, so one whose score
 * has changed can be moved without a search. Scores are read afresh at each comparison, so after a
 * change RebuildHeap must run before the order is relied on again.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/base/maths/maths.h"

namespace Torvik {

enum class eBinaryHeapSortMode { kMin, kMax };
/// Element by element, or all at once and then put in order.
enum class eBinaryHeapBuildMode { kNLog = 1, kN = 2 };

template <class T>
class BinaryHeap;

// It has room for one slot number, so an element can be in one heap at a time.
class IBinaryHeapElement {
public:
    virtual ~IBinaryHeapElement() = default;

    [[nodiscard]] virtual double sortScore() const = 0;

    /// Its slot, which the heap keeps current.
    [[nodiscard]] int heapIndex() const { return m_HeapIndex; }
    void setHeapIndex(int index) { m_HeapIndex = index; }

    /// Finds its place again after its score has changed.
    template <class T>
    void RebuildHeap(BinaryHeap<T>& heap) const {
        heap.RebuildAtIndex(m_HeapIndex);
    }

private:
    // 0 is the unused slot, so RebuildHeap does nothing for an element that was never inserted.
    int m_HeapIndex = 0;
};

/// A priority queue of IBinaryHeapElements that it does not own. Slots count from 1, and null stands for none.
template <class T>
class BinaryHeap {
public:
    // A negative size would ask ResizeArray for growth, hence the clamp. With 0 there is still the
    // unused slot.
    BinaryHeap(int minSize, eBinaryHeapSortMode sortMode) : m_SortMode(sortMode) { ResizeArray(std::max(minSize, 0)); }
    BinaryHeap(std::span<T* const> elements, eBinaryHeapSortMode sortMode) : m_SortMode(sortMode) {
        Insert(elements, eBinaryHeapBuildMode::kN);
    }

    [[nodiscard]] bool HasValue() const { return m_LastChildIndex > 0; }
    [[nodiscard]] int count() const { return m_LastChildIndex; }
    [[nodiscard]] T* Top() const { return GetElement(1); }
    [[nodiscard]] T* GetElement(int index) const { return HasSlot(index) ? m_Array[index] : nullptr; }
    /// In slots, one of which is never used.
    [[nodiscard]] int capacity() const { return static_cast<int>(m_Array.size()); }

    void Clear() {
        // Ten slots take nine elements before the array has to grow.
        m_Array = std::vector<T*>(kClearedCapacity);
        m_LastChildIndex = 0;
    }

    /// Throws std::invalid_argument for null.
    void Insert(T* element) {
        Append(element);
        ProcolateUp(m_LastChildIndex);
    }

    void Insert(std::span<T* const> elements, eBinaryHeapBuildMode buildMode) {
        // Nulls are refused before the first element goes in, so this failure leaves the heap as
        // it was.
        std::ranges::for_each(elements, &RefuseNull);
        // The extra one is the unused slot: 3 elements held and 4 new ones need 8 slots, 0 to 7.
        const int needed = m_LastChildIndex + static_cast<int>(elements.size()) + 1;
        if (needed >= capacity()) ResizeArray(needed);

        if (buildMode == eBinaryHeapBuildMode::kNLog) {
            for (T* element : elements) Insert(element);
        } else {
            // Appending breaks the heap order until the single pass below restores it, which takes
            // linear time in all.
            for (T* element : elements) Append(element);
            SortAsCurrentMode();
        }
    }

    T* Pop() {
        T* top = Top();
        // On an empty heap this does nothing, and the null from Top is returned.
        RemoveAt(1);
        return top;
    }

    void RemoveAt(int index) {
        if (!HasSlot(index)) return;
        // The last element fills the gap. It may come from another branch, so it can belong above
        // or below its new slot.
        T* last = std::exchange(m_Array[m_LastChildIndex--], nullptr);
        // The removed element was the last one, so there is no gap to fill.
        if (!HasSlot(index)) return;
        Place(last, index);
        RebuildAtIndex(index);
    }

    void Sort(eBinaryHeapSortMode sortMode) {
        if (std::exchange(m_SortMode, sortMode) != sortMode) SortAsCurrentMode();
    }

    void SortAsCurrentMode() {
        // Slots past the half have no children. Going backwards means both subtrees are in order
        // before their parent sinks: with 7 elements it starts at slot 3.
        for (int index = m_LastChildIndex / 2; index >= 1; --index) ProcolateDown(index);
    }

    /// Moves the element of that slot up or down to where its score belongs.
    void RebuildAtIndex(int index) {
        if (!HasSlot(index)) return;
        // Slot 1 must be left out, because its parent would be the null in slot 0.
        if (index > 1 && IsBetter(m_Array[index], m_Array[index / 2])) {
            ProcolateUp(index);
        } else {
            ProcolateDown(index);
        }
    }

    void ProcolateUp(int index) {
        T* element = GetElement(index);
        if (!element) return;
        // Parents slide down and the element is written once at the end. From slot 9 the path is
        // 4, 2, 1.
        for (; index > 1 && IsBetter(element, m_Array[index / 2]); index /= 2) Place(m_Array[index / 2], index);
        Place(element, index);
    }

    void ProcolateDown(int index) {
        T* element = GetElement(index);
        if (!element) return;
        for (int child = 2 * index; child <= m_LastChildIndex; child = 2 * index) {
            // The better child has to rise, or it would end up below its worse sibling.
            if (child < m_LastChildIndex && IsBetter(m_Array[child + 1], m_Array[child])) ++child;
            if (!IsBetter(m_Array[child], element)) break;
            // The child moves into the slot the element has left, and index follows to the child's
            // old slot.
            Place(m_Array[child], std::exchange(index, child));
        }
        Place(element, index);
    }

    /// A negative size asks for growth; a size too small for the elements is raised. Throws std::length_error.
    void ResizeArray(int newSize) {
        if (newSize < 0) {
            const float grown = std::nearbyint(static_cast<float>(capacity()) * kGrowthFactor);
            // The added 4 keeps small arrays growing: 1 slot becomes 5, while 10 become 16 by the
            // factor.
            newSize = std::max(capacity() + 4, Platform::SaturatingCast(grown));
        }
        if (newSize > kMostSlots) {
            throw std::length_error(
                "Binary Heap Size really large (2^18). A heap size this large is probably the cause of pathfinding "
                "running in an infinite loop. \nRemove this check (in BinaryHeap) if you are sure that it is not "
                "caused by a bug");
        }
        // Never cuts off a held element or slot 0.
        m_Array.resize(std::max(newSize, m_LastChildIndex + 1));
    }

private:
    static constexpr float kGrowthFactor = 1.6f;
    static constexpr int kClearedCapacity = 10;
    static constexpr int kMostSlots = 1 << 30;

    static void RefuseNull(const T* element) {
        if (!element) throw std::invalid_argument("BinaryHeap Not Support Insert Null Object");
    }

    [[nodiscard]] bool HasSlot(int index) const { return index >= 1 && index <= m_LastChildIndex; }

    // Strict in both modes, so elements of equal score do not change places while sifting.
    [[nodiscard]] bool IsBetter(const T* one, const T* other) const {
        return m_SortMode == eBinaryHeapSortMode::kMin ? one->sortScore() < other->sortScore()
                                                       : one->sortScore() > other->sortScore();
    }

    void Append(T* element) {
        RefuseNull(element);
        if (m_LastChildIndex + 1 >= capacity()) ResizeArray(-1);
        Place(element, ++m_LastChildIndex);
    }

    // Slot and index are written together. With a stale index, RebuildHeap would work on the wrong
    // slot.
    void Place(T* element, int index) {
        m_Array[index] = element;
        element->setHeapIndex(index);
    }

    std::vector<T*> m_Array;
    int m_LastChildIndex = 0;
    eBinaryHeapSortMode m_SortMode;
};

}  // namespace Torvik
