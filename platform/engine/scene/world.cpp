/*
 * Keeps the loaded scenes and runs their behaviours' hooks. Opening a scene lists it, marks its
 * nodes active and only then refreshes its behaviours. RunFirstFrameHooks enters queued behaviours
 * in m_Hooked and starts them, and RunHook calls whatever m_Hooked lists. Closed scenes wait in
 * m_Graveyard until FreeDestroyed drops the raw pointers to dead behaviours and releases the
 * memory. Since FreeDestroyed and RunFirstFrameHooks both change m_Hooked, neither may be called
 * from inside RunHook.
 */
#include "platform/engine/scene/world.h"

#include <algorithm>

#include "platform/base/diagnostics/log_sink.h"

namespace Platform {

World::World() {
    m_ActiveScene = m_Scenes.emplace_back(std::make_unique<Node>()).get();
    MakeScene(*m_ActiveScene);
    MakeScene(m_KeptScene);
}

void World::MakeScene(Node& node) {
    node.m_IsScene = true;
    // Sets flags and runs no hook, so the whole tree is marked before OpenScene refreshes the
    // first behaviour.
    node.ForEachNode([](Node& each) { each.m_ActiveInHierarchy = true; }, Search::Active);
}

void World::OpenScene(std::unique_ptr<Node> content, SceneMode mode) {
    Node& scene = *content;
    if (mode == SceneMode::Replace) {
        // Nodes that the old scenes' last hooks create go with them.
        for (const auto& old : m_Scenes) DestroyContent(*old);
        while (!m_Scenes.empty()) Close(*m_Scenes.back());
        // Until here the pointer names a scene that is buried but not yet freed, so hooks of the
        // closing scenes can still use it.
        m_ActiveScene = &scene;
    }
    // Listed before any behaviour is refreshed, so that hooks can already find the new scene and
    // its nodes.
    m_Scenes.push_back(std::move(content));
    ++m_TreeVersion;
    MakeScene(scene);
    ForEachBehaviour(
        scene, [](Behaviour& behaviour) { behaviour.Refresh(); }, Search::Active);
}

bool World::CloseScene(std::string_view name) {
    Node* scene = FindScene(name);
    // Refusing to close the only scene guarantees that front() below has an element.
    if (!scene || m_Scenes.size() == 1) return false;
    const bool wasActive = scene == m_ActiveScene;
    Close(*scene);
    if (wasActive) m_ActiveScene = m_Scenes.front().get();
    return true;
}

void World::Close(Node& scene) {
    DestroyContent(scene);
    // Looked up after the content is destroyed, because hooks that run meanwhile may change
    // m_Scenes.
    const auto found = std::ranges::find(m_Scenes, &scene, &std::unique_ptr<Node>::get);
    Bury(std::move(*found));
    m_Scenes.erase(found);
}

void World::DestroyContent(Node& scene) {
    const auto isLiving = [](const auto& node) { return !node->m_Dying; };
    // Searches from the start after each Destroy, since that call may change the list. Dying nodes
    // that are still listed are passed over, or the loop would not end.
    for (auto& tops = scene.m_Children; std::ranges::any_of(tops, isLiving);) {
        (*std::ranges::find_if(tops, isLiving))->Destroy();
    }
}

bool World::SetActiveScene(std::string_view name) {
    Node* scene = FindScene(name);
    if (scene) m_ActiveScene = scene;
    return scene != nullptr;
}

Node* World::FindScene(std::string_view name) const {
    // Of several scenes with the same name, the one nearest the front of the list is found. The
    // kept scene is not searched.
    const auto found = std::ranges::find(m_Scenes, name, &Node::name);
    return found == m_Scenes.end() ? nullptr : found->get();
}

Ref<Node> World::FindNode(std::string_view name) {
    Ref<Node> found;
    ForEachNode([&](Node& node) {
        if (!found && node.name() == name) found = node;
    });
    return found;
}

void World::ForEachBehaviour(Node& root, void (*visit)(Behaviour&), Search search) {
    // Walks nest: if this one holds entries 0 to 4, a walk begun by one of its visits uses 5
    // onwards and cuts the stack back to 5 when done.
    const std::size_t begin = m_Walks.size();
    root.ForEachNode(
        [this](const Node& node) {
            for (const auto& behaviour : node.behaviours()) m_Walks.emplace_back(behaviour.get());
        },
        search);
    // Uses indices because a nested walk may reallocate m_Walks, and fixes the end beforehand so
    // that entries of nested walks are not visited here.
    for (std::size_t i = begin, end = m_Walks.size(); i < end; ++i) {
        if (Behaviour* behaviour = m_Walks[i].get()) visit(*behaviour);
    }
    m_Walks.resize(begin);
}

void World::RunFirstFrameHooks() {
    // Behaviours that these hooks wake have their first frame now too.
    for (std::size_t i = 0; i < m_AwaitingFirstFrame.size(); ++i) {
        Behaviour* behaviour = m_AwaitingFirstFrame[i].get();
        // Behaviours that are not running leave the queue without being marked as started. The
        // mark is set before Start runs, so one that is queued twice starts once.
        if (!behaviour || !behaviour->m_Running || std::exchange(behaviour->m_Started, true)) continue;
        for (std::size_t hook = 0; hook < m_Hooked.size(); ++hook) {
            if (behaviour->m_Hooks[hook]) m_Hooked[hook].push_back(behaviour);
        }
        Guarded([behaviour] { behaviour->Start(); });
    }
    m_AwaitingFirstFrame.clear();
}

void World::RunHook(Hook hook) {
    // The order must match the values of Hook, which index both this array and m_Hooked.
    static constexpr std::array kMethods = {&Behaviour::FixedUpdate, &Behaviour::Update, &Behaviour::LateUpdate};
    const auto index = static_cast<std::size_t>(hook);
    for (Behaviour* behaviour : m_Hooked[index]) {
        // Checked just before the call, as an earlier behaviour's hook may have stopped this one.
        if (behaviour->m_Running) Guarded([&] { (behaviour->*kMethods[index])(); });
    }
}

void World::Broadcast(const Delegate<void(Behaviour&)>& notify) {
    // Collected first, so that `notify` may destroy or move nodes without disturbing the walk.
    std::vector<Ref<Behaviour>> all;
    ForEachNode([&all](const Node& node) { node.AppendAll(all); });
    for (const Ref<Behaviour>& behaviour : all) {
        if (behaviour && behaviour->m_Awake) Guarded([&] { notify(*behaviour); });
    }
}

void World::FreeDestroyed() {
    for (std::size_t i = 0; i < m_Doomed.size(); ++i) {
        if (Node* node = m_Doomed[i].get()) node->Destroy();
    }
    m_Doomed.clear();

    // Routines go first, since their locals may still look at their owners.
    m_Routines.FreeEnded();
    while (!m_Graveyard.empty()) {
        // Must come before the release below, because isAlive reads the object itself.
        for (auto& hooked : m_Hooked) std::erase_if(hooked, [](const Behaviour* each) { return !each->isAlive(); });
        // The list is moved out before it is cleared, so a destructor that buries something adds
        // to a fresh list, which the loop then takes up.
        std::exchange(m_Graveyard, {}).clear();
    }
}

void World::Clear() {
    const auto hasContent = [](const auto& scene) { return scene->childCount() > 0; };
    // Repeats for as long as the destruction of one node leaves or creates others in any scene.
    // The scene nodes themselves stay.
    while (hasContent(&m_KeptScene) || std::ranges::any_of(m_Scenes, hasContent)) {
        for (const auto& scene : m_Scenes) DestroyContent(*scene);
        DestroyContent(m_KeptScene);
        FreeDestroyed();
    }
    FreeDestroyed();
}

}  // namespace Platform
