#include "framework/core/scene/game_object_helper.h"

#include "platform/base/text/text.h"
#include "platform/engine/scene/world.h"

namespace Torvik::GameObjectHelper {
namespace {

/// Unlike Node::Find, which walks a path, this reads "", "." and ".." as names like any other.
Ref<Node> ChildNamed(const Node& parent, std::string_view name) {
    for (int i = 0; i < parent.childCount(); ++i) {
        if (parent.child(i).name() == name) return parent.child(i);
    }
    return nullptr;
}

}  // namespace

Ref<Node> FindGameObject(Node* root, std::string_view path, bool build, bool dontDestroy) {
    if (path.empty()) return nullptr;
    return FindGameObject(root, Text::Split(path, '/'), 0, build, dontDestroy);
}

Ref<Node> FindGameObject(Node* root, std::span<const std::string> subPath, int index, bool build, bool dontDestroy) {
    if (index < 0 || index >= std::ssize(subPath)) throw std::out_of_range("The path has no such segment");

    for (auto i = static_cast<std::size_t>(index); i < subPath.size(); ++i) {
        Ref<Node> next = root ? ChildNamed(*root, subPath[i]) : World::S().FindNode(subPath[i]);
        if (!next) {
            if (!build) return nullptr;
            next = Node::Create(subPath[i], root);
            if (i == 0 && dontDestroy) next->KeepAcrossScenes();
        }
        root = next.get();
    }
    return root;
}

}  // namespace Torvik::GameObjectHelper
