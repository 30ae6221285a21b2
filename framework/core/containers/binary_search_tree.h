/*
 * Links elements into a binary tree by score, lower ones to the left and equal or higher ones to
 * the right. Nothing rebalances it, so sorted input gives a chain as deep as the number of
 * elements. A node owns its children and knows its parent and side, from which LinkOf finds the
 * link that owns it; insertion and removal both change the tree through Hang. A score must not
 * change while its element is in the tree, or Find may take the wrong turn.
 */
#pragma once

#include <iostream>
#include <memory>
#include <span>
#include <stdexcept>

#include "framework/core/containers/linked_list.h"

namespace Torvik {

class IBinarySearchTreeElement {
public:
    virtual ~IBinarySearchTreeElement() = default;

    [[nodiscard]] virtual float SortScore() const = 0;
};

/// An unbalanced tree of IBinarySearchTreeElements that it does not own. It is walked by ascending score, and equal
/// scores in the order of their insertion.
template <class T>
class SCBinarySearchTree final : public Iteratable<T*> {
public:
    using DataVisitor = Delegate<void(T*)>;

    // The side of its parent on which a node hangs; kRoot stands for the tree's own link.
    enum class eNodeType { kLeft, kRight, kRoot };

    class Node {
    public:
        explicit Node(T* data) : m_Data(data) {}

        [[nodiscard]] T* Data() const { return m_Data; }
        [[nodiscard]] float SortScore() const { return m_Data->SortScore(); }
        [[nodiscard]] bool IsLeaf() const { return !LeftChild && !RightChild; }
        [[nodiscard]] Node* Parent() const { return m_Parent; }
        [[nodiscard]] eNodeType NodeType() const { return m_NodeType; }
        // Records the way back only. Hang sets the owning link to match.
        void SetParent(Node* parent, eNodeType nodeType) {
            m_Parent = parent;
            m_NodeType = nodeType;
        }

        std::unique_ptr<Node> LeftChild;
        std::unique_ptr<Node> RightChild;

    private:
        // Must outlive its stay in the tree, since later insertions and searches read its score.
        T* m_Data;
        Node* m_Parent = nullptr;
        eNodeType m_NodeType = eNodeType::kRoot;
    };

    ~SCBinarySearchTree() override {
        // One by one: the nodes' own destructors would recurse as deep as the tree is.
        while (m_HeadNode) Unlink(*m_HeadNode);
    }

    [[nodiscard]] Node* HeadNode() const { return m_HeadNode.get(); }

    /// Throws std::invalid_argument for null.
    void Insert(T* data) {
        if (!data) throw std::invalid_argument("BinarySearchTree Not Support Insert Null Object");
        Node* parent = nullptr;
        eNodeType side = eNodeType::kRoot;
        // Walks down to an empty link, which in an empty tree is the head's. Under a 5, a 3 goes
        // left and another 5 goes right.
        while (Node* below = LinkOf(parent, side).get()) {
            parent = below;
            side = data->SortScore() < parent->SortScore() ? eNodeType::kLeft : eNodeType::kRight;
        }
        Hang(std::make_unique<Node>(data), parent, side);
    }

    void Insert(std::span<T* const> dataArray) {
        for (T* data : dataArray) Insert(data);
    }

    /// The node of that very element, at or below `head`; or null.
    static Node* Find(Node* head, const T* data) {
        if (!data) return nullptr;
        // Compares addresses, not scores. Other elements of the same score are passed on the
        // right, the way Insert went.
        while (head && head->Data() != data) {
            head = (data->SortScore() < head->SortScore() ? head->LeftChild : head->RightChild).get();
        }
        return head;
    }

    static Node* GetMinNode(Node* head) {
        while (head && head->LeftChild) head = head->LeftChild.get();
        return head;
    }

    void Remove(const T* data) {
        if (Node* node = Find(HeadNode(), data)) {
            Unlink(*node);
        } else if (data) {
            std::cout << "Not Find DeleteNode\n";
        }
    }

    void Accept(const DataVisitor& visitor) const {
        for (BinarySearchTreeIterator iterator(HeadNode()); iterator.HasNext();) visitor(iterator.Next());
    }

    [[nodiscard]] std::unique_ptr<Torvik::Iterator<T*>> Iterator() const override {
        return std::make_unique<BinarySearchTreeIterator>(HeadNode());
    }

private:
    class BinarySearchTreeIterator final : public Torvik::Iterator<T*> {
    public:
        explicit BinarySearchTreeIterator(const Node* head) : m_Current(head) {}

        // Either a subtree is still to be entered, or nodes wait on the stack for their left side
        // to be finished.
        [[nodiscard]] bool HasNext() const override { return m_Current || !m_Stack.IsEmpty(); }

        T* Next() override {
            // Stacks the way down to the smallest element left. For 2 with children 1 and 3 it
            // stacks 2 and 1, gives 1, then 2, then enters the right side for 3.
            for (; m_Current; m_Current = m_Current->LeftChild.get()) m_Stack.Push(m_Current);
            const Node* node = m_Stack.Pop();
            if (!node) return nullptr;
            m_Current = node->RightChild.get();
            return node->Data();
        }

    private:
        const Node* m_Current;
        SCStack<const Node*> m_Stack;
    };

    // Gives the link itself, so the caller can replace what it owns. The parent may be null only
    // for kRoot.
    std::unique_ptr<Node>& LinkOf(Node* parent, eNodeType side) {
        if (side == eNodeType::kRoot) return m_HeadNode;
        return side == eNodeType::kLeft ? parent->LeftChild : parent->RightChild;
    }

    void Hang(std::unique_ptr<Node> node, Node* parent, eNodeType side) {
        if (node) node->SetParent(parent, side);
        LinkOf(parent, side) = std::move(node);
    }

    void Unlink(Node& node) {
        // Everything on the right scores at least as high as the left side, so the left side fits
        // under the smallest node there. Removing 5 with 3 on its left and 8 on its right, which
        // has 6 on its left, hangs 3 under 6 and puts 8 in the place of 5.
        if (node.RightChild) Hang(std::move(node.LeftChild), GetMinNode(node.RightChild.get()), eNodeType::kLeft);
        // The child is moved into the parameter before Hang overwrites the link that owns the
        // node. That destroys the node, so it must not be used afterwards.
        Hang(std::move(node.RightChild ? node.RightChild : node.LeftChild), node.Parent(), node.NodeType());
    }

    std::unique_ptr<Node> m_HeadNode;
};

}  // namespace Torvik
