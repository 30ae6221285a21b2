#pragma once

#include <vector>

#include "platform/engine/render/device.h"

namespace Platform {

/// Puts a camera's items in order and merges them into as few draw calls as give the same picture.
class Batcher {
public:
    /// The pass is good until the next call.
    RenderPass Build(const DrawList& list);

private:
    struct Entry {
        /// Compared in this order.
        bool late;
        int sortingOrder;
        int queue;
        float distance;
        std::uint32_t item;

        bool operator<(const Entry& other) const;
    };

    /// Items that share a state, as a chain through m_Pieces.
    struct Group {
        DrawState state;
        /// Where on the screen its order matters.
        Bounds cover;
        std::uint32_t firstPiece;
        std::uint32_t lastPiece;
    };

    struct Piece {
        const DrawItem* item;
        std::uint32_t firstVertex;
        /// 0 ends the chain.
        std::uint32_t next;
    };

    void Sort(const DrawList& list);
    std::span<const DrawVertex> AppendVertices(const DrawItem& item);
    void Join(const DrawState& state, const Bounds& cover, Piece piece);
    void AppendIndices(const Piece& piece);

    std::vector<Entry> m_Order;
    std::vector<Group> m_Groups;
    std::vector<Piece> m_Pieces;
    std::vector<DrawVertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    std::vector<DrawBatch> m_Batches;
};

}  // namespace Platform
