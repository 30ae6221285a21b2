/*
 * Keeps elements in a chain where each node owns the next, and builds a stack on its head end.
 * Insertion and removal work on the owning links, so the head needs no separate path. No tail is
 * stored: work at that end walks the whole chain, while work at the head takes constant time.
 * Visiting and iterating share one forward iterator.
 */
#pragma once

#include <memory>
#include <utility>

#include "framework/core/containers/iterator.h"
#include "framework/core/prelude.h"
#include "platform/base/core/delegate.h"

namespace Torvik {

template <class T>
class IListVisitor {
public:
    virtual ~IListVisitor() = default;

    virtual void Visit(const T& data) = 0;
};

template <class T>
using ListVisitorDelegate = Delegate<void(const T&)>;

template <class T>
class ISCList {
public:
    virtual ~ISCList() = default;

    virtual void Accept(IListVisitor<T>& visitor) const = 0;
    virtual void Accept(const ListVisitorDelegate<T>& visitor) const = 0;
};

template <class T>
struct ListNode {
    T data;
    // Owns the whole rest of the chain, which must be moved out before a node is dropped.
    std::unique_ptr<ListNode> next;
};

/// A singly linked list. Where there is no element it gives null, or the empty value of T.
template <class T>
class SCLinkedList final : public ISCList<T>, public Iteratable<T> {
public:
    ~SCLinkedList() override {
        // One by one: the nodes' own destructors would recurse as deep as the list is long.
        while (!IsEmpty()) RemoveHead();
    }

    [[nodiscard]] bool IsEmpty() const { return !m_HeadNode; }
    [[nodiscard]] ListNode<T>* HeadNode() const { return m_HeadNode.get(); }
    [[nodiscard]] ListNode<T>* TailNode() const {
        ListNode<T>* node = HeadNode();
        while (node && node->next) node = node->next.get();
        return node;
    }
    [[nodiscard]] T HeadData() const { return IsEmpty() ? T() : HeadNode()->data; }
    [[nodiscard]] T TailData() const { return IsEmpty() ? T() : TailNode()->data; }

    void InsertHead(T data) { InsertAt(m_HeadNode, std::move(data)); }
    // An empty list has no tail node, so the head link is filled instead.
    void InsertTail(T data) { InsertAt(IsEmpty() ? m_HeadNode : TailNode()->next, std::move(data)); }

    void RemoveHead() { RemoveAt(0); }

    /// An index below 0 means the head.
    bool RemoveAt(int index) {
        // Points at the owning link, not at the node. Removing index 1 of a, b, c stops at a's
        // link, which then takes over c and frees b.
        Link* link = &m_HeadNode;
        for (; *link && index > 0; --index) link = &(*link)->next;
        // The index is at or past the length, or the list is empty.
        if (!*link) return false;
        *link = std::move((*link)->next);
        return true;
    }

    /// Removes the first element that is equal.
    bool Remove(const T& data) {
        const int index = Query(data);
        // The check must come first, since RemoveAt would take -1 for the head.
        return index >= 0 && RemoveAt(index);
    }

    /// The position of the first element that is equal, or -1.
    [[nodiscard]] int Query(const T& data) const {
        int index = 0;
        for (const ListNode<T>* node = HeadNode(); node; node = node->next.get(), ++index) {
            if (node->data == data) return index;
        }
        return -1;
    }

    // Binds the visitor's Visit to a delegate, so that the walk is written once, in the overload
    // below.
    void Accept(IListVisitor<T>& visitor) const override { Accept({&visitor, &IListVisitor<T>::Visit}); }
    void Accept(const ListVisitorDelegate<T>& visitor) const override {
        // Next returns by value, so the visitor sees a copy that ends with the call and must not
        // keep a reference to it.
        for (LinkedListIterator iterator(HeadNode()); iterator.HasNext();) visitor(iterator.Next());
    }

    [[nodiscard]] std::unique_ptr<Torvik::Iterator<T>> Iterator() const override {
        return std::make_unique<LinkedListIterator>(HeadNode());
    }

private:
    using Link = std::unique_ptr<ListNode<T>>;

    class LinkedListIterator final : public Torvik::Iterator<T> {
    public:
        explicit LinkedListIterator(const ListNode<T>* head) : m_Next(head) {}

        [[nodiscard]] bool HasNext() const override { return m_Next != nullptr; }
        // Steps on first, then copies the data of the node it has left.
        T Next() override { return m_Next ? std::exchange(m_Next, m_Next->next.get())->data : T(); }

    private:
        const ListNode<T>* m_Next;
    };

    // The old chain moves into the new node before the link takes that node, so nothing behind it
    // is lost.
    static void InsertAt(Link& link, T data) { link = std::make_unique<ListNode<T>>(std::move(data), std::move(link)); }

    Link m_HeadNode;
};

/// Gives the empty value of T while it is empty.
template <class T>
class SCStack {
public:
    // The way to tell an empty stack from one whose top equals the empty value.
    [[nodiscard]] bool IsEmpty() const { return m_List.IsEmpty(); }
    [[nodiscard]] T Top() const { return m_List.HeadData(); }
    void Push(T data) { m_List.InsertHead(std::move(data)); }

    T Pop() {
        // Copied before the removal frees its node. On an empty stack it is T(), and RemoveHead
        // does nothing.
        T top = Top();
        m_List.RemoveHead();
        return top;
    }

private:
    SCLinkedList<T> m_List;
};

}  // namespace Torvik
