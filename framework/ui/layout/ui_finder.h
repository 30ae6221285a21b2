#pragma once

#include <string_view>

#include "framework/core/log/log.h"
#include "platform/engine/scene/node.h"

namespace Torvik {

/// Finds children by name or path. A child that is missing is an error in the log, and gives null.
namespace UIFinder {

/// Null without a log when there is no parent.
inline Ref<Node> FindTransform(Ref<Node> parent, std::string_view name) {
    if (!parent) return nullptr;
    const Ref<Node> child = parent->Find(name);
    if (!child) Log::e("Error Not Find Obj:{0}", name);
    return child;
}

template <class T>
Ref<T> Find(Node& parent, std::string_view name) {
    if (const Ref<Node> child = parent.Find(name)) return child->Get<T>();
    Log::e("Error Not Find Compoment:{0}", name);
    return nullptr;
}

template <class T>
Ref<T> FindInChild(Ref<Node> parent, std::string_view childName, std::string_view nodeName) {
    const Ref<Node> child = FindTransform(parent, childName);
    return child ? Find<T>(*child, nodeName) : nullptr;
}

/// The first T on that child or below it.
template <class T>
Ref<T> FindInChildChildren(Ref<Node> parent, std::string_view childName, bool includeInactive = false) {
    if (const Ref<Node> child = FindTransform(parent, childName)) {
        return child->GetInChildren<T>(includeInactive ? Search::IncludeInactive : Search::Active);
    }
    Log::e("Error Not Find:{0}", childName);
    return nullptr;
}

}  // namespace UIFinder

}  // namespace Torvik
