#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/base/core/run_local.h"
#include "platform/engine/scene/node.h"

namespace Platform {

enum class SceneMode { Replace, Additive };

/// The loaded scenes, and the schedule of their behaviours' hooks. A scene is a hidden node that bears the scene's
/// name and has its top nodes as children.
class World {
public:
    World();
    static World& S() { return RunLocal<World>(); }

    /// Makes a scene of `content`, named after it. All of it exists before any of it wakes.
    void OpenScene(std::unique_ptr<Node> content, SceneMode mode);
    /// False when no such scene is loaded, or it is the only one.
    bool CloseScene(std::string_view name);
    [[nodiscard]] bool HasScene(std::string_view name) const { return FindScene(name) != nullptr; }
    /// The scene that takes new nodes without a parent.
    [[nodiscard]] Node& activeScene() const { return *m_ActiveScene; }
    bool SetActiveScene(std::string_view name);

    /// Visits the nodes of every scene, parents first. `visit` must not destroy or move nodes.
    template <class Visit>
    void ForEachNode(Visit&& visit, Search search = Search::Active) {
        const auto skipScenes = [&](Node& node) {
            if (!node.m_IsScene) visit(node);
        };
        for (const auto& scene : m_Scenes) scene->ForEachNode(skipScenes, search);
        m_KeptScene.ForEachNode(skipScenes, search);
    }

    /// The first active node of that name.
    [[nodiscard]] Ref<Node> FindNode(std::string_view name);

    /// The first T on an active node.
    template <class T>
    [[nodiscard]] Ref<T> Find() {
        Ref<T> found;
        ForEachNode([&](const Node& node) { found = found ? found : node.Get<T>(); });
        return found;
    }

    /// Changes whenever a node or a behaviour is added, removed or moved in a tree.
    [[nodiscard]] std::uint64_t treeVersion() const { return m_TreeVersion; }

    // For the engine

    void RunFirstFrameHooks();
    void RunHook(Hook hook);
    /// Calls `notify` for every awake behaviour on an active node.
    void Broadcast(const Delegate<void(Behaviour&)>& notify);
    Routines& routines() { return m_Routines; }
    void FreeDestroyed();
    /// Destroys every node.
    void Clear();

private:
    friend class Behaviour;
    friend class Node;

    /// Visits the behaviours that the subtree has now, skipping those that an earlier visit destroys.
    void ForEachBehaviour(Node& root, void (*visit)(Behaviour&), Search search = Search::IncludeInactive);
    void QueueFirstFrame(Behaviour& behaviour) { m_AwaitingFirstFrame.emplace_back(behaviour); }
    void Bury(std::unique_ptr<Object> destroyed) { m_Graveyard.push_back(std::move(destroyed)); }
    [[nodiscard]] Node* FindScene(std::string_view name) const;
    void Close(Node& scene);
    static void MakeScene(Node& node);
    static void DestroyContent(Node& scene);

    std::vector<std::unique_ptr<Node>> m_Scenes;
    Node m_KeptScene;
    Node* m_ActiveScene = nullptr;
    std::uint64_t m_TreeVersion = 0;

    std::vector<Ref<Behaviour>> m_AwaitingFirstFrame;
    /// Indexed by Hook. A destroyed behaviour stays listed, not running, until its memory is freed.
    std::array<std::vector<Behaviour*>, 3> m_Hooked;
    /// A stack of the walks in progress, kept so that switching a node on or off allocates nothing.
    std::vector<Ref<Behaviour>> m_Walks;
    std::vector<Ref<Node>> m_Doomed;
    std::vector<std::unique_ptr<Object>> m_Graveyard;
    Routines m_Routines;
};

}  // namespace Platform
